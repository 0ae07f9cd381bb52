/*
 * Makes a loaded model behave like a sprite: it can be hit, animated, outlined and cloned. The
 * file names are kept after loading, because cloning loads the same files again and animations
 * fall back to the model's own file. Touches and the green outline use the same box, so the
 * outline shows what a finger can hit.
 */
#include "model/KSSprite3D.h"

#include "engine/actions/Actions.h"

namespace tavro {

namespace {
constexpr ColorF DebugColor{0, 1, 0, 1};
}  // namespace

RefPtr<KSSprite3D> KSSprite3D::create(const std::string& modelFile, Camera* camera)
{
    auto sprite = makeRef<KSSprite3D>();
    if (!sprite->initWithFile(modelFile, camera))
        return nullptr;
    // Only possible after loading, since the size comes from the model's box.
    sprite->setContentSize(sprite->getBoundingBox().size());
    return sprite;
}

RefPtr<KSSprite3D> KSSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera)
{
    auto sprite = create(modelFile, camera);
    if (sprite && !textureFile.empty()) {
        sprite->setTexture(textureFile);
        sprite->m_textureFile = textureFile;
    }
    return sprite;
}

bool KSSprite3D::initWithFile(const std::string& modelFile, Camera* camera)
{
    setCamera3d(camera);
    if (!load(modelFile))
        return false;
    m_modelFile = modelFile;
    return true;
}

Action* KSSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName, float fromTime,
                                  float duration, int repeat, bool stopOthers)
{
    const ActionPtr once =
        animate(animationFile.empty() ? m_modelFile : animationFile, animationName, fromTime, duration);
    // Tested before the others are stopped, so a missing animation leaves the running ones alone.
    if (!once)
        return nullptr;
    if (stopOthers)
        stopAllActions();
    // A repeat of 3 plays three times; 0 or -1 plays for ever.
    return runAction(repeat < 1 ? forever(once) : tavro::repeat(once, repeat));
}

bool KSSprite3D::containsTouchLocation(const Touch& touch) const
{
    const auto camera = findCamera();
    // Without a camera there is no ray, and nothing is hit.
    return camera && getTouchAABB().isHit(camera->castRay(touch.location), toMatrix(getNodeToWorld()));
}

void KSSprite3D::setDebugDrawEnabled(bool enabled)
{
    if (enabled == isDebugDrawEnabled())
        return;
    if (!enabled) {
        // The update stays scheduled and returns early while there are no lines.
        removeChild(m_debugLines);
        m_debugLines.reset();
        return;
    }
    m_debugLines = DrawNode3D::create();
    addChild(m_debugLines);
    scheduleUpdate();
}

void KSSprite3D::update(float /*seconds*/)
{
    if (!m_debugLines)
        return;
    // Rebuilt at each update, because the box may have changed.
    m_debugLines->clear();
    if (const Box3 box = getTouchAABB(); !box.isEmpty())
        m_debugLines->drawCube(box.getCorners(), DebugColor);
}

Rect KSSprite3D::getContentRectInWorld() const
{
    // The bounding box is already in the parent's space, so the parent's transform is applied and
    // not the node's own.
    return getParent() ? getParent()->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

RefPtr<Node> KSSprite3D::clone(bool copyAll, bool clonePlainChildren)
{
    const auto copy = create(m_modelFile, m_textureFile, nullptr);
    if (!copy)
        return nullptr;
    fillClone(*copy, copyAll, clonePlainChildren);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    return copy;
}

}  // namespace tavro
