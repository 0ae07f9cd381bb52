#pragma once

#include "services/QMSound.h"

namespace tavro {

/// Plays a key again and again, each time after `minimum` seconds and a chance part of `range`.
class SoundTime final {
public:
    SoundTime(std::string key, float minimum, float range);

    bool getPlayOnceStop() const { return m_playOnceStop; }
    void setPlayOnceStop(bool once) { m_playOnceStop = once; }
    bool getStop() const { return m_stop; }
    void setStop(bool stop) { m_stop = stop; }

    /// Starts the wait anew.
    void randomNew();
    /// Answers whether the wait is over.
    bool updateTime(float seconds);
    /// While one of the blockers plays, the key waits for it, or with `renewWhenBusy` for a whole new turn.
    void updateAndPlay(float seconds, const QMSound::Keys& blockers, bool renewWhenBusy);

private:
    std::string m_key;
    float m_minimum;
    float m_range;
    float m_remaining = 0;
    bool m_playOnceStop = false;
    bool m_stop = false;
};

}  // namespace tavro
