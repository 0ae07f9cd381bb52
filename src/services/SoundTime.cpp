/*
 * Runs a random countdown for one key: when it ends and no blocker sounds, the key plays through
 * the controller and a new wait is drawn.
 */
#include "services/SoundTime.h"

#include "engine/core/Random.h"
#include "services/Common.h"

#include <algorithm>

namespace tavro {

// Negative arguments count as 0. A minimum of 5 and a range of 3 give waits from 5 to 8 seconds.
SoundTime::SoundTime(std::string key, float minimum, float range)
    : m_key(std::move(key)), m_minimum(std::max(minimum, 0.0f)), m_range(std::max(range, 0.0f))
{
    randomNew();
}

void SoundTime::randomNew()
{
    m_remaining = Random::game().between(m_minimum, m_minimum + m_range);
}

bool SoundTime::updateTime(float seconds)
{
    m_remaining -= seconds;
    return m_remaining <= 0;
}

void SoundTime::updateAndPlay(float seconds, const QMSound::Keys& blockers, bool renewWhenBusy)
{
    if (m_stop || !updateTime(seconds))
        return;

    if (QMSound::isAnyPlaying(blockers)) {
        if (renewWhenBusy)
            randomNew();
        // Without a new wait the remaining time stays at or below zero, so the key plays at the
        // first update after the blockers end.
        return;
    }
    Common::sound.play(m_key);
    randomNew();
    m_stop = m_playOnceStop;
}

}  // namespace tavro
