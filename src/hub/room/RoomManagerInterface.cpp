/*
 * Ties a manager to its room; initManager has to run first, because the other methods read the
 * pointer it stores.
 */
#include "hub/room/RoomManagerInterface.h"

#include "hub/room/Room.h"

namespace tavro {

bool RoomManagerInterface::initManager(Room* room)
{
    m_room = room;
    return room != nullptr;
}

KSLayerJson* RoomManagerInterface::getJson() const
{
    return m_room ? m_room->getJson() : nullptr;
}

int RoomManagerInterface::getHouseIndex() const
{
    return m_room ? m_room->getIndex() : 0;
}

}  // namespace tavro
