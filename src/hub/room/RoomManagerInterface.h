#pragma once

#include "data/GameUtil.h"
#include "engine/scene/Node.h"
#include "hub/room/RoomUtil.h"

namespace tavro {

class KSLayerJson;
class Room;

/// How a room and its managers know each other.
class RoomManagerInterface : public ToNumberComplete {
public:
    virtual ~RoomManagerInterface() = default;

    static RoomUtil* getRoomUtil() { return RoomUtil::getInstance(); }
    static GameUtil* getGameUtil() { return GameUtil::getInstance(); }

    /// False without a room.
    virtual bool initManager(Room* room);
    /// Around the drawing of the house picture.
    virtual void beforeMakeHouseTexture() {}
    virtual void afterMakeHouseTexture() {}
    /// The room is being left.
    virtual void clearAll() {}
    virtual void openSound() {}

    Room* doIns() const { return m_room; }
    /// The map's layout and the room's house; null and 0 without a room.
    KSLayerJson* getJson() const;
    int getHouseIndex() const;

private:
    Room* m_room = nullptr;
};

/// A manager is a hidden child of its room, so that it can run actions. What it shows lies in the room's layers.
template <class Self>
class RoomManager : public Node, public RoomManagerInterface {
public:
    /// Null without a room, or when the room lacks what the manager needs.
    static RefPtr<Self> create(Room* room)
    {
        const auto manager = makeRef<Self>();
        RoomManager& base = *manager;
        return base.initManager(room) && base.init() ? manager : nullptr;
    }

private:
    virtual bool init() { return true; }
};

}  // namespace tavro
