/*
 * Decodes a movie's whole sound track at creation, turns it into interleaved stereo floats and
 * queues them on an SDL device, which then plays without further help. A device number of 0 means
 * silence, and the other methods then do nothing.
 */
#include "desktop/movie/MovieSound.h"

#include "desktop/movie/TrackDecoder.h"

#include <SDL.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <vector>

namespace tavro {

namespace {

constexpr int Channels = 2;
constexpr Uint16 BlockFrames = 1024;

/// The form in which AAC and MP3 come out of their decoders.
bool isPlanarFloat(const AVFrame* frame)
{
    return frame && frame->format == AV_SAMPLE_FMT_FLTP && frame->ch_layout.nb_channels > 0;
}

// Interleaves the planes as left, right, left, right. Mono has only plane 0, which goes to both
// sides; of more than two channels, the first two are used.
std::vector<float> toStereo(const AVFrame& frame)
{
    std::vector<float> samples;
    for (int index = 0; index < frame.nb_samples; ++index) {
        for (int channel = 0; channel < Channels; ++channel) {
            const auto* plane = frame.data[std::min(channel, frame.ch_layout.nb_channels - 1)];
            samples.push_back(reinterpret_cast<const float*>(plane)[index]);
        }
    }
    return samples;
}

}  // namespace

MovieSound::MovieSound(const std::string& path)
{
    const auto decoder = SDL_WasInit(SDL_INIT_AUDIO) ? TrackDecoder::open(path, TrackDecoder::Kind::Sound) : nullptr;
    const AVFrame* frame = decoder ? decoder->next() : nullptr;
    if (!isPlanarFloat(frame))
        return;

    const SDL_AudioSpec format{
        .freq = frame->sample_rate, .format = AUDIO_F32SYS, .channels = Channels, .samples = BlockFrames};
    // Without a callback the device takes its sound from SDL_QueueAudio. It opens paused, so
    // nothing is heard until the queue is full and setPaused(false) runs. With no changes allowed,
    // SDL converts to whatever the hardware wants.
    m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (m_device == 0)
        return;

    // The movie is short, and with all of its sound queued a slow frame cannot make it stutter.
    for (; isPlanarFloat(frame); frame = decoder->next()) {
        const std::vector<float> samples = toStereo(*frame);
        SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
    }
    setPaused(false);
}

MovieSound::~MovieSound()
{
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
}

void MovieSound::setPaused(bool paused)
{
    if (m_device != 0)
        SDL_PauseAudioDevice(m_device, paused);
}

}  // namespace tavro
