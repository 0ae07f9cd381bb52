/*
 * Puts the pet into the room, sizes it for the current zoom and remembers where it was set down.
 * init must succeed before the other methods are used, as they rely on m_pet. Touches go to the
 * room's handlers, and doRoleTouchEnd saves the position that init reads the next time.
 */
#include "hub/room/RoomRoleManager.h"

#include "data/progress/RolePositionData.h"
#include "engine/actions/Actions.h"
#include "helpers/QMGet.h"
#include "hub/room/Room.h"
#include "pet/Role.h"
#include "pet/RoleSound.h"

namespace tavro {

namespace {

// Lets scalePet replace an earlier scaling without stopping the pet's other actions.
constexpr int ScaleTag = 1111;
constexpr int StandingLoop = 1;

/// On the map a pet is a tenth of its size.
void keepSmooth(const Role& pet)
{
    // Slots often share a texture, and the mipmap test keeps it from being processed again. Only
    // attachments that are set at this moment are covered.
    for (const Slot& slot : pet.getSkeleton().getSlots()) {
        Texture* texture = slot.getAttachment() ? slot.getAttachment()->getTexture() : nullptr;
        if (texture && !texture->usesMipmaps())
            texture->makeMipmaps();
    }
}

}  // namespace

bool RoomRoleManager::init()
{
    Room* room = doIns();
    const int house = getHouseIndex();
    const Node* firstPlace = QMGet::need("rolePos", room->getPosLayer());
    const auto pet = Role::create(house, true);
    // Both are checked before anything is added, so a failure leaves the room as it was.
    if (!firstPlace || !pet)
        return false;

    m_pet = pet;
    keepSmooth(*pet);
    RolePositionData* places = RolePositionData::getInstance();
    pet->setName("pet");
    pet->setScale(RoomUtil::PetScaleOnMap);
    pet->setPosition(firstPlace->getPosition());
    room->getPosLayer()->addChild(pet, getRoomUtil()->getRoleInPosLayerZoder());
    // The layout's place set above remains for a pet that has no saved one.
    if (places->getOneHouseUseful(house))
        room->placeInside(*pet, places->getOneHousePosition(house));

    pet->noClickMoveEffect();
    pet->setOnTouchAble(std::bind_front(&Room::onRoleTouchAble, room));
    pet->setOnWillMoveTo(std::bind_front(&Room::onRoleWillMoveTo, room));
    pet->setOnTouchEnded(std::bind_front(&Room::onRoleTouchEnd, room));
    pet->setMainLoop(StandingLoop, true);
    return true;
}

void RoomRoleManager::scalePet(float duration, float scale)
{
    m_pet->setMainLoop(StandingLoop, true);
    // If the zoom turns round halfway, the old scaling would pull against the new one. The new one
    // starts from the size reached so far.
    m_pet->stopActionByTag(ScaleTag);
    m_pet->runAction(scaleTo(duration, scale), ScaleTag);
}

void RoomRoleManager::openSound()
{
    m_pet->doSound()->openSound();
    m_pet->doSound()->setMainLoopOpen(true);
}

void RoomRoleManager::closeSound()
{
    m_pet->doSound()->closeSound();
}

void RoomRoleManager::doRoleTouchEnd()
{
    RolePositionData::getInstance()->setOneHousePosition(getHouseIndex(), m_pet->getPosition());
}

}  // namespace tavro
