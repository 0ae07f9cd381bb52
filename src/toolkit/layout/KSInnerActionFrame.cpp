/*
 * Starts a fresh copy of a nested layout's timeline when the outer one reaches the key's frame.
 * onEnter first stops untagged loops left on the nested node, then runs the copy and either parks
 * it on one frame or plays the range from chooseRange, cut to what remains of the outer timeline.
 */
#include "toolkit/layout/KSInnerActionFrame.h"

#include "engine/core/Log.h"
#include "toolkit/layout/KSLayerJson.h"

#include <algorithm>

namespace tavro {

namespace {

/// Timelines that a screen has started carry a tag, and go on.
void stopInnerLoops(Node& nested)
{
    // Goes through a copy of the list, because stopAction changes the node's own.
    for (const auto& action : std::vector(nested.getActions())) {
        const auto* timeline = dynamic_cast<const KSActionTimeline*>(action.get());
        if (timeline && timeline->getTag() == NoTag && timeline->isLooping())
            nested.stopAction(action);
    }
}

}  // namespace

RefPtr<KSInnerActionFrame> KSInnerActionFrame::create()
{
    return makeRef<KSInnerActionFrame>();
}

RefPtr<Keyframe> KSInnerActionFrame::clone() const
{
    return makeRef<KSInnerActionFrame>(*this);
}

void KSInnerActionFrame::onEnter(Node& node, const TimelineAction& outer, int currentFrame) const
{
    const auto* nested = dynamic_cast<const KSLayerJson*>(&node);
    if (!nested || currentFrame != getIndex() || !nested->getActionTimeline())
        return;

    stopInnerLoops(node);
    // The copy keeps the nested layout's master unplayed.
    const auto inner = makeRef<KSActionTimeline>(*nested->getActionTimeline());
    node.runAction(inner);
    if (getSettings().mode == Mode::SingleFrame) {
        inner->pauseAt(getSettings().singleFrame);
        return;
    }

    // The inner play ends with the outer timeline at the latest.
    FrameRange range = chooseRange(*inner);
    // With 100 outer frames and the key at 80, 20 remain, so an inner range of 10 to 60 ends at
    // 30. The sums are in 64 bits so that they cannot overflow.
    const std::int64_t remaining = std::max<std::int64_t>(std::int64_t{outer.getFrameCount()} - getIndex(), 0);
    range.end = static_cast<int>(std::min<std::int64_t>(range.end, range.start + remaining));
    inner->playRange(range, getSettings().mode == Mode::Loop);
}

FrameRange KSInnerActionFrame::chooseRange(const TimelineAction& inner) const
{
    const Settings& settings = getSettings();
    if (settings.byName) {
        if (settings.animation == WholeTimeline)
            return {0, inner.getFrameCount()};
        if (const auto range = inner.findAnimation(settings.animation))
            return *range;
        reportMiss("A nested layout has no animation \"%s\"", settings.animation.c_str());
    }
    // Also reached after a name that was not found.
    return {settings.start, settings.end};
}

}  // namespace tavro
