/*
 * Loads a particle effect, has it remove itself and adds it to a parent. The variants work out the
 * parent, z order or position and leave the rest to add, so its null answers are theirs too.
 */
#include "helpers/QMParticle.h"

#include "helpers/QMNode.h"

namespace tavro {

ParticleSystemQuadEx* QMParticle::add(const std::string& file, Node* parent, int zOrder, Vec2 position)
{
    const auto effect = parent ? ParticleSystemQuadEx::create(file) : nullptr;
    if (!effect)
        return nullptr;

    effect->setAutoRemove(true);
    effect->setPosition(position);
    parent->addChild(effect, zOrder);
    return effect;
}

ParticleSystemQuadEx* QMParticle::add_WPos(const std::string& file, Node* parent, int zOrder, Vec2 worldPosition)
{
    return add(file, parent, zOrder, QMNode::world_to_node(parent, worldPosition, true));
}

ParticleSystemQuadEx* QMParticle::add_by_node(const std::string& file, const Node* node, int zOrder)
{
    if (!node)
        return nullptr;
    // The node's own position serves as it is, because the effect becomes its sibling. With
    // JustAbove, a node at z order 4 gets its effect at 5.
    return add(file, node->getParent(), zOrder == JustAbove ? node->getZOrder() + 1 : zOrder, node->getPosition());
}

ParticleSystemQuadEx* QMParticle::add_by_node(const std::string& file, Node* parent, const Node* node, int zOrder)
{
    return add_WPos(file, parent, zOrder, QMNode::world_pos(node));
}

}  // namespace tavro
