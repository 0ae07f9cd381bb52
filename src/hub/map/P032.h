#pragma once

#include "app/scenes/PBase.h"
#include "hub/map/MainUtilEvent.h"
#include "hub/room/RoomUtil.h"

#include <vector>

namespace tavro {

class KSSprite;
class MainAnimationManager;
class MainBuildingManager;
class MainSendGiftManager;
class MainTeachManager;
class MainUiManager;
class Room;

struct P032Util final : Singleton<P032Util> {
    float zoomSeconds = 0.5f;
};

/// The map, to which every other screen returns: five houses in a building that grows. It owns the rooms and the zoom
/// into them, and leaves the rest to its managers.
class P032 final : public PBase {
public:
    using RoomScaleStatus = RoomUtil::RoomScaleStatus;

    static RefPtr<Node> createSceneNode(void* data) { return build<P032>(data); }
    static void asyncLoadSceneResource();
    static P032Util* getP032Util() { return P032Util::getInstance(); }
    static void globalInit();

    GameNumber getGameNumber() const override { return GameNumber::MainMap; }

    /// Off while something plays that the child only watches.
    bool getTouchOn() const { return m_touchOn; }
    void setTouchOn(bool on) { m_touchOn = on; }
    /// Off during a zoom, and from a click on the room's back button.
    bool isRoomTouchEnable() const { return m_roomTouchEnabled; }
    void enableRoomTouch() { m_roomTouchEnabled = true; }
    void disableRoomTouch() { m_roomTouchEnabled = false; }

    // The rooms. One that does not exist is null, has the house 0 and the scale 1.

    Room* getRoomWithStatus(RoomScaleStatus status) const;
    bool hasRoomWithStatus(RoomScaleStatus status) const { return getRoomWithStatus(status) != nullptr; }
    bool hasBigRoom() const { return hasRoomWithStatus(RoomScaleStatus::Big); }
    int getRoomIndexWithStatus(RoomScaleStatus status) const;
    Room* getRoomWithIndex(int house) const;
    Vec2 getRoomScale(int house) const;
    Room* getTeachRoom() const { return m_rooms.empty() ? nullptr : m_rooms.back(); }

    void sendMessageToRoom(MainUtilEvent event);
    MainUtilBackEvent doEventSelector(Node* sender, MainUtilEvent event);
    /// Zooms into the room, if that is possible now. Without an event, it does so even while touch is off.
    bool onRoomTouchAble(Node* room, KSTouchEvent* event);

    MainUiManager* doUIManager() const { return m_interface; }
    MainSendGiftManager* doSendGiftManager() const { return m_giftCar; }
    MainAnimationManager* doAnimationManager() const { return m_ambience; }
    MainBuildingManager* doMainBuildManager() const { return m_building; }

    /// Lets the gift car come, if it has anything to bring.
    void beginGame();
    /// Shows or hides the buttons that would distract from the tutorial.
    void visibleTeachUI(bool visible);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    bool init() override;
    void initRoom();
    bool initManager();
    template <class Manager>
    bool addManager(Manager*& member);
    void initToolbar();
    void showParentsButton(bool visible);
    void onBackKey();
    void onSnapshotBefore() override;
    void onSnapshotAfter() override;

    void setScaleLayerAnchor(const Room& room);
    void roomScaleBig(const Room& room);
    void roomScaleBigFinish();
    void roomScaleSmall();
    void roomScaleFinish();

    static inline bool s_levelsRecorded = false;
    static inline bool s_welcomed = false;

    KSLayer* m_scaleLayer = nullptr;
    KSSprite* m_parentsButton = nullptr;
    std::vector<Room*> m_rooms;
    MainUiManager* m_interface = nullptr;
    MainSendGiftManager* m_giftCar = nullptr;
    MainTeachManager* m_tutorial = nullptr;
    MainAnimationManager* m_ambience = nullptr;
    MainBuildingManager* m_building = nullptr;
    bool m_touchOn = false;
    bool m_roomTouchEnabled = true;
};

}  // namespace tavro
