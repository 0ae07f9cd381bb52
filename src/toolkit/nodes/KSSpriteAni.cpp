/*
 * Builds a frame animation from a numbered run of picture files and plays it under one tag.
 * initAni keeps the finished action as a pattern, and playAni runs a clone or its reverse, so it
 * can be played repeatedly.
 */
#include "toolkit/nodes/KSSpriteAni.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

RefPtr<KSSpriteAni> KSSpriteAni::create(const std::string& file)
{
    auto sprite = makeRef<KSSpriteAni>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void KSSpriteAni::initAni(const std::string& prefix, int count, float delayPerUnit, int loops, bool restoreFrame,
                          int firstIndex, int digits)
{
    // This stops every action on the sprite, not only the tagged animation.
    stopAllActions();

    std::vector<SpriteFrame> frames;
    // The textures are loaded here, up front, so playing does not have to load them.
    for (const std::string& file : KSUtils::createFileList(prefix, count, firstIndex, digits))
        frames.push_back(SpriteFrame::whole(TextureCache::instance().load(file)));
    m_animation = repeat(animateFrames(std::move(frames), delayPerUnit, restoreFrame), loops);
}

void KSSpriteAni::playAni(bool endless, bool restore, bool reverse)
{
    ActionPtr action;
    if (m_animation)
        action = reverse ? m_animation->reverse() : m_animation->clone();
    playAni(endless ? forever(action) : action, restore);
}

void KSSpriteAni::playAni(const ActionPtr& action, bool restore)
{
    // The old animation has to stop first, or both would set the sprite's frame.
    stopAni(restore);
    runAction(action, AnimationTag);
}

void KSSpriteAni::stopAni(bool restore)
{
    stopActionByTag(AnimationTag);
    if (restore)
        restoreToOriginalFrame();
}

}  // namespace tavro
