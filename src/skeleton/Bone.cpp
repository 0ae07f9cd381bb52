/*
 * Turns a bone's local placement into its world transform, rotation and scale, using the parent's
 * values as they stand.
 */
#include "skeleton/Bone.h"

namespace tavro {

void Bone::updateWorldTransform()
{
    m_world = local.toTransform();
    m_worldRotation = local.rotation;
    m_worldScale = local.scale;
    if (!m_parent)
        return;

    const Vec2 inherited = m_parent->m_worldScale;
    // A single mirrored axis reverses turning: under scale (-1, 1), a local 30 degrees adds -30.
    const bool isMirrored = inherited.x * inherited.y < 0;
    m_world = m_parent->m_world * m_world;
    m_worldRotation = m_parent->m_worldRotation + (isMirrored ? -local.rotation : local.rotation);
    m_worldScale = {inherited.x * local.scale.x, inherited.y * local.scale.y};
}

}  // namespace tavro
