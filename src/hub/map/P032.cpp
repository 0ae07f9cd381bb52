/*
 * Builds the map and runs the zoom into a room and back. init makes the rooms, then the managers,
 * then the toolbar. A touch accepted by onRoomTouchAble starts roomScaleBig; the room then reports
 * through doEventSelector, until RoomPrepScaleSmallReady starts roomScaleSmall. m_touchOn and
 * m_roomTouchEnabled gate the input: both go off when a zoom in starts, and the two finish methods
 * turn them on again. The scale status of the rooms tells which one is open, and onRoomTouchAble
 * refuses a second.
 */
#include "hub/map/P032.h"

#include "app/PLoader.h"
#include "engine/actions/Actions.h"
#include "framework/menus/TRPopupMenu.h"
#include "hub/building/MainBuildingManager.h"
#include "hub/dressup/DressLayer.h"
#include "hub/map/MainAnimationManager.h"
#include "hub/map/MainSendGiftManager.h"
#include "hub/map/MainTeachManager.h"
#include "hub/map/MainUiManager.h"
#include "hub/map/P032Sound.h"
#include "hub/room/GiftBox.h"
#include "hub/room/Room.h"
#include "hub/room/RoomBgTextureManager.h"
#include "pet/Role.h"
#include "pet/RoleSound.h"
#include "toolkit/bridge/PlatformAction.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <algorithm>
#include <array>

namespace tavro {

namespace {

const PLoader loader(GameNumber::MainMap, P032::createSceneNode, P032::asyncLoadSceneResource);

constexpr const char* LayoutFile = "game/json/P032_main.json";

constexpr std::array StoresWithoutParentsPage{"China_Telecom", "ALI", "WANDOUJIA"};
constexpr int ParentsButtonZOrder = 5000;
constexpr float ParentsButtonMargin = 20;

}  // namespace

void P032::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
    for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house) {
        const std::string pet = RoleUtil::getRoleSkeletonName(house);
        KSSkeletonDataCache::getInstance()->addSkeletonDataAsync(pet + ".json", pet + ".atlas");
        // The rooms draw their pictures while the map is built, and find what they need decoded by then.
        RoomBgTextureManager::preloadPicture(house);
        Role::preloadFirstLook(house);
    }
    MainBuildingManager::preloadPieces();
    GiftBox::preload();
}

void P032::globalInit()
{
    DressLayer::globalInit();
}

bool P032::init()
{
    // The layout has to exist first, since the rooms and managers look up their nodes in it.
    if (!PBase::init() || !initSceneJson(LayoutFile))
        return false;

    initRoom();
    if (!initManager())
        return false;

    initToolbar();
    addChild(TRToolbar::createBackKey([this] { onBackKey(); }));
    // The flag is static, so this happens for the first map that gets this far and not on each
    // return to it.
    if (!std::exchange(s_levelsRecorded, true))
        globalInit();
    // Needs the toolbar and m_interface, so it comes after both. The flag is set when a room is
    // first opened.
    if (!MainTeachManager::getIsTeach())
        visibleTeachUI(false);
    return true;
}

void P032::initRoom()
{
    m_scaleLayer = getSceneJson()->getSubLayer("scaleLayer");
    for (int house = GameUtil::HouseMin; m_scaleLayer && house <= GameUtil::HouseMax; ++house) {
        const auto room = Room::create(house, this);
        // A room that cannot be created is skipped, and the later ones move up a place in m_rooms.
        // A position in the vector is therefore no house number; getRoomWithIndex finds a room by
        // its house.
        if (!room)
            continue;

        m_rooms.push_back(room);
        room->noClickMoveEffect()->setTouchSwallowsTouches(false);
        room->setMoveAble(true);
        // These two are the ways back from a room to the map: the first decides on a touch, the
        // second receives the room's events.
        room->setOnTouchAble(std::bind_front(&P032::onRoomTouchAble, this));
        room->setInsSelector(std::bind_front(&P032::doEventSelector, this));
    }
}

/// A manager draws into the layout, never into itself.
template <class Manager>
bool P032::addManager(Manager*& member)
{
    const auto manager = Manager::create(this);
    member = manager;
    addChild(manager);
    if (manager)
        manager->setVisible(false);
    return member != nullptr;
}

bool P032::initManager()
{
    // The chain stops at the first manager that fails. The members after it stay null, and init
    // gives up.
    return addManager(m_interface) && addManager(m_giftCar) && addManager(m_tutorial) && addManager(m_ambience) &&
           addManager(m_building);
}

void P032::initToolbar()
{
    if (std::ranges::count(StoresWithoutParentsPage, KSUtils::getPlatformStoreName()) > 0)
        return;
    const auto button = KSSprite::create("button/forParents.png");
    if (!button)
        return;

    m_parentsButton = button;
    getSceneJson()->addChild(button, ParentsButtonZOrder);
    // Bottom left corner, half the button and the margin: with the origin at (0, 0), a button of
    // 100 by 60 is put at (70, 50).
    button->setPositionWorld(getVisibleRect().origin() + button->getContentSize().center() +
                             Vec2(ParentsButtonMargin, ParentsButtonMargin));
    button->setOnClick([](Node* node, KSTouchEvent*) {
        P032Sound::cue(UtilSoundKey::m_button);
        if (node->isVisible())
            KSUtils::showForParentDialog(Common::getSetting("THIS_APP_ID"), Common::getSetting("PARENTS_PAGE_URL"));
    });
}

void P032::showParentsButton(bool visible)
{
    // Null in the stores listed above, or when the picture could not be loaded.
    if (!m_parentsButton)
        return;

    m_parentsButton->setVisible(visible);
    m_parentsButton->setEnabled(visible, true);
}

void P032::visibleTeachUI(bool visible)
{
    showParentsButton(visible);
    getPopupMenu()->setVisible(visible);
    m_interface->visibleBuildLvButton(visible);
}

void P032::onEnterTransitionFinished()
{
    PBase::onEnterTransitionFinished();
    // m_touchOn is false in a new map, and beginGame turns it on when no gift car comes. When the
    // tutorial begins, that step is left out here.
    if (!m_tutorial->beginTeach())
        beginGame();

    P032Sound* sound = P032Sound::getInstance();
    // Opened before the first sound below is played; onExit closes it again.
    sound->setOpen(true);
    RoleSound::releaseMainControl();
    sendMessageToRoom(MainUtilEvent::OnEnterFinishOpenSound);
    sound->playSpark();
    sound->playEnvironmentalAudio(true);
    if (!std::exchange(s_welcomed, true))
        P032Sound::cue(P032Sound::Welcome);
}

void P032::onExit()
{
    P032Sound::getInstance()->setOpen(false);
    PBase::onExit();
}

void P032::beginGame()
{
    if (!m_giftCar->sendGift())
        setTouchOn(true);
}

void P032::onBackKey()
{
    // During either zoom a room already or still counts as Big while room touch is off. The key
    // then does nothing, and in particular does not leave the app.
    if (!hasBigRoom())
        KSUtils::callaction_void(PlatformAction::Exit);
    else if (m_roomTouchEnabled)
        sendMessageToRoom(MainUtilEvent::UIBackButtonClicked);
}

void P032::onSnapshotBefore()
{
    PBase::onSnapshotBefore();
    showParentsButton(false);
    sendMessageToRoom(MainUtilEvent::OnSnapshotBefore);
}

void P032::onSnapshotAfter()
{
    PBase::onSnapshotAfter();
    // Worked out from the rooms, not from a saved value: with a room open the button stays hidden.
    showParentsButton(!hasBigRoom());
    sendMessageToRoom(MainUtilEvent::OnSnapshotAfter);
}

Room* P032::getRoomWithStatus(RoomScaleStatus status) const
{
    // Takes the first match in the order of the houses. That matters for Small, which several
    // rooms can have at once.
    const auto found = std::ranges::find(m_rooms, status, &Room::getRoomScaleStatus);
    return found == m_rooms.end() ? nullptr : *found;
}

int P032::getRoomIndexWithStatus(RoomScaleStatus status) const
{
    const Room* room = getRoomWithStatus(status);
    return room ? room->getIndex() : 0;
}

Room* P032::getRoomWithIndex(int house) const
{
    const auto found = std::ranges::find(m_rooms, house, &Room::getIndex);
    return found == m_rooms.end() ? nullptr : *found;
}

Vec2 P032::getRoomScale(int house) const
{
    const Room* room = getRoomWithIndex(house);
    return room ? Vec2(room->getScaleX(), room->getScaleY()) : Vec2(1, 1);
}

void P032::sendMessageToRoom(MainUtilEvent event)
{
    for (Room* room : m_rooms)
        room->doEventSelector(this, event);
}

MainUtilBackEvent P032::doEventSelector(Node* /*sender*/, MainUtilEvent event)
{
    switch (event) {
    case MainUtilEvent::BigRoomPrepReady:
        m_interface->showRoomUI();
        break;
    case MainUtilEvent::AddOneLevelNumber:
        m_interface->addNumberCounts(1);
        break;
    case MainUtilEvent::RoomClearFinish:
        return m_interface->lvIncreaseFinish() ? MainUtilBackEvent::Done : MainUtilBackEvent::Wait;
    case MainUtilEvent::RoomPrepScaleSmallReady:
        m_interface->prepRoomScaleSmall();
        roomScaleSmall();
        break;
    case MainUtilEvent::OnEnterRoomGameCloseSound:
        // Clears the interface as before a zoom out but starts none, so the map leaves the room's
        // status at Big.
        m_interface->prepRoomScaleSmall();
        sendMessageToRoom(event);
        break;
    default:
        break;
    }
    return MainUtilBackEvent::Done;
}

bool P032::onRoomTouchAble(Node* node, KSTouchEvent* event)
{
    auto* room = dynamic_cast<Room*>(node);
    // A null event skips the m_touchOn test only; the others still hold. doTouchRoomCloseWindow
    // stands last because it may act: it is asked only when the room could otherwise open, and if
    // it answers true the touch is spent on that.
    if (!room || (event && !m_touchOn) || !m_roomTouchEnabled || hasBigRoom() || m_building->doTouchRoomCloseWindow())
        return false;

    P032Sound::cue(UtilSoundKey::m_common001);
    if (!MainTeachManager::getIsTeach())
        MainTeachManager::setIsTeach(true);

    setTouchOn(false);
    disableRoomTouch();
    hidePopMenu(false);
    showParentsButton(false);

    // Set before the zoom, so that hasBigRoom already holds while it runs.
    room->setRoomScaleStatus(RoomScaleStatus::Big);
    // Scaling turns about the anchor, so this has to come before the zoom starts.
    setScaleLayerAnchor(*room);
    roomScaleBig(*room);
    // The answer is false after a successful start as well, so it does not tell a caller whether
    // the zoom began.
    return false;
}

/// The anchor goes to the one point that stays in place while the room grows to fill the layer.
void P032::setScaleLayerAnchor(const Room& room)
{
    // The room's corner must travel to 0 while the layer grows. Take a layer 1000 wide and a room
    // 200 wide at 300: spare is 800 and the anchor 300 / 800 = 0.375, which is the point 375. At
    // scale 5 the left edge lands on 375 - 75 * 5 = 0 and the right edge on 375 + 125 * 5 = 1000.
    // The room must be smaller than the layer on both axes, or spare is zero.
    const Vec2 corner = room.getLBPos(true);
    const Vec2 spare = m_scaleLayer->getContentSize().toVec2() - (room.getRTPos(true) - corner);
    KSUtils::setNodeAnchorPoint(m_scaleLayer, {corner.x / spare.x, corner.y / spare.y});
}

void P032::roomScaleBig(const Room& room)
{
    const float seconds = getP032Util()->zoomSeconds;
    for (Room* each : m_rooms)
        each->onScaleBigBegin(seconds);

    const Size whole = m_scaleLayer->getContentSize();
    // Brought into the layer's own space, to be comparable with its content size. The axes scale
    // apart: a room of 200 by 200 in a layer of 1000 by 800 gives 5 and 4.
    const Rect part = m_scaleLayer->getWorldToNode().apply(room.getSelfRectInWorld());
    m_scaleLayer->runAction(
        sequence(easeSineOut(scaleTo(seconds, whole.width / part.width, whole.height / part.height)),
                 call([this] { roomScaleBigFinish(); })));

    // runAction returns at once, so these calls happen as the zoom starts, not when it ends.
    KSUtils::hideAds();
    m_ambience->enterRoomOpenBackGroundMusic();
    m_interface->doRoomScaleBigBegin();
}

void P032::roomScaleBigFinish()
{
    setTouchOn(true);
    enableRoomTouch();
    for (Room* room : m_rooms)
        room->onScaleBigEnd();
    // Turned off only when the zoom in is over, and on as soon as the zoom out begins, so it is on
    // throughout both.
    m_building->scaleVisibleNode(false);
}

void P032::roomScaleSmall()
{
    const float seconds = getP032Util()->zoomSeconds;
    disableRoomTouch();
    for (Room* room : m_rooms)
        room->onScaleSmallBegin(seconds);

    // A zoom in that is still running would pull the other way, and its roomScaleBigFinish would
    // turn touch on again in the middle of this zoom.
    m_scaleLayer->stopAllActions();
    // The anchor from the zoom in is kept, so the room shrinks back to the place it came from.
    m_scaleLayer->runAction(sequence(easeSineOut(scaleTo(seconds, 1)), call([this] { roomScaleFinish(); })));
    m_building->scaleVisibleNode(true);
}

void P032::roomScaleFinish()
{
    for (Room* room : m_rooms) {
        // Only now does hasBigRoom turn false, which lets the next touch open a room.
        room->setRoomScaleStatus(RoomScaleStatus::Small);
        room->onScaleSmallEnd();
    }
    enableRoomTouch();
    setTouchOn(true);
    Common::showAds();
    showPopMenu();
    showParentsButton(true);
    m_interface->doRoomScaleSmallEnd();
}

}  // namespace tavro
