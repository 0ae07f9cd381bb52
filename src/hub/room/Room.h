#pragma once

#include "hub/map/MainUtilEvent.h"
#include "hub/room/RoomUtil.h"
#include "toolkit/nodes/KSLayer.h"

#include <optional>

namespace tavro {

class DScrollItem;
class DScrollLayer;
class KSLayerJson;
class P032;
class PropInterface;
class RoomBgTextureManager;
class RoomGiftManager;
class RoomPropManager;
class RoomRoleManager;
class RoomScrollManager;
enum class GameNumber;

/// The inside of one house. On the map it shows a picture of itself and its pet. Zoomed in, it first prepares, by
/// opening a gift and bringing in the item bar, and is then the child's to decorate, until it is left for the map or a
/// game.
class Room final : public KSLayer {
public:
    using RoomScaleStatus = RoomUtil::RoomScaleStatus;
    using EventSelector = std::function<MainUtilBackEvent(Node*, MainUtilEvent)>;

    Room(int house, P032& scene) : m_house(house), m_scene(scene) {}
    /// Takes the place of the house's layer in the scene's layout. Null when the house cannot be built.
    static RefPtr<Room> create(int house, P032* scene);

    int getIndex() const { return m_house; }
    RoomScaleStatus getRoomScaleStatus() const { return m_status; }
    void setRoomScaleStatus(RoomScaleStatus status) { m_status = status; }
    void setRoomScaleStatus(bool big) { m_status = big ? RoomScaleStatus::Big : RoomScaleStatus::Small; }
    bool isBigRoom() const { return m_status == RoomScaleStatus::Big; }
    /// The screen that the room is being left for, unless that is the map.
    std::optional<GameNumber> getChooseGameIndex() const { return m_chosenGame; }
    void setChooseGameIndex(GameNumber game) { m_chosenGame = game; }

    // The scene

    P032* getInsPtr() const { return &m_scene; }
    P032* doIns() const { return &m_scene; }
    const EventSelector& getInsSelector() const { return m_toScene; }
    void setInsSelector(EventSelector selector) { m_toScene = std::move(selector); }
    MainUtilBackEvent sendMessageToIns(MainUtilEvent event);
    MainUtilBackEvent doEventSelector(Node* sender, MainUtilEvent event);

    /// The bottom left and the top right corner, in the scene's layout or else in the world.
    Vec2 getLBPos(bool inLayout) const { return toOuterSpace({}, inLayout); }
    Vec2 getRTPos(bool inLayout) const { return toOuterSpace(getContentSize().toVec2(), inLayout); }

    /// Every room hears of every zoom.
    void onScaleBigBegin(float duration);
    void onScaleBigEnd();
    void onScaleSmallBegin(float duration);
    void onScaleSmallEnd();

    // For the managers

    KSLayerJson* getJson() const;
    bool getTouchOn() const;
    KSLayer* getRoomLayer() const { return m_roomLayer; }
    KSLayer* getBgLayer() const { return m_bgLayer; }
    KSLayer* getPropLayer() const { return m_propLayer; }
    KSLayer* getPosLayer() const { return m_posLayer; }
    KSLayer* getTopLayer() const { return m_topLayer; }
    /// The point of the room nearest to the position.
    Vec2 clampToRoom(Vec2 position) const { return getSelfRectInNode().clamp(position); }
    /// Where a prop goes that is sent into the room.
    Vec2 getMiddle() const { return getSelfRectInNode().center(); }
    /// Puts a node of the room where the saves put it, as near as it can stand there whole inside the room.
    void placeInside(Node& node, Vec2 saved) const;
    /// The scene's interface, its level button, and where the hearts land: the pet's head on that, or the button.
    Node* getUILayer() const;
    Node* getLvLayer() const;
    Node* getHeartsTarget() const;

    /// The house picture, or else the item bar.
    void setTextureVisible(bool visible);
    void setScrollLayerPtr(DScrollLayer* bar) { m_bar = bar; }
    void prepareScrollReadyCall(const DScrollLayer* bar);

    // Touch hooks. Those for moves place the node themselves.

    bool onScorllItemTouchAble(Node* node, KSTouchEvent* event);
    bool onScrollItemWillMoveTo(Node* node, KSTouchEvent* event);
    void onScrollItemTouchEnd(Node* node, KSTouchEvent* event);
    bool onPropTouchAble(Node* node, KSTouchEvent* event);
    bool onPropWillMoveTo(Node* node, KSTouchEvent* event);
    void onPropTouchEnd(Node* node, KSTouchEvent* event);
    bool onRoleTouchAble(Node* node, KSTouchEvent* event);
    bool onRoleWillMoveTo(Node* node, KSTouchEvent* event);
    void onRoleTouchEnd(Node* node, KSTouchEvent* event);

private:
    enum class Phase { Closed, Preparing, Ready, Leaving };
    enum class Floor { Open, Solid };

    bool initAllLayer();
    bool initManager();
    template <class Manager>
    bool addManager(Manager*& member);
    Vec2 toOuterSpace(Vec2 point, bool inLayout) const;
    void beforeMakeHouseTextureCall();
    void afterMakeHouseTextureCall();

    /// The wallpaper past the room's sides fills a wide screen. The clip lets so much of it show on each side.
    void setSideMargin(float margin);
    /// How far the screen reaches past the room's sides once the room fills it, in the room's own units.
    float getSidesOnScreen() const;
    /// While the room zooms, the sides grow with it, from none on the map to what the screen shows of them once the
    /// room fills it; so the house around the room gives way to them smoothly.
    void startRevealingSides();
    void revealSides(float seconds);
    void stopRevealingSides();

    // Preparing. The room is ready when both the bar and the stars are.

    void prepRoom();
    void resetPrepStatus() { m_scrollReady = m_starsReady = false; }
    void prepScrollFinish() { m_scrollReady = true; }
    void prepStarFinish() { m_starsReady = true; }
    void scrollMoveInScreenFinishCall();
    void addNewGiftItemFinishCall();
    void starDropFinishCall();
    void prepareRoomFinish();
    void onGiftBoxComplete(int track);
    /// False when the gift's item cannot be made.
    bool openGiftWithNewItem();
    void prepareGiftItemReadyCall();
    void registerTouches();
    void doInScrollPropDragEnd(PropInterface* prop);

    void prepareLeaveRoom();
    void updateLeaveRoom(float seconds);
    void leaveRoom();

    void doScrollItemClicked(DScrollItem& item);
    void doScrollItemDragEnd(DScrollItem& item);
    void doPaperAndPropClickedEnd(DScrollItem& item);
    void doGameItemClicked(const DScrollItem& item);
    void placeItem(DScrollItem& item);
    void doPaperItemDragEnd(DScrollItem& item);
    void doPropItemDragEnd(DScrollItem& item);
    void delayResumeScroll(float wait);
    void doNormalPropDragEnd(PropInterface& prop);
    void doBackToBeginPosPropDragEnd(PropInterface& prop);
    bool isOverInterface(const KSTouchEvent& event) const;
    /// Puts the node under the finger, as far as the walls and the ceiling allow.
    void dragInside(Node& node, const KSTouchEvent& event, Vec2 grip, Floor floor) const;
    /// Between the walls and under the ceiling; above the floor too when it is solid.
    void keepInside(Node& node, Floor floor) const;

    int m_house;
    P032& m_scene;
    EventSelector m_toScene;

    KSLayer* m_roomLayer = nullptr;
    KSLayer* m_bgLayer = nullptr;
    KSLayer* m_propLayer = nullptr;
    KSLayer* m_posLayer = nullptr;
    KSLayer* m_topLayer = nullptr;
    DScrollLayer* m_bar = nullptr;

    RoomGiftManager* m_gift = nullptr;
    RoomScrollManager* m_barHolder = nullptr;
    RoomBgTextureManager* m_picture = nullptr;
    RoomPropManager* m_props = nullptr;
    RoomRoleManager* m_pet = nullptr;

    RoomScaleStatus m_status = RoomScaleStatus::Small;
    Phase m_phase = Phase::Closed;
    bool m_scrollReady = false;
    bool m_starsReady = false;
    bool m_giftOpened = false;
    std::optional<GameNumber> m_chosenGame;
};

}  // namespace tavro
