/*
 * Builds the item bar on a shelf and moves the two as one, since the bar is the shelf's child.
 * newBar comes first: it sets m_shelf and m_bar, which deleteBarPtr clears together, and the
 * sliding methods use them without a test. The shelf's saved position is its place on screen, to
 * which moveInScreen and addNewGiftItem return it. For leaving, prepMoveOutScreen resets m_exit
 * and autoMoveOutScreen carries it from NotStarted through Sliding to Done.
 */
#include "hub/room/RoomScrollManager.h"

#include "data/Umeng.h"
#include "data/progress/DataManager.h"
#include "engine/actions/Actions.h"
#include "helpers/QMNode.h"
#include "hub/itembar/DScrollDragManager.h"
#include "hub/itembar/DScrollLayer.h"
#include "hub/room/Room.h"
#include "services/Common.h"

namespace tavro {

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float NewItemScale = 0.2f;

}  // namespace

void RoomScrollManager::newBar()
{
    deleteBarPtr();
    Room* room = doIns();

    const auto shelf = KSSprite::create();
    shelf->initWithFile("game/P032_main/scrollBar.png");
    // The shelf is wider than the room, by the margin on each side.
    shelf->setPosition({room->getRoomLayer()->getContentSize().width / 2, shelf->getContentSize().height / 2});
    room->getRoomLayer()->addChild(shelf, getRoomUtil()->getScrollLayerInitZoder());
    // Must be saved before moveOutSideScreen shifts the shelf, or there would be no way back to
    // the shown place.
    shelf->saveCurrentProperties();
    m_shelf = shelf;

    const auto bar = DScrollLayer::create(getHouseIndex());
    shelf->addChild(bar);
    // Needs the parent to be set already, as a world position is converted through it.
    bar->setPositionWorld(Common::getVisibleOrigin());
    bar->saveCurrentProperties();
    m_bar = bar;

    bar->setTouchAbleSelector(std::bind_front(&Room::onScorllItemTouchAble, room));
    bar->setWillMoveToSelector(std::bind_front(&Room::onScrollItemWillMoveTo, room));
    bar->setTouchEndSelector(std::bind_front(&Room::onScrollItemTouchEnd, room));
    bar->setPrepareReadySelector(std::bind_front(&Room::prepareScrollReadyCall, room));
    room->setScrollLayerPtr(bar);
}

void RoomScrollManager::prepRoll()
{
    m_bar->prepRoll();
}

void RoomScrollManager::moveOutSideScreen()
{
    QMNode::pos_offset(m_shelf, -DScrollLayer::Height, false);
    m_shelf->setZOrder(getRoomUtil()->getScrollLayerZoder());
}

void RoomScrollManager::moveInScreen()
{
    m_shelf->stopAllActions();
    // The callback is copied into the sequence here, so it has to be set before this call.
    m_shelf->runAction(sequence(moveTo(SlideSeconds, m_shelf->getSavedPosition()),
                                call([this] { m_bar->prepRollBack(); }), call(m_onMovedIn)));
}

bool RoomScrollManager::addNewGiftItem(Vec2 from)
{
    const int house = getHouseIndex();
    const int number = GiftData::getInstance()->getGiftIndex(house);
    const auto type = DScrollUtil::typeNumberToItemType(GiftData::getInstance()->getGiftType(house));
    const auto item = DScrollItem::create(type, house, number, false);
    // Tested before the bar, the shelf or the saved gift is touched, which is what lets a failure
    // change nothing.
    if (!item)
        return false;

    Node* layer = doIns()->getTopLayer();
    layer->addChild(item);
    item->setPositionWorld(from);
    // Asked for while the shelf is still in its shown place; after moveOutSideScreen the item
    // would aim below the screen.
    const Vec2 target = layer->toNodeSpace(m_bar->addGiftItem(type, number));

    moveOutSideScreen();
    if (m_onGiftItemReady)
        m_onGiftItemReady();
    DataManager::openOneHouseGift(house);

    // The bar and the item arrive together.
    const float seconds = getRoomUtil()->getGiftItemDropToBarTime();
    m_shelf->stopAllActions();
    // Rises in the item's own flight time instead of through moveInScreen, so the moved-in
    // callback is not called on this path.
    m_shelf->restoreSavedPosition(seconds);
    item->setScale(NewItemScale);
    // removeSelf comes last, so the bar's own item is visible before the flying one disappears.
    item->runAction(sequence(spawn(moveTo(seconds, target), scaleTo(seconds, 1)),
                             call([this] { addNewGiftItemFinish(); }), removeSelf()));

    Umeng::sendDecoNumber(house, DataManager::getPaperPlusPropNumber(house));
    return true;
}

void RoomScrollManager::addNewGiftItemFinish()
{
    m_bar->setItemVisible(true);
    if (m_onGiftItemLanded)
        m_onGiftItemLanded();
}

void RoomScrollManager::setScrollBarVisible(bool visible)
{
    if (m_shelf)
        m_shelf->setVisible(visible);
}

bool RoomScrollManager::autoMoveOutScreen()
{
    // Without a bar there is nothing to wait for.
    if (!m_bar || m_exit == Exit::Done)
        return true;
    // A dragged item delays the start: the call changes nothing, and a later one tries again.
    if (m_exit == Exit::Sliding || m_bar->doDragManager()->hasControlOne())
        return false;

    m_exit = Exit::Sliding;
    m_bar->pauseScroll();
    const auto finish = [this] {
        m_exit = Exit::Done;
        m_shelf->setZOrder(getRoomUtil()->getScrollLayerInitZoder());
    };
    // Ends a slide inwards that is still running, which would otherwise work against this one.
    m_shelf->stopAllActions();
    m_shelf->runAction(sequence(moveBy(SlideSeconds, {0, -DScrollLayer::Height}), call(finish), hide()));
    return false;
}

void RoomScrollManager::deleteBarPtr()
{
    if (!m_shelf)
        return;

    // The bar goes with the shelf as its child, so both pointers and the room's own are cleared
    // here.
    std::exchange(m_shelf, nullptr)->removeFromParent();
    m_bar = nullptr;
    doIns()->setScrollLayerPtr(nullptr);
}

void RoomScrollManager::beforeMakeHouseTexture()
{
    // Remembers the present state instead of assuming a visible shelf, so one that was hidden
    // before the picture stays hidden after it.
    if (m_shelf)
        m_shelf->saveCurrentVisible();
    setScrollBarVisible(false);
}

void RoomScrollManager::afterMakeHouseTexture()
{
    if (m_shelf)
        m_shelf->restoreSavedVisible();
}

}  // namespace tavro
