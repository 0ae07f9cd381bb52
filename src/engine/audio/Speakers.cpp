/*
 * Opens the default sound output and lets its audio thread pull blocks of samples from the mixer.
 * The object is built before the device, since the callback needs its address, and playback starts
 * last.
 */
#include "engine/audio/Speakers.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace tavro {

namespace {

/// 23 ms: a tap is heard at once, and a slow machine still keeps up.
constexpr Uint16 BlockFrames = 1024;

void fillBlock(void* mixer, Uint8* block, int bytes)
{
    // SDL counts in bytes: a stereo block of 1024 frames is 8192 bytes, so 2048 floats.
    const std::size_t samples = static_cast<std::size_t>(bytes) / sizeof(float);
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(block), samples});
}

}  // namespace

std::unique_ptr<Speakers> Speakers::open()
{
    auto speakers = std::make_unique<Speakers>();
    const SDL_AudioSpec format{.freq = Mp3Decoder::Rate,
                               .format = AUDIO_F32SYS,
                               .channels = Mp3Decoder::Channels,
                               .samples = BlockFrames,
                               .callback = fillBlock,
                               .userdata = static_cast<Mixer*>(speakers.get())};

    speakers->m_subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (speakers->m_subsystemStarted)
        speakers->m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    // A failed subsystem leaves the device at 0, so this one test covers both failures.
    if (speakers->m_device == 0) {
        logWarning("No sound device, so the game stays silent: %s", SDL_GetError());
        return nullptr;
    }

    // SDL opens a device paused, so the callback runs only from here on.
    SDL_PauseAudioDevice(speakers->m_device, SDL_FALSE);
    return speakers;
}

Speakers::~Speakers()
{
    // Closing the device ends the callback before the Mixer base that it reads is destroyed.
    if (m_device != 0)
        SDL_CloseAudioDevice(m_device);
    if (m_subsystemStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace tavro
