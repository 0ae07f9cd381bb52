#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace tavro {

class Voice;

/// Sums any number of sounds into one stream of stereo samples, decoding only as much as the stream's reader asks for.
class Mixer : public AudioDevice {
public:
    Mixer();
    ~Mixer() override;

    void start(AudioId id, std::shared_ptr<const Sound> sound, bool loop, float gain) override;
    void setGain(AudioId id, float gain) override;
    void setPaused(AudioId id, bool paused) override;
    void stop(AudioId id) override;

    /// Overwrites `output` with the next samples, in the decoder's format. It may be called from any thread.
    void render(std::span<float> output);

private:
    template <class Change>
    void change(AudioId id, Change apply);

    std::mutex m_mutex;
    std::map<AudioId, std::unique_ptr<Voice>> m_voices;
    std::vector<float> m_scratch;
};

}  // namespace tavro
