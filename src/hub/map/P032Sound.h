#pragma once

#include "data/Singleton.h"
#include "services/QMSound.h"
#include "services/UtilSoundKey.h"

namespace tavro {

/// The sound cues of the map and its rooms. They are open only while the map is shown.
class P032Sound final : public Singleton<P032Sound>, public QMSound, public UtilSoundKey {
public:
    static constexpr const char* Spark = "P032:spark";
    static constexpr const char* Waves = "P032:wave";
    static constexpr const char* CarRunning = "P032:car_run";
    static constexpr const char* CarStopping = "P032:car_stop";
    static constexpr const char* GiftFlying = "P032:blink_tail";
    static constexpr const char* Welcome = "P032:welcome";
    static constexpr const char* BuildingGrowing = "P032:build_up";
    static constexpr const char* PetLevelUp = "P032:role_up";

    /// Plays the key, even while it is playing.
    static void cue(const std::string& key) { getInstance()->play(key, false); }

    void playEnvironmentalAudio(bool on) const;
    /// The sparkle belongs to the unfinished building, and stops when that has grown.
    void playSpark() const;
    /// For a wallpaper or a prop that has been placed.
    void playDressRoom() const;

private:
    void keepPlaying(const std::string& key, bool on) const;
};

}  // namespace tavro
