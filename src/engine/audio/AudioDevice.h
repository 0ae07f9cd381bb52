#pragma once

#include <memory>

namespace tavro {

struct Sound;

/// Names one playing of a sound. Ids start at 1 and are never used again.
using AudioId = int;
constexpr AudioId NoAudioId = -1;

/// Makes audible what Audio decides. It is only ever told and never asked, so the game runs alike with any device.
/// Calls come from the main thread, and those for a sound that has run out do nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// A sound that does not loop ends by itself. `gain` lies between 0 and 1.
    virtual void start(AudioId id, std::shared_ptr<const Sound> sound, bool loop, float gain) = 0;
    virtual void setGain(AudioId id, float gain) = 0;
    virtual void setPaused(AudioId id, bool paused) = 0;
    virtual void stop(AudioId id) = 0;
};

}  // namespace tavro
