#pragma once

#include "hub/room/RoomManagerInterface.h"

namespace tavro {

class Role;

/// The pet that lives in the room. It stands where it was last put down, and is drawn larger while the map is zoomed
/// out.
class RoomRoleManager final : public RoomManager<RoomRoleManager> {
public:
    void onScaleBigBegin(float duration) { scalePet(duration, RoomUtil::PetScaleInRoom); }
    void onScaleSmallBegin(float duration) { scalePet(duration, RoomUtil::PetScaleOnMap); }

    void openSound() override;
    void closeSound();

    /// Saves the pet's position.
    void doRoleTouchEnd();

private:
    bool init() override;
    void scalePet(float duration, float scale);

    Role* m_pet = nullptr;
};

}  // namespace tavro
