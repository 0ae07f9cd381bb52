/*
 * Turns position, scale, rotation, anchor and size into a transform. The setters only mark it
 * stale, and getNodeToParent rebuilds it at the next read, so several changes in a row cost one
 * rebuild. World transforms are multiplied up the parents afresh on each call.
 */
#include "engine/scene/Node.h"

#include <cmath>

namespace tavro {

void Node::setPosition(Vec2 position)
{
    m_position = position;
    m_transformIsStale = true;
}

void Node::setScale(float x, float y)
{
    m_scale = {x, y};
    m_transformIsStale = true;
}

void Node::setRotation(float x, float y)
{
    m_rotation = {x, y};
    m_transformIsStale = true;
}

void Node::setAnchor(Vec2 anchor)
{
    m_anchor = anchor;
    m_transformIsStale = true;
}

void Node::setAnchorIgnored(bool ignored)
{
    m_anchorIgnored = ignored;
    m_transformIsStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    m_transformIsStale = true;
}

Rect Node::getBoundingBox() const
{
    return getNodeToParent().apply(Rect({}, m_contentSize));
}

const Transform& Node::getNodeToParent() const
{
    if (!std::exchange(m_transformIsStale, false))
        return m_nodeToParent;

    Transform result = Transform::scaling(m_scale.x, m_scale.y);
    if (m_rotation != Vec2()) {
        const float x = toRadians(m_rotation.x);
        const float y = toRadians(m_rotation.y);
        result = Transform{std::cos(y), -std::sin(y), std::sin(x), std::cos(x)} * result;
    }

    const Vec2 anchor = getAnchorInPoints();
    // Moves the anchor point onto the position: at (100, 50), with scale 2 and an anchor at (20,
    // 10) points, the origin lands on (60, 30). An ignored anchor is added back, giving (80, 40),
    // yet still serves as the pivot.
    const Vec2 origin = m_position + (m_anchorIgnored ? anchor : Vec2()) - result.apply(anchor);
    result.tx = origin.x;
    result.ty = origin.y;
    m_nodeToParent = result;
    return m_nodeToParent;
}

Transform Node::getNodeToWorld() const
{
    return m_parent ? m_parent->getNodeToWorld() * getNodeToParent() : getNodeToParent();
}

}  // namespace tavro
