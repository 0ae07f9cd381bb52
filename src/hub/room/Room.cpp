// How a room is built, prepared and left.

#include "hub/room/Room.h"

#include "app/Loading.h"
#include "data/progress/DataManager.h"
#include "engine/scene/View.h"
#include "framework/dialogs/TRPlayerSurvey.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "hub/itembar/DScrollDragManager.h"
#include "hub/itembar/DScrollLayer.h"
#include "hub/map/MainAnimationManager.h"
#include "hub/map/MainUiManager.h"
#include "hub/map/P032.h"
#include "hub/room/RoomBgTextureManager.h"
#include "hub/room/RoomGiftManager.h"
#include "hub/room/RoomPropManager.h"
#include "hub/room/RoomRoleManager.h"
#include "hub/room/RoomScrollManager.h"
#include "pet/RoleSound.h"
#include "services/Common.h"

namespace tavro {

RefPtr<Room> Room::create(int house, P032* scene)
{
    if (!scene || !GameUtil::isUsefulHouseNumber(house))
        return nullptr;

    auto room = makeRef<Room>(house, *scene);
    if (room->initAllLayer() && room->initManager())
        return room;

    room->removeFromParent();
    return nullptr;
}

bool Room::initAllLayer()
{
    m_roomLayer = getJson()->getSubLayer(formatText("roomLayer_%02d", m_house));
    m_bgLayer = QMGet::need<KSLayer>("bgLayer", m_roomLayer);
    m_propLayer = QMGet::need<KSLayer>("propLayer", m_roomLayer);
    m_posLayer = QMGet::need<KSLayer>("posLayer", m_roomLayer);
    auto* extraItems = QMGet::need<KSLayer>("ex_items", m_roomLayer);
    if (!m_bgLayer || !m_propLayer || !m_posLayer || !extraItems)
        return false;

    setName(formatText("room_%02d", m_house));
    QMNode::clone_normal_attribute(m_roomLayer, this);
    setAnchorIgnored(m_roomLayer->isAnchorIgnored());
    // The clip takes in the drawn margin, so that a wide screen sees the room to its edges. Props keep to the room
    // itself, and so does its picture.
    setSideMargin(BackdropMargin);
    setCustomizeTouchRect(getSelfRectInNode(), true);
    m_roomLayer->getParent()->addChild(this);

    addChild(m_roomLayer, 1);
    m_roomLayer->setScale(1);
    m_roomLayer->setPosition(getContentSize().center());

    const RoomUtil* util = RoomUtil::getInstance();
    m_bgLayer->setZOrder(util->getBGLayerZoder());
    m_propLayer->setZOrder(util->getPropLayerZoder());
    m_posLayer->setZOrder(util->getPositionLayerZoder());
    extraItems->setZOrder(util->getStoreLayerZoder());

    const auto topLayer = KSLayer::create();
    m_topLayer = topLayer;
    m_roomLayer->addChild(topLayer, util->getTopLayerZoder());
    return true;
}

template <class Manager>
bool Room::addManager(Manager*& member)
{
    const auto manager = Manager::create(this);
    if (!manager)
        return false;

    member = manager;
    manager->setVisible(false);
    addChild(manager);
    return true;
}

bool Room::initManager()
{
    if (!addManager(m_gift) || !addManager(m_barHolder) || !addManager(m_picture) || !addManager(m_props) ||
        !addManager(m_pet))
        return false;

    m_gift->setGiftCompeleteSelector([this](int track, int) { onGiftBoxComplete(track); });
    m_gift->setDropFinishSelector([this] { starDropFinishCall(); });
    m_barHolder->setMoveInScreenSelector([this] { scrollMoveInScreenFinishCall(); });
    m_barHolder->setPrepGiftItemReadySelector([this] { prepareGiftItemReadyCall(); });
    m_barHolder->setAddGiftItemFinishSelector([this] { addNewGiftItemFinishCall(); });
    m_picture->setBeforeMakeSelector([this] { beforeMakeHouseTextureCall(); });
    m_picture->setAfterMakeSelector([this] { afterMakeHouseTextureCall(); });
    setTextureVisible(true);
    return true;
}

KSLayerJson* Room::getJson() const
{
    return m_scene.getSceneJson();
}

bool Room::getTouchOn() const
{
    return m_scene.getTouchOn();
}

Node* Room::getUILayer() const
{
    return m_scene.doUIManager()->getUILayer();
}

Node* Room::getLvLayer() const
{
    return m_scene.doUIManager()->getLvLayer();
}

Node* Room::getHeartsTarget() const
{
    return m_scene.doUIManager()->getHeartsTarget();
}

Vec2 Room::toOuterSpace(Vec2 point, bool inLayout) const
{
    return inLayout ? getJson()->toNodeSpace(toWorldSpace(point)) : toWorldSpace(point);
}

void Room::setTextureVisible(bool visible)
{
    m_picture->setTextureVisible(visible);
    m_barHolder->setScrollBarVisible(!visible);
    // The picture covers both, so drawing them would be wasted.
    m_bgLayer->setVisible(!visible);
    m_propLayer->setVisible(!visible);
}

void Room::setSideMargin(float margin)
{
    setClipArea({{-margin, 0}, Size(getContentSize().width + 2 * margin, getContentSize().height)}, false);
}

float Room::getSidesOnScreen() const
{
    // Once the room fills the layer, the layer's width is the room's, in the space around the layer.
    const Node* layer = getParent();
    const Node* outside = layer->getParent();
    const Rect visible = View::instance().getVisibleRect();
    const float seen = outside->toNodeSpace({visible.right(), 0}).x - outside->toNodeSpace({visible.left(), 0}).x;
    const float filled = layer->getContentSize().width;
    return std::clamp((seen - filled) / 2 * getContentSize().width / filled, 0.0f, BackdropMargin);
}

void Room::startRevealingSides()
{
    revealSides(0);
    schedule(&Room::revealSides);
}

void Room::revealSides(float /*seconds*/)
{
    // The layer zooms between its own scale of 1, on the map, and the one at which the room fills it.
    const Node* layer = getParent();
    const float filling = layer->getContentSize().width / (getContentSize().width * getScaleX());
    const float progress = filling > 1 ? std::clamp((layer->getScaleX() - 1) / (filling - 1), 0.0f, 1.0f) : 1;
    setSideMargin(getSidesOnScreen() * progress);
}

void Room::stopRevealingSides()
{
    unschedule(&Room::revealSides);
    setSideMargin(BackdropMargin);
}

void Room::beforeMakeHouseTextureCall()
{
    m_gift->beforeMakeHouseTexture();
    m_barHolder->beforeMakeHouseTexture();
    m_picture->beforeMakeHouseTexture();
}

void Room::afterMakeHouseTextureCall()
{
    m_gift->afterMakeHouseTexture();
    m_barHolder->afterMakeHouseTexture();
    m_picture->afterMakeHouseTexture();
}

MainUtilBackEvent Room::sendMessageToIns(MainUtilEvent event)
{
    return m_toScene ? m_toScene(this, event) : MainUtilBackEvent::Done;
}

MainUtilBackEvent Room::doEventSelector(Node* /*sender*/, MainUtilEvent event)
{
    switch (event) {
    case MainUtilEvent::UILayerShowFinish:
        if (m_phase == Phase::Ready)
            registerTouches();
        break;
    case MainUtilEvent::UIBackButtonClicked:
        // Leaving while the room prepares would lose the gift's hearts, and its item would find no bar.
        if (m_phase == Phase::Ready)
            prepareLeaveRoom();
        break;
    case MainUtilEvent::UILvButtonClicked:
        if (m_phase == Phase::Ready || m_phase == Phase::Leaving) {
            m_chosenGame = GameNumber::DressUp;
            prepareLeaveRoom();
        }
        break;
    case MainUtilEvent::CarGiftMoveToHouseFinish:
        m_gift->doCarGiftMoveIn();
        break;
    case MainUtilEvent::OnEnterFinishOpenSound:
        m_pet->openSound();
        break;
    case MainUtilEvent::OnEnterRoomGameCloseSound:
        m_pet->closeSound();
        break;
    case MainUtilEvent::OnSnapshotBefore:
    case MainUtilEvent::OnSnapshotAfter:
        setClipEnabled(event == MainUtilEvent::OnSnapshotAfter);
        break;
    default:
        break;
    }
    return MainUtilBackEvent::Done;
}

void Room::onScaleBigBegin(float duration)
{
    m_gift->onScaleBigBegin(duration);
    if (!isBigRoom())
        return;

    m_pet->onScaleBigBegin(duration);
    // The picture covers the wall until the room is ready, and the wallpaper comes in time for that moment. Past its
    // sides, a wide screen shows the wallpaper while the room zooms.
    m_picture->loadPaper(true);
    if (getSidesOnScreen() > 0) {
        m_bgLayer->setVisible(true);
        startRevealingSides();
    }
}

void Room::onScaleBigEnd()
{
    if (!isBigRoom())
        return;

    GameUtil::getInstance()->setGamePersonTag(m_house);
    stopRevealingSides();
    prepRoom();
    RoleSound::setMainControl(m_house);
}

void Room::onScaleSmallBegin(float duration)
{
    if (!isBigRoom())
        return;

    m_pet->onScaleSmallBegin(duration);
    if (m_bgLayer->isVisible())
        startRevealingSides();
}

void Room::onScaleSmallEnd()
{
    if (!m_bgLayer->isVisible())
        return;

    stopRevealingSides();
    m_bgLayer->setVisible(false);
    m_picture->takeDownPaper();
}

void Room::prepRoom()
{
    m_phase = Phase::Preparing;
    resetPrepStatus();
    // The picture holds the design's part only; the wall behind it fills a wide screen while the room prepares. One
    // that is still loading would show bare there, and when the picture goes.
    m_picture->loadPaper();
    m_bgLayer->setVisible(true);
    m_barHolder->newBar();
    m_props->loadProp();

    m_giftOpened = m_gift->isUsefulGift();
    if (m_giftOpened) {
        m_gift->open();
        return;
    }
    prepStarFinish();
    m_barHolder->prepRoll();
}

void Room::onGiftBoxComplete(int track)
{
    if (m_gift->getSkeletonAnimationName(track) != "aniOpen")
        return;

    if (m_gift->isGiftHasNewPropOrPaper()) {
        // A gift whose item cannot be made stays unopened, and the room prepares as if there were none.
        m_giftOpened = openGiftWithNewItem();
        if (m_giftOpened)
            return;
    }
    m_barHolder->prepRoll();
}

bool Room::openGiftWithNewItem()
{
    m_gift->openFinish();
    return m_barHolder->addNewGiftItem(m_gift->getGiftWPos());
}

void Room::prepareGiftItemReadyCall()
{
    m_gift->showGiftStar();
    setTextureVisible(false);
}

void Room::prepareScrollReadyCall(const DScrollLayer* bar)
{
    if (bar != m_bar)
        return;

    m_barHolder->moveOutSideScreen();
    setTextureVisible(false);
    if (m_giftOpened) {
        m_gift->showGiftStar();
        m_gift->openFinish();
        DataManager::openOneHouseGift(m_house);
    } else {
        prepStarFinish();
    }
    m_barHolder->moveInScreen();
}

void Room::scrollMoveInScreenFinishCall()
{
    prepScrollFinish();
    if (m_starsReady)
        prepareRoomFinish();
}

void Room::addNewGiftItemFinishCall()
{
    m_starsReady ? prepareRoomFinish() : prepScrollFinish();
}

void Room::starDropFinishCall()
{
    m_scrollReady ? prepareRoomFinish() : prepStarFinish();
}

void Room::prepareRoomFinish()
{
    m_phase = Phase::Ready;
    sendMessageToIns(MainUtilEvent::BigRoomPrepReady);
    if (m_giftOpened)
        TRPlayerSurvey::showAgeDialogKids([] { TRPlayerSurvey::showGenderDialog({}, nullptr, 0); }, nullptr, 0);
}

void Room::registerTouches()
{
    m_bar->doDragManager()->setPropMoveInSelector([this](PropInterface* prop) { doInScrollPropDragEnd(prop); });
    m_bar->registerScrollTouch();
    m_props->registerAllTouch();
    m_gift->registerTouch();
}

void Room::doInScrollPropDragEnd(PropInterface* prop)
{
    m_props->backToScrollBar(prop);
}

void Room::prepareLeaveRoom()
{
    if (std::exchange(m_phase, Phase::Leaving) == Phase::Leaving)
        return;

    m_scene.setTouchOn(false);
    resetPrepStatus();
    m_barHolder->prepMoveOutScreen();
    m_gift->autoGetStar();
    schedule(&Room::updateLeaveRoom);
}

void Room::updateLeaveRoom(float /*seconds*/)
{
    // Both do their work by being asked.
    const bool starsAreGone = m_gift->leaveRoomFinish();
    const bool barIsGone = m_barHolder->autoMoveOutScreen();
    if (starsAreGone && barIsGone && m_props->isAllPropInBeginPos() &&
        sendMessageToIns(MainUtilEvent::RoomClearFinish) == MainUtilBackEvent::Done)
        leaveRoom();
}

void Room::leaveRoom()
{
    unschedule(&Room::updateLeaveRoom);
    m_phase = Phase::Closed;
    m_giftOpened = false;

    m_picture->saveTexture();
    m_gift->clearAll();
    m_props->clearAll();
    m_barHolder->clearAll();
    setTextureVisible(true);
    // The picture stands for the wall again. Only a wide screen still shows the wall's sides, until the zoom out ends
    // or the next screen has faded in.
    const bool sidesSeen = getSidesOnScreen() > 0;
    m_picture->takeDownPaper(sidesSeen);
    m_bgLayer->setVisible(sidesSeen);
    RoleSound::releaseMainControl();

    if (!m_chosenGame) {
        sendMessageToIns(MainUtilEvent::RoomPrepScaleSmallReady);
        m_scene.doAnimationManager()->stopSoundBox();
        return;
    }

    sendMessageToIns(MainUtilEvent::OnEnterRoomGameCloseSound);
    // Dressing up is no mini-game, so no gift car is to follow it.
    if (!isMiniGame(*m_chosenGame))
        GameUtil::getInstance()->setLastGameIndex(0);
    Loading::gotoScene(*m_chosenGame);
}

}  // namespace tavro
