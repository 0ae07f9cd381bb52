#pragma once

#include "engine/audio/Mp3Decoder.h"

#include <memory>
#include <span>

namespace tavro {

struct Sound;

/// One sound on its way to the speakers. Every change of loudness, pausing and stopping included, is spread over one
/// block of samples, because a jump would click.
class Voice final {
public:
    Voice(std::shared_ptr<const Sound> sound, bool loop, float gain);

    void setGain(float gain) { m_gain = gain; }
    void setPaused(bool paused) { m_paused = paused; }
    void stop() { m_stopped = true; }
    bool hasEnded() const { return m_ranOut || (m_stopped && m_lastGain == 0); }

    /// Adds the next samples to `output`. `scratch` is working space of the same size.
    void addTo(std::span<float> output, std::span<float> scratch);

private:
    std::size_t decodeInto(std::span<float> samples);

    std::shared_ptr<const Sound> m_sound;
    Mp3Decoder m_decoder;
    float m_gain;
    float m_lastGain;
    bool m_loop;
    bool m_paused = false;
    bool m_stopped = false;
    bool m_ranOut = false;
};

}  // namespace tavro
