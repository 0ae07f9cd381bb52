#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavro {

/// Plays MP3 files, music and effects alike. What is playing is decided by the game's time on the Clock and never by
/// the device, so a sound ends on time also at volume 0 or without speakers, and after a stall no earlier than the
/// scenes expect. Operations on an id that has ended do nothing. Main thread only.
class Audio final {
public:
    enum class State { Ended, Playing, Paused };
    /// Whether a volume is multiplied by the master volume at the moment when it is set.
    enum class Scaling { ByMaster, None };

    Audio();

    static Audio& instance();

    /// Ends every sound and plays through `device` from now on. Null, as at the start, means silence.
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Keeps the file in memory, so that playing it reads nothing. A file played without this is held only meanwhile.
    void preload(const std::string& file);
    /// What is playing of the file plays on.
    void uncache(const std::string& file);

    /// NoAudioId when the file is missing or malformed. Volumes are held between 0 and 1.
    AudioId play(const std::string& file, bool loop = false, float volume = 1, Scaling scaling = Scaling::ByMaster);
    void stop(AudioId id);
    void pause(AudioId id);
    void resume(AudioId id);
    State getState(AudioId id) const;

    void stopAll(const std::vector<AudioId>& except = {});
    void pauseAll(AudioId except = NoAudioId);
    void resumeAll(AudioId except = NoAudioId);

    void setVolume(AudioId id, float volume, Scaling scaling = Scaling::ByMaster);
    /// The sound's own volume, or 0 when it has ended.
    float getVolume(AudioId id) const;
    /// How loud the sound is heard, or 0 when it has ended.
    float getGain(AudioId id) const;

    float getMasterVolume() const { return m_masterVolume; }
    /// Only for what is started or changed from now on.
    void setMasterVolume(float volume) { m_masterVolume = volume; }
    /// Sets the master volume and brings every sound but one to its own volume times that.
    void applyMasterVolume(float volume, AudioId except = NoAudioId);

private:
    struct Playback {
        bool hasEnded() const;

        float volume = 1;
        float gain = 1;
        /// In the game's time; infinite for a loop.
        double endTime = 0;
        std::optional<double> pauseTime;
    };

    const Playback* find(AudioId id) const;
    Playback* find(AudioId id);
    std::vector<AudioId> idsExcept(const std::vector<AudioId>& except) const;
    float gainFor(float volume, Scaling scaling) const;

    std::unique_ptr<AudioDevice> m_device;
    /// Null for a malformed file, which is reported only once.
    std::map<std::string, std::shared_ptr<const Sound>> m_preloaded;
    std::map<AudioId, Playback> m_playbacks;
    AudioId m_lastId = 0;
    float m_masterVolume = 1;
};

}  // namespace tavro
