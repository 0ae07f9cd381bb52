#pragma once

#include "engine/timeline/Keyframes.h"
#include "engine/timeline/TimelineAction.h"

namespace tavro {

/// A key that plays, loops or poses the timeline of a nested layout. It does nothing when play jumps over its frame.
class KSInnerActionFrame final : public InnerActionKey {
public:
    /// The animation name that stands for all of the nested timeline.
    static constexpr std::string_view WholeTimeline = "-- ALL --";

    static RefPtr<KSInnerActionFrame> create();

    RefPtr<Keyframe> clone() const override;
    void onEnter(Node& node, const TimelineAction& outer, int currentFrame) const override;

private:
    FrameRange chooseRange(const TimelineAction& inner) const;
};

}  // namespace tavro
