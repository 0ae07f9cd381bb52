/*
 * Mixes all voices into one buffer. Control calls and render share the voices under one mutex, so
 * a change falls between two rendered buffers and not within one.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// Bends what many sounds together push beyond full scale, where cutting it off would crackle.
float limit(float sample)
{
    constexpr float Knee = 0.85f;
    constexpr float Headroom = 1 - Knee;
    const float excess = std::abs(sample) - Knee;
    // Continues smoothly from the knee and stays within full scale: 1.15 becomes about 0.99.
    return excess <= 0 ? sample : std::copysign(Knee + Headroom * std::tanh(excess / Headroom), sample);
}

}  // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

template <class Change>
void Mixer::change(AudioId id, Change apply)
{
    const std::lock_guard lock(m_mutex);
    // An id whose voice is already gone is ignored.
    if (const auto found = m_voices.find(id); found != m_voices.end())
        apply(*found->second);
}

void Mixer::start(AudioId id, std::shared_ptr<const Sound> sound, bool loop, float gain)
{
    // Built before locking, so that render does not wait for it.
    auto voice = std::make_unique<Voice>(std::move(sound), loop, gain);
    const std::lock_guard lock(m_mutex);
    m_voices.emplace(id, std::move(voice));
}

void Mixer::setGain(AudioId id, float gain)
{
    change(id, [gain](Voice& voice) { voice.setGain(gain); });
}

void Mixer::setPaused(AudioId id, bool paused)
{
    change(id, [paused](Voice& voice) { voice.setPaused(paused); });
}

void Mixer::stop(AudioId id)
{
    // The voice stays in the map until render finds that it has ended.
    change(id, [](Voice& voice) { voice.stop(); });
}

void Mixer::render(std::span<float> output)
{
    std::ranges::fill(output, 0.0f);

    const std::lock_guard lock(m_mutex);
    m_scratch.resize(output.size());
    for (const auto& [id, voice] : m_voices)
        voice->addTo(output, m_scratch);
    std::erase_if(m_voices, [](const auto& entry) { return entry.second->hasEnded(); });
    // Bends the finished sum, as single voices may be quiet enough.
    std::ranges::transform(output, output.begin(), limit);
}

}  // namespace tavro
