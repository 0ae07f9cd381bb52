/*
 * Sets the layers' positions from the summed positions up the tree, when one is added and again
 * before every visit, since an ancestor may have moved meanwhile.
 */
#include "engine/scene/ParallaxNode.h"

namespace tavro {

RefPtr<ParallaxNode> ParallaxNode::create()
{
    return makeRef<ParallaxNode>();
}

void ParallaxNode::addLayer(const RefPtr<Node>& layer, int zOrder, Vec2 ratio, Vec2 offset)
{
    if (!layer)
        return;

    Node* node = layer;
    addChild(layer, zOrder);
    m_layers.push_back({node, ratio, offset});
    placeLayers();
}

void ParallaxNode::removeChild(Node* child, bool withCleanup)
{
    // The entries are bare pointers, so they go before the base class can release the child.
    std::erase_if(m_layers, [child](const ScrollingLayer& layer) { return layer.node == child; });
    Node::removeChild(child, withCleanup);
}

void ParallaxNode::visit(Renderer& renderer, const Transform& parent)
{
    placeLayers();
    Node::visit(renderer, parent);
}

void ParallaxNode::placeLayers()
{
    Vec2 sum = s_visitOffset;
    for (const Node* node = this; node; node = node->getParent())
        sum += node->getPosition();

    // Takes off the sum that the tree adds again: with sum 100, ratio 0.5 and offset 10 the layer
    // is put at -40 and, if nothing is scaled, appears at 60.
    for (const auto& [node, ratio, offset] : m_layers)
        node->setPosition(Vec2(sum.x * ratio.x, sum.y * ratio.y) - sum + offset);
}

}  // namespace tavro
