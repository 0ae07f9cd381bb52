#include "skeleton/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavro {

namespace {

/// Of a step over very many laps only the last few are reported, so that it stays cheap.
constexpr int MaxReportedLaps = 4;
/// Half of what an int holds, so that counting the laps round a clamped one cannot overflow.
constexpr int MaxLapCount = std::numeric_limits<int>::max() / 2;
constexpr auto MaxLap = static_cast<double>(MaxLapCount);

int lapAt(double time, double length)
{
    return static_cast<int>(std::clamp(std::floor(time / length), -MaxLap, MaxLap));
}

}  // namespace

TrackEntry& AnimationPlayer::play(int track, const SkeletonAnimation& animation, bool loop)
{
    const auto entry = makeRef<TrackEntry>(animation, loop);
    m_tracks[track].waiting.clear();
    start(track, entry);
    return *entry;
}

TrackEntry& AnimationPlayer::queue(int track, const SkeletonAnimation& animation, bool loop, float delay)
{
    Track& queued = m_tracks[track];
    if (!queued.current)
        return play(track, animation, loop);

    const auto entry = makeRef<TrackEntry>(animation, loop);
    entry->m_takeOverTime = (queued.waiting.empty() ? queued.current : queued.waiting.back())->getEndOfLap() + delay;
    entry->autorelease();
    queued.waiting.push_back(entry);
    return *entry;
}

void AnimationPlayer::clear(int track)
{
    if (const TrackEntry* entry = getCurrent(track)) {
        entry->autorelease();
        m_tracks[track] = {};
    }
}

void AnimationPlayer::clearAll()
{
    for (const auto& [number, track] : m_tracks)
        clear(number);
}

TrackEntry* AnimationPlayer::getCurrent(int track) const
{
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : found->second.current.get();
}

TrackEntry* AnimationPlayer::getFirst() const
{
    for (const auto& [number, track] : m_tracks) {
        if (track.current)
            return track.current;
    }
    return nullptr;
}

void AnimationPlayer::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration)
{
    m_mixDurations[{&from, &to}] = duration;
}

void AnimationPlayer::start(int track, const RefPtr<TrackEntry>& entry)
{
    Track& started = m_tracks[track];
    started.mix = {};
    if (const auto previous = std::exchange(started.current, entry)) {
        previous->autorelease();
        if (const auto found = m_mixDurations.find({&previous->animation, &entry->animation});
            found != m_mixDurations.end())
            started.mix = {previous, found->second};
    }
    notify(&AnimationListeners::onStart, *entry, track);
}

void AnimationPlayer::advance(float seconds)
{
    for (const auto& [number, track] : m_tracks) {
        if (track.current)
            advanceTrack(number, seconds);
    }
}

void AnimationPlayer::advanceTrack(int track, double seconds)
{
    Track& advanced = m_tracks[track];
    if (Mix& mix = advanced.mix; mix.from) {
        mix.from->time += seconds * mix.from->timeScale;
        mix.elapsed += static_cast<float>(std::abs(seconds));
    }

    const RefPtr<TrackEntry> entry = advanced.current;
    const double time = entry->time + seconds * entry->timeScale;
    const auto& waiting = advanced.waiting;
    step(track, *entry,
         waiting.empty() ? time : std::min(time, std::max(waiting.front()->m_takeOverTime, entry->time)));
    if (advanced.current != entry)
        return;

    if (waiting.empty() && entry->m_hasEnded)
        clear(track);
    else if (!waiting.empty() && entry->time >= waiting.front()->m_takeOverTime)
        handOver(track, time > entry->time && entry->timeScale != 0 ? (time - entry->time) / entry->timeScale : 0);
}

void AnimationPlayer::handOver(int track, double spareSeconds)
{
    auto& waiting = m_tracks[track].waiting;
    const RefPtr<TrackEntry> next = std::move(waiting.front());
    waiting.pop_front();
    start(track, next);
    if (next == getCurrent(track))
        step(track, *next, next->time + spareSeconds * next->timeScale);
}

void AnimationPlayer::step(int track, TrackEntry& entry, double time)
{
    const double to = entry.hasLaps() ? time : std::max(time, 0.0);
    const Stretch stretch{std::exchange(entry.time, to), to, !std::exchange(entry.m_hasStepped, true)};
    pose(m_tracks[track]);

    if (entry.hasLaps()) {
        reportLaps(track, entry, stretch);
        return;
    }

    reportEvents(track, entry, 0, stretch);
    if (!entry.loop && to >= entry.endTime && getCurrent(track) == &entry && !std::exchange(entry.m_hasEnded, true))
        notify(&AnimationListeners::onComplete, entry, track, 1);
}

void AnimationPlayer::pose(Track& track)
{
    Mix& mix = track.mix;
    if (mix.from)
        mix.from->animation.pose(m_skeleton, mix.from->getTimeInLap());

    const float weight = mix.elapsed < mix.duration ? mix.elapsed / mix.duration : 1;
    track.current->animation.pose(m_skeleton, track.current->getTimeInLap(), weight);
    if (weight == 1)
        mix = {};
}

void AnimationPlayer::reportLaps(int track, TrackEntry& entry, const Stretch& stretch)
{
    const double length = entry.endTime;
    const int lastLap = lapAt(stretch.to, length);
    for (int lap = std::max(lapAt(stretch.from, length), lastLap - MaxReportedLaps); lap <= lastLap; ++lap) {
        reportEvents(track, entry, lap * length, stretch);
        if (lap < lastLap && getCurrent(track) == &entry)
            notify(&AnimationListeners::onComplete, entry, track, lap + 1);
    }
}

void AnimationPlayer::reportEvents(int track, TrackEntry& entry, double lapStart, const Stretch& stretch)
{
    for (const SkeletonEvent& event : entry.animation.events) {
        if (stretch.contains(lapStart + event.time) && event.time <= entry.endTime && getCurrent(track) == &entry)
            notify(&AnimationListeners::onEvent, entry, track, event);
    }
}

template <class Listener, class... Arguments>
void AnimationPlayer::notify(Listener AnimationListeners::*listener, TrackEntry& entry, const Arguments&... arguments)
{
    for (const AnimationListeners* hearing : {&entry.listeners, &listeners}) {
        // A copy, because it may replace itself.
        if (const Listener callback = hearing->*listener)
            callback(arguments...);
    }
}

}  // namespace tavro
