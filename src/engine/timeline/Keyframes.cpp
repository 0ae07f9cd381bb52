/*
 * Writes key values to a node through its setters, blends opacity and colour between two keys, and
 * resolves a picture's name to a sprite frame or a file when it is set.
 */
#include "engine/timeline/Keyframes.h"

#include "engine/drawables/Sprite.h"

#include <algorithm>
#include <cmath>

namespace tavro::keyed {

void Position::set(Node& node, Vec2 position)
{
    node.setPosition(position);
}

void Scale::set(Node& node, Vec2 scale)
{
    node.setScale(scale.x, scale.y);
}

void Rotation::set(Node& node, Vec2 degrees)
{
    node.setRotation(degrees.x, degrees.y);
}

void Anchor::set(Node& node, Vec2 anchor)
{
    node.setAnchor(anchor);
}

void Opacity::set(Node& node, Type opacity)
{
    node.setOpacity(opacity);
}

// Goes to the nearest whole value instead of cutting off: from 10 to 20, a progress of 0.58 gives
// 15.8 and so 16.
Opacity::Type Opacity::between(Type from, Type to, float progress)
{
    // Curves may overshoot, and a byte must not wrap round.
    return static_cast<Type>(std::clamp<long>(std::lround(mix<float>(from, to, progress)), 0, Opaque));
}

void Color::set(Node& node, Color3 color)
{
    node.setColor(color);
}

// Each channel goes through the opacity blend, so an overshooting curve stops at the channel's
// limit too.
Color3 Color::between(Color3 from, Color3 to, float progress)
{
    return {Opacity::between(from.r, to.r, progress), Opacity::between(from.g, to.g, progress),
            Opacity::between(from.b, to.b, progress)};
}

void Visibility::set(Node& node, bool visible)
{
    node.setVisible(visible);
}

void ZOrder::set(Node& node, int zOrder)
{
    node.setZOrder(zOrder);
}

void Picture::set(Node& node, const std::string& name)
{
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || name.empty())
        return;

    // A new texture resets the blend function, but a glow should stay a glow.
    const Blend blend = sprite->getBlend();
    // A sprite frame wins over a file of the same name.
    if (const SpriteFrame* frame = SpriteFrameCache::instance().find(name))
        sprite->setSpriteFrame(*frame);
    else
        sprite->setTextureFile(name);
    sprite->setBlend(blend);
}

}  // namespace tavro::keyed
