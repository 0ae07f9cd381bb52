/*
 * Decodes one sound block by block and adds it to an output that may already hold others, sliding
 * the gain from the last block's level to the wanted one. Once the decoder runs dry, a looping
 * sound starts over and another ends.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/Sound.h"
#include "engine/core/Geometry.h"

namespace tavro {

Voice::Voice(std::shared_ptr<const Sound> sound, bool loop, float gain)
    : m_sound(std::move(sound)), m_decoder(m_sound->data), m_gain(gain), m_lastGain(gain), m_loop(loop)
{
}

void Voice::addTo(std::span<float> output, std::span<float> scratch)
{
    const bool halted = m_paused || m_stopped;
    // A voice just halted still plays one block, fading to zero; after that it returns here
    // without decoding, so a paused sound keeps its place.
    if (m_ranOut || (halted && m_lastGain == 0))
        return;

    constexpr std::size_t Channels = Mp3Decoder::Channels;
    const std::size_t count = decodeInto(scratch);
    const float gain = halted ? 0 : m_gain;
    // The gain moves once a frame, so that the channels of one frame keep the same level.
    const std::size_t frames = output.size() / Channels;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t frame = index / Channels;
        output[index] +=
            scratch[index] * mix(m_lastGain, gain, static_cast<float>(frame + 1) / static_cast<float>(frames));
    }
    m_lastGain = gain;
}

std::size_t Voice::decodeInto(std::span<float> samples)
{
    std::size_t filled = 0;
    while (filled < samples.size() && !m_ranOut) {
        std::size_t count = m_decoder.decode(samples.subspan(filled));
        // Only one retry: a sound that gives nothing right after a rewind has run out, so the loop
        // cannot spin forever.
        if (count == 0 && m_loop && m_decoder.rewind())
            count = m_decoder.decode(samples.subspan(filled));
        m_ranOut = count == 0;
        filled += count;
    }
    return filled;
}

}  // namespace tavro
