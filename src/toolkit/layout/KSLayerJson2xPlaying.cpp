#include "toolkit/layout/KSLayerJson2x.h"

namespace tavro {

KSActionTimeline* KSLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target, const OnCreated& onCreated)
{
    const auto timeline = cloneMaster({}, stopOthers);
    return timeline ? run(timeline, {}, loop, target, onCreated) : nullptr;
}

KSActionTimeline* KSLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop, Node* target,
                                               const OnCreated& onCreated)
{
    if (name.empty())
        return playAllAnimation(stopOthers, loop, target);

    const auto timeline = cloneMaster(name, stopOthers);
    return timeline ? run(timeline, name, loop, target, onCreated) : nullptr;
}

KSActionTimeline* KSLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers, bool loop, Node* target,
                                                   const OnCreated& onCreated)
{
    return playAnimationFramesOnly(name, stopOthers, loop, target, onCreated, false);
}

KSActionTimeline* KSLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const OnCreated& onCreated)
{
    return playAnimationFramesOnly(name, stopOthers, loop, target, onCreated, true);
}

KSActionTimeline* KSLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const OnCreated& onCreated, bool framesOnly)
{
    const auto timeline = cloneMaster(name, stopOthers);
    if (!timeline)
        return nullptr;

    timeline->removeOtherAnimationTimeline(name, framesOnly);
    return run(timeline, name, loop, target, onCreated);
}

KSActionTimeline* KSLayerJson2x::playAnimationRelative(Node* target, const std::string& name, bool stopTargetActions,
                                                       bool loop, const OnCreated& onCreated)
{
    const auto timeline = cloneMaster(name, false);
    if (!timeline || !target)
        return nullptr;

    if (stopTargetActions)
        target->stopAllActions();
    timeline->removeOtherAnimationTimeline(name, true);
    timeline->setPositionFrameRelative(target);
    return run(timeline, name, loop, target, onCreated);
}

void KSLayerJson2x::stopAllAnimation()
{
    stopAllActionsByTag(KSActionTimeline::Tag);
}

bool KSLayerJson2x::hasAnimation(const std::string& name) const
{
    return m_master && m_master->findAnimation(name);
}

float KSLayerJson2x::getAnimationDuration(const std::string& name) const
{
    const bool isKnown = name.empty() || expectAnimation(hasAnimation(name), name);
    return isKnown && m_master ? m_master->getAnimationDuration(name) : 0;
}

RefPtr<KSActionTimeline> KSLayerJson2x::cloneMaster(const std::string& name, bool stopOthers)
{
    if (!name.empty())
        expectAnimation(hasAnimation(name), name);
    if (!m_master)
        return nullptr;

    if (stopOthers) {
        stopAllAnimation();
        m_master->stopAllNodeAction(*this);
    }
    return makeRef<KSActionTimeline>(*m_master);
}

KSActionTimeline* KSLayerJson2x::run(const RefPtr<KSActionTimeline>& timeline, const std::string& name, bool loop,
                                     Node* target, const OnCreated& onCreated)
{
    timeline->setAnimationTarget(target);
    (target ? target : this)->runAction(timeline, KSActionTimeline::Tag);
    if (onCreated)
        onCreated(timeline);

    // With an unknown name it plays nothing and leaves at its first step, so callers need not test what they get.
    if (name.empty())
        timeline->playAll(loop);
    else if (timeline->findAnimation(name))
        timeline->play(name, loop);
    return timeline;
}

}  // namespace tavro
