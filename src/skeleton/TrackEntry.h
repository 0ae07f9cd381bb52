#pragma once

#include "engine/core/Ref.h"
#include "skeleton/SkeletonAnimation.h"

#include <functional>

namespace tavro {

/// Hears of playing animations. Each may start and stop animations, replace itself and remove the node. Play that
/// runs backwards is not heard.
struct AnimationListeners {
    using Start = std::function<void(int track)>;
    using Complete = std::function<void(int track, int loopCount)>;
    using Event = std::function<void(int track, const SkeletonEvent& event)>;

    /// The new entry is already on the track.
    Start onStart;
    /// Once for a single play and at each lap of a loop, while the entry is still on the track; never on clearing.
    Complete onComplete;
    Event onEvent;
};

/// One play of an animation on a track. After leaving its track it lives to the end of the frame.
class TrackEntry final : public Ref {
public:
    TrackEntry(const SkeletonAnimation& played, bool loops) : animation(played), loop(loops), endTime(played.duration)
    {
    }

    const SkeletonAnimation& animation;
    bool loop;
    /// The seconds played, over all laps. Setting it passes no events.
    double time = 0;
    /// Where a single play ends, or a loop starts over.
    float endTime;
    float timeScale = 1;
    /// These hear before the node's own.
    AnimationListeners listeners;

private:
    friend class AnimationPlayer;

    bool hasLaps() const { return loop && endTime > 0; }
    float getTimeInLap() const;
    /// When the lap that is playing ends.
    double getEndOfLap() const;

    /// For a queued entry: the time of the one before at which it takes over.
    double m_takeOverTime = 0;
    bool m_hasStepped = false;
    bool m_hasEnded = false;
};

}  // namespace tavro
