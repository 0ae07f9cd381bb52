#pragma once

#include "engine/actions/Action.h"
#include "engine/timeline/TimelineTrack.h"

#include <functional>
#include <map>
#include <string>

namespace tavro {

/// A stretch of a timeline. Both ends belong to it.
struct FrameRange {
    int start = 0;
    int end = 0;
};

/// Plays tracks of keys on the nodes that they have been given, whole or in named ranges. Playing only sets it up: the
/// first pose and the first events come with the next step, so callbacks, speed and keys may still be changed. It stays
/// on its node until it is stopped.
class TimelineAction : public Action {
public:
    using EventCallback = std::function<void(const std::string& name)>;

    static constexpr double FramesPerSecond = 60;

    TimelineAction() = default;
    /// Copies the length, the speed, the ranges and the tracks with their keys; not the tag, nodes or callbacks.
    TimelineAction(const TimelineAction& other);

    ActionPtr clone() const override { return makeRef<TimelineAction>(*this); }
    double getDuration() const final { return Endless; }
    void seek(double time) final;

    int getFrameCount() const { return m_frameCount; }
    void setFrameCount(int frames) { m_frameCount = frames; }
    float getTimeSpeed() const { return m_speed; }
    /// 1 is normal. A timeline never runs backwards.
    void setTimeSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }

    std::vector<TimelineTrack>& getTracks() { return m_tracks; }
    const std::vector<TimelineTrack>& getTracks() const { return m_tracks; }
    void addTrack(TimelineTrack track) { m_tracks.push_back(std::move(track)); }

    /// The first range of a name stays.
    void addAnimation(std::string name, FrameRange range) { m_animations.emplace(std::move(name), range); }
    std::optional<FrameRange> findAnimation(const std::string& name) const;

    /// An unknown name is a miss, and plays nothing.
    void play(const std::string& animation, bool loop);
    void playRange(FrameRange range, bool loop);
    void playAll(bool loop) { playRange({0, m_frameCount}, loop); }
    /// Stops playing and poses the frame at once. No event fires.
    void pauseAt(int frame);

    bool isPlaying() const { return m_playing; }
    bool isLooping() const { return m_looping; }
    FrameRange getRange() const { return m_range; }
    int getCurrentFrame() const { return static_cast<int>(m_frame); }

    // Both callbacks come after the pose, and may start or stop timelines and remove nodes.

    /// Hears every event key that play passes, in order, the first and the last frame included.
    void setFrameEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }
    /// Called at the end, and at the end of each lap of a loop.
    void setLastFrameCallback(std::function<void()> callback) { m_onLastFrame = std::move(callback); }

protected:
    void onStart(Node& target) override;

private:
    void advance(double frames);
    /// Each answers whether this play goes on, which a callback may have ended.
    bool playUpTo(double frame);
    bool fireEventsUpTo(double frame);
    bool finishLap();
    bool isStillPlay(unsigned number) const { return number == m_playNumber && !isStopped(); }

    void rewind();
    void pose(double frame);

    std::vector<TimelineTrack> m_tracks;
    std::map<std::string, FrameRange> m_animations;
    int m_frameCount = 0;
    float m_speed = 1;

    FrameRange m_range;
    bool m_playing = false;
    bool m_looping = false;
    bool m_lapHasBegun = false;
    double m_frame = 0;
    double m_nextEventFrame = 0;
    double m_lastSeek = 0;
    /// Goes up with every play and pause, by which a step notices that a callback has taken over.
    unsigned m_playNumber = 0;

    EventCallback m_onEvent;
    std::function<void()> m_onLastFrame;
};

}  // namespace tavro
