/*
 * Starts, queues, reverses and queries animations by track. Direction is held in the node's time
 * scale, not in the track entry: a reverse play leaves it at -1 and the next playAnimation makes
 * it positive again. Names of started animations are kept in m_trackNames, apart from the live
 * entries.
 */
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

namespace {
/// A reverse play starts this long before the end, which would finish it.
constexpr float ReverseLead = 0.01f;
// A looped reverse play starts this many laps in, so that it has laps to run back through.
constexpr float ReverseLaps = 10000;
}  // namespace

TrackEntry* KSSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track)
{
    // Undoes the sign that a reverse play left, but keeps the speed: -1 becomes 1, and 2 stays 2.
    setTimeScale(std::abs(getTimeScale()));
    return playOnTrack(track, name, loop);
}

TrackEntry* KSSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay)
{
    return queueOnTrack(track, name, loop, delay);
}

TrackEntry* KSSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop)
{
    TrackEntry* entry = playAnimation(name, loop, 0);
    if (!entry)
        return nullptr;

    setTimeScale(1);
    // Runs forward to just before the end, at time scale 1 so that an earlier speed does not
    // distort the jump. A duration of 2 gives 1.99, or 19999.99 when looped.
    update(entry->animation.duration * (loop ? ReverseLaps : 1) - ReverseLead);
    setTimeScale(-1);
    return entry;
}

float KSSkeletonAnimation::getAnimationEventTime(const std::string& animation, std::string_view eventName,
                                                 std::optional<std::string_view> text, int timelineIndex) const
{
    const SkeletonAnimation* found = getAnimation(animation);
    if (!found || (timelineIndex != AllTimelines && timelineIndex != found->getEventTimelineIndex()))
        return NoEventTime;

    // The first match in list order counts. Without a text any event of that name fits; with one,
    // even an empty one, the event must carry a text itself.
    const auto key = std::ranges::find_if(found->events, [&](const SkeletonEvent& event) {
        return event.name == eventName && (!text || (event.hasText && event.text == *text));
    });
    return key == found->events.end() ? NoEventTime : key->time;
}

std::string KSSkeletonAnimation::getPlayingAnimationName(int track) const
{
    const TrackEntry* entry = getTrackEntry(track);
    return entry ? entry->animation.name : "";
}

std::string KSSkeletonAnimation::getAnimationName(int track) const
{
    // Still answers after the track's entry is gone, unlike getPlayingAnimationName.
    const auto found = m_trackNames.find(track);
    return found == m_trackNames.end() ? "" : found->second;
}

bool KSSkeletonAnimation::isSkeletonAniCompleted(int track) const
{
    // An empty track counts as completed, and the loop flag plays no part.
    const TrackEntry* entry = getTrackEntry(track);
    return !entry || entry->time >= entry->animation.duration;
}

bool KSSkeletonAnimation::isAnimationLoop(int track) const
{
    const TrackEntry* entry = getTrackEntry(track);
    return entry && entry->loop;
}

void KSSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration)
{
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            // Both directions are set, so three different names make six mixes.
            if (from != to)
                setMix(from, to, duration);
        }
    }
}

void KSSkeletonAnimation::resumeAnimation(TrackEntry* entry, float timeScale)
{
    if (entry)
        entry->timeScale = timeScale;
}

void KSSkeletonAnimation::seekAnimation(TrackEntry* entry, float time)
{
    if (entry)
        entry->time = time;
}

void KSSkeletonAnimation::onAnimationStarted(int track)
{
    SkeletonNode::onAnimationStarted(track);
    if (const TrackEntry* entry = getTrackEntry(track))
        m_trackNames[track] = entry->animation.name;
}

}  // namespace tavro
