#include "engine/audio/Voice.h"

#include "engine/audio/Sound.h"
#include "engine/core/Geometry.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr int Channels = Mp3Decoder::Channels;

SDL_AudioStream* makeResampler(int fromRate, int toRate)
{
    return fromRate > 0 ? SDL_NewAudioStream(AUDIO_F32SYS, Channels, fromRate, AUDIO_F32SYS, Channels, toRate)
                        : nullptr;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, bool loop, float gain, int outputRate)
    : m_sound(std::move(sound)),
      m_decoder(m_sound->data),
      m_resampler(makeResampler(m_decoder.getRate(), outputRate), SDL_FreeAudioStream),
      m_gain(gain),
      m_lastGain(gain),
      m_loop(loop),
      m_ranOut(!m_resampler)
{
}

void Voice::addTo(std::span<float> output, std::span<float> scratch)
{
    const bool halted = m_paused || m_stopped;
    if (m_ranOut || (halted && m_lastGain == 0))
        return;

    const std::span<const float> samples = take(scratch);
    const float gain = halted ? 0 : m_gain;
    const auto frames = static_cast<float>(output.size() / Channels);
    for (std::size_t index = 0; index < samples.size(); ++index)
        output[index] += samples[index] * mix(m_lastGain, gain, static_cast<float>(index / Channels + 1) / frames);

    m_lastGain = gain;
    m_ranOut = samples.size() < output.size();
}

std::span<float> Voice::take(std::span<float> samples)
{
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!m_decodedAll && SDL_AudioStreamAvailable(m_resampler.get()) < wanted)
        decodeMore(samples);

    const int bytes = std::max(0, SDL_AudioStreamGet(m_resampler.get(), samples.data(), wanted));
    return samples.first(static_cast<std::size_t>(bytes) / sizeof(float));
}

void Voice::decodeMore(std::span<float> scratch)
{
    std::span<const float> piece = m_decoder.decode(scratch);
    if (piece.empty() && m_loop && m_decoder.rewind())
        piece = m_decoder.decode(scratch);

    m_decodedAll =
        piece.empty() || SDL_AudioStreamPut(m_resampler.get(), piece.data(), static_cast<int>(piece.size_bytes())) != 0;
    if (m_decodedAll)
        SDL_AudioStreamFlush(m_resampler.get());
}

}  // namespace tavro
