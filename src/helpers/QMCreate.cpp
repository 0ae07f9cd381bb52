/*
 * Builds helper nodes that copy the size, anchor or place of an existing node, and adds them to
 * the tree before returning them. The parent keeps each one alive, so the returned pointers own
 * nothing and last only as long as the node stays in the tree.
 */
#include "helpers/QMCreate.h"

#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/drawables/RenderTexture.h"
#include "helpers/QMNode.h"

namespace tavro {

RenderTexture* QMCreate::renderTexture_by_node(Node* node, bool atOrigin)
{
    if (!node || !node->getParent())
        return nullptr;
    const Size size = node->getContentSize();
    // Fractions are cut off: a width of 100.7 gives a texture 100 wide.
    const auto texture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture)
        return nullptr;

    const Vec2 anchor = node->isAnchorIgnored() ? Vec2() : node->getAnchor();
    texture->setAnchor(anchor);
    // A node of 100 by 50 with a centred anchor gives (50, 25), which puts the texture's lower
    // left corner on the parent's origin.
    texture->setPosition(atOrigin ? Vec2(size.width * anchor.x, size.height * anchor.y) : node->getPosition());
    node->getParent()->addChild(texture, node->getZOrder());
    return texture;
}

ColorLayer* QMCreate::layerColor_by_node(Node* node, Color4 color, bool onNode)
{
    if (!node)
        return nullptr;
    if (onNode)
        return layerColor_by_rect(node, {{}, node->getContentSize()}, 0, color);

    // A node without a parent ends here with null, as layerColor_by_rect refuses a null parent.
    ColorLayer* layer = layerColor_by_rect(node->getParent(), {node->getPosition(), node->getContentSize()},
                                           node->getZOrder() + 1, color);
    if (layer && !node->isAnchorIgnored()) {
        // The rectangle began at the node's position, which is its anchor point; sharing the
        // anchor makes the layer cover the node instead of starting at that point.
        layer->setAnchorIgnored(false);
        layer->setAnchor(node->getAnchor());
    }
    return layer;
}

ColorLayer* QMCreate::layerColor_by_rect(Node* parent, const Rect& rect, int zOrder, Color4 color)
{
    if (!parent)
        return nullptr;
    const auto layer = ColorLayer::create(color, rect.size());
    layer->setPosition(rect.origin());
    parent->addChild(layer, zOrder);
    return layer;
}

ProgressTimer* QMCreate::progressBar_by_sprite(Sprite* sprite, Vec2 midpoint, Vec2 changeRate, int zAbove)
{
    if (!sprite || !sprite->getParent())
        return nullptr;

    const auto bar = ProgressTimer::create(*sprite, ProgressTimer::Kind::Bar);
    bar->setAnchor(sprite->getAnchor());
    bar->setPosition(sprite->getPosition());
    bar->setRotation(sprite->getRotation());
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    sprite->setVisible(false);
    sprite->getParent()->addChild(bar, sprite->getZOrder() + zAbove);
    return bar;
}

Node* QMCreate::nullNode(Node* parent)
{
    if (!parent)
        return nullptr;
    const auto node = Node::create();
    node->setVisible(false);
    parent->addChild(node);
    return node;
}

}  // namespace tavro
