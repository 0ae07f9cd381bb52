#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"

#include <functional>

namespace tavro {

/// Stands in where there is no sound device, and lets scripted play note what would have been heard.
class SilentAudioDevice final : public AudioDevice {
public:
    using StartCallback = std::function<void(const std::string& file)>;

    explicit SilentAudioDevice(StartCallback onStart = {}) : m_onStart(std::move(onStart)) {}

    void start(AudioId, std::shared_ptr<const Sound> sound, bool, float) override
    {
        if (m_onStart)
            m_onStart(sound->file);
    }
    void setGain(AudioId, float) override {}
    void setPaused(AudioId, bool) override {}
    void stop(AudioId) override {}

private:
    StartCallback m_onStart;
};

}  // namespace tavro
