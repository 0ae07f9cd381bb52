/*
 * Sets a node's position on a circle by counting frames; the tween's progress is ignored, and its
 * duration only sets the step and when it ends.
 */
#include "helpers/QMCircleBy.h"

#include "engine/scene/Director.h"
#include "helpers/QMNode.h"

namespace tavro {

QMCircleBy::QMCircleBy(float duration, Vec2 center, float radius, bool clockwise, bool centerInWorld)
    : Tween(duration), m_center(center), m_radius(radius), m_centerInWorld(centerInWorld)
{
    // A duration of 2 seconds at 60 frames a second gives 3 degrees a frame.
    if (duration > 0)
        m_step = static_cast<float>((clockwise ? -2 : 2) * Pi * Director::instance().getFrameInterval() / duration);
}

ActionPtr QMCircleBy::create(float duration, Vec2 center, float radius, bool clockwise, bool centerInWorld)
{
    return makeRef<QMCircleBy>(duration, center, radius, clockwise, centerInWorld);
}

void QMCircleBy::apply(Node& target, float /*progress*/)
{
    const Vec2 center = m_centerInWorld ? QMNode::world_to_node(&target, m_center, false) : m_center;
    // The count is raised after use, so the first frame lands exactly on the top.
    target.setPosition(center + Vec2(0, m_radius).rotated(m_step * m_stepCount++));
}

}  // namespace tavro
