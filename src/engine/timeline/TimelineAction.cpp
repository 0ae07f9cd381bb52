#include "engine/timeline/TimelineAction.h"

#include "engine/core/Log.h"
#include "engine/timeline/Keyframes.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// Keeps an absurd speed from hanging the game. The laps beyond it are dropped.
constexpr int MaxLapsPerStep = 1000;

/// Summed frame times miss whole frames by a hair, which would delay a key by a frame.
double snapToWholeFrame(double frame)
{
    constexpr double Tolerance = 1e-3;
    const double whole = std::round(frame);
    return std::abs(frame - whole) < Tolerance ? whole : frame;
}

}  // namespace

TimelineAction::TimelineAction(const TimelineAction& other)
    : Action(other), m_animations(other.m_animations), m_frameCount(other.m_frameCount), m_speed(other.m_speed)
{
    // A copy is a new play, so unlike other actions it starts without a tag, and gets one only when it is run with one:
    // layouts tell the plays that they started from the copies that they made for nested layers by it.
    setTag(NoTag);
    m_tracks.reserve(other.m_tracks.size());
    for (const TimelineTrack& track : other.m_tracks)
        m_tracks.push_back(track.clone());
}

std::optional<FrameRange> TimelineAction::findAnimation(const std::string& name) const
{
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? std::nullopt : std::optional(found->second);
}

void TimelineAction::play(const std::string& animation, bool loop)
{
    if (const auto range = findAnimation(animation))
        playRange(*range, loop);
    else
        reportMiss("The timeline has no animation \"%s\"", animation.c_str());
}

void TimelineAction::playRange(FrameRange range, bool loop)
{
    ++m_playNumber;
    m_range = {range.start, std::max(range.start, range.end)};
    m_playing = true;
    m_looping = loop;
    rewind();
}

void TimelineAction::pauseAt(int frame)
{
    ++m_playNumber;
    m_playing = false;
    rewind();
    pose(frame);
}

void TimelineAction::onStart(Node& /*target*/)
{
    m_lastSeek = 0;
}

void TimelineAction::seek(double time)
{
    const double seconds = time - std::exchange(m_lastSeek, time);
    if (!m_playing || seconds < 0)
        return;

    const RefPtr<TimelineAction> held = this;
    advance(seconds * m_speed * FramesPerSecond);
}

void TimelineAction::advance(double frames)
{
    const double length = static_cast<double>(m_range.end) - m_range.start;
    double goal = snapToWholeFrame(m_frame + frames);
    for (int lap = 1; goal >= m_range.end; ++lap) {
        if (!finishLap() || !m_looping)
            return;

        rewind();
        if (length == 0 || lap == MaxLapsPerStep)
            return;
        goal -= length;
    }
    playUpTo(goal);
}

bool TimelineAction::playUpTo(double frame)
{
    // No step lands on the start frame, yet a key there must see its own frame.
    if (!std::exchange(m_lapHasBegun, true))
        pose(m_range.start);
    pose(frame);
    return fireEventsUpTo(frame);
}

bool TimelineAction::fireEventsUpTo(double frame)
{
    const double first = std::exchange(m_nextEventFrame, std::floor(frame) + 1);
    if (!m_onEvent)
        return true;

    std::vector<RefPtr<const EventKey>> passed;
    for (const TimelineTrack& track : m_tracks) {
        for (const auto& key : track.getKeys()) {
            if (key->getIndex() < first || key->getIndex() > frame)
                continue;
            if (const auto* event = dynamic_cast<const EventKey*>(key.get()))
                passed.emplace_back(event);
        }
    }
    std::ranges::stable_sort(passed, {}, [](const auto& event) { return event->getIndex(); });

    const unsigned play = m_playNumber;
    for (std::size_t i = 0; i < passed.size(); ++i) {
        // Events of one frame belong together: a sound still plays when the event beside it ends the play.
        if (i > 0 && passed[i]->getIndex() != passed[i - 1]->getIndex() && !isStillPlay(play))
            break;
        if (const EventCallback callback = m_onEvent)
            callback(passed[i]->getName());
    }
    return isStillPlay(play);
}

bool TimelineAction::finishLap()
{
    if (!playUpTo(m_range.end))
        return false;

    const unsigned play = m_playNumber;
    m_playing = m_looping;
    if (const auto callback = m_onLastFrame)
        callback();
    return isStillPlay(play);
}

void TimelineAction::rewind()
{
    m_frame = m_nextEventFrame = m_range.start;
    m_lapHasBegun = false;
    for (TimelineTrack& track : m_tracks)
        track.rewind();
}

void TimelineAction::pose(double frame)
{
    m_frame = frame;
    for (TimelineTrack& track : m_tracks)
        track.pose(*this, frame);
}

}  // namespace tavro
