#pragma once

#include "engine/actions/Actions.h"
#include "hub/map/MapManager.h"

namespace tavro {

/// The car that comes after a mini-game. Its gift flies to the pet's house, and its star to the building's icon, where
/// the building manager takes over. The map takes no touches until the car has left.
class MainSendGiftManager final : public MapManager<MainSendGiftManager> {
public:
    /// False when there is nothing to bring.
    bool sendGift();
    /// Forgets the last game, drives the car away and then turns the map's touch on.
    void driveOut();
    void setLayerVisible(bool visible) { m_car->setVisible(visible); }

private:
    bool init() override;
    void onCarInEvent(const std::string& event);
    ActionPtr makeFlightPath(int house) const;
    void flyBox();
    void onBoxArrived();
    void flyStar();

    KSLayer* m_actionLayer = nullptr;
    KSLayer* m_car = nullptr;
    KSSkeletonAnimation* m_box = nullptr;
    KSSprite* m_glow = nullptr;
    /// Hidden when the house has all its building points.
    KSSprite* m_star = nullptr;
};

}  // namespace tavro
