#pragma once

#include "hub/map/MapManager.h"

namespace tavro {

/// The map's ambience: drifting clouds, waves outside the rooms, and a music box's tune in place of the music.
class MainAnimationManager final : public MapManager<MainAnimationManager> {
public:
    enum class SoundStatus { Playing, Silent };

    void enterRoomOpenBackGroundMusic();
    /// Starts a house's tune, or stops the one that plays. Answers whether one plays now.
    bool setSoundBoxOpen(int house);
    /// A room has been left for the map.
    void stopSoundBox();

    SoundStatus getSoundBoxStatus() const { return m_status; }
    void setSoundBoxStatus(SoundStatus status) { m_status = status; }
    const std::string& getSoundBoxPlayKey() const { return m_tune; }
    void setSoundBoxPlayKey(std::string key) { m_tune = std::move(key); }

private:
    bool init() override;
    static void drift(Node& cloud);
    void stopTune();

    SoundStatus m_status = SoundStatus::Silent;
    std::string m_tune;
};

}  // namespace tavro
