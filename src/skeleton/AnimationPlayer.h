#pragma once

#include "skeleton/TrackEntry.h"

#include <deque>
#include <map>

namespace tavro {

/// Plays animations on the numbered tracks of a skeleton. Where two tracks key the same thing, the higher one wins.
/// A single play leaves its track when it has ended, and the skeleton keeps the last pose.
class AnimationPlayer final {
public:
    explicit AnimationPlayer(Skeleton& skeleton) : m_skeleton(skeleton) {}

    /// Replaces whatever plays or waits on the track.
    TrackEntry& play(int track, const SkeletonAnimation& animation, bool loop);
    /// Starts `delay` seconds after the track's last entry has ended, or has finished its lap if it loops. On an empty
    /// track it starts at once.
    TrackEntry& queue(int track, const SkeletonAnimation& animation, bool loop, float delay);
    void clear(int track);
    void clearAll();
    /// Null for an empty track.
    TrackEntry* getCurrent(int track) const;
    /// The entry of the lowest track that has one.
    TrackEntry* getFirst() const;

    /// When `to` follows `from` on a track, the pose passes from one to the other in so many seconds.
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration);

    /// Poses the bones and slots, and tells the listeners. The step may be 0 or negative.
    void advance(float seconds);

    AnimationListeners listeners;

private:
    struct Mix {
        RefPtr<TrackEntry> from;
        float duration = 0;
        float elapsed = 0;
    };
    struct Track {
        RefPtr<TrackEntry> current;
        std::deque<RefPtr<TrackEntry>> waiting;
        Mix mix;
    };
    /// The times of an entry that one step passes. Only its first step passes the time that it starts at.
    struct Stretch {
        double from;
        double to;
        bool isFirst;

        bool contains(double time) const { return time <= to && (isFirst ? time >= from : time > from); }
    };

    void start(int track, const RefPtr<TrackEntry>& entry);
    void advanceTrack(int track, double seconds);
    void handOver(int track, double spareSeconds);
    void step(int track, TrackEntry& entry, double time);
    void pose(Track& track);
    void reportLaps(int track, TrackEntry& entry, const Stretch& stretch);
    void reportEvents(int track, TrackEntry& entry, double lapStart, const Stretch& stretch);
    template <class Listener, class... Arguments>
    void notify(Listener AnimationListeners::*listener, TrackEntry& entry, const Arguments&... arguments);

    Skeleton& m_skeleton;
    /// Tracks are emptied but never erased, so that a listener cannot pull one from under a running step.
    std::map<int, Track> m_tracks;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> m_mixDurations;
};

}  // namespace tavro
