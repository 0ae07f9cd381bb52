// What a finger does in a room: with the bar's items, with the props and with the pet.

#include "data/progress/DataUtil.h"
#include "data/progress/PaperData.h"
#include "engine/actions/Actions.h"
#include "helpers/InteractiveAnimation.h"
#include "helpers/QMNode.h"
#include "hub/itembar/DScrollDragManager.h"
#include "hub/itembar/DScrollLayer.h"
#include "hub/map/MainAnimationManager.h"
#include "hub/map/MainUiManager.h"
#include "hub/map/P032.h"
#include "hub/map/P032Sound.h"
#include "hub/room/PropSkeleton.h"
#include "hub/room/Room.h"
#include "hub/room/RoomBgTextureManager.h"
#include "hub/room/RoomPropManager.h"
#include "hub/room/RoomRoleManager.h"
#include "pet/Role.h"

namespace tavro {

namespace {

constexpr float PressedItemScale = 0.95f;
constexpr float FlightToMiddleSeconds = 0.2f;
// Used when the bar's manager refuses to let a clicked item out, so the bar stays paused only
// briefly.
constexpr float PauseAfterRefusal = 0.05f;
constexpr float PauseAfterPlacing = 0.1f;
constexpr int ResumeScrollTag = 1;

// Earlier actions are stopped first, so a press and a quick release do not pull the scale two
// ways. This also ends any other action that runs on the item, a flight included.
void scaleItem(Node& item, float scale)
{
    item.stopAllActions();
    item.runAction(scaleTo(GameUtil::PickUpSeconds, scale));
}

// The item is out of play at once, but its removal waits 0.1 seconds. Placing is reached from the
// item's own touch handler or from the end of its flight, so the item must outlast both.
void discard(DScrollItem& item)
{
    item.setEnabled(false, true);
    item.setVisible(false);
    item.runActionDelayRemoveSelf(PauseAfterPlacing);
}

// The finger's offset from the node in world units: a finger at (120, 80) on a node at (100, 50)
// gives (20, 30). Subtracting it in dragInside keeps the node from jumping to the finger.
Vec2 getGrip(const Node& node, const KSTouchEvent& event)
{
    return event.touch.location - node.getWorldPosition();
}

}  // namespace

bool Room::isOverInterface(const KSTouchEvent& event) const
{
    return m_scene.doUIManager()->uiContainsPropTouchPoint(event.touch.location);
}

void Room::dragInside(Node& node, const KSTouchEvent& event, Vec2 grip, Floor floor) const
{
    node.setPosition(QMNode::touch_Pos(&node, &event.touch) - grip);
    keepInside(node, floor);
}

void Room::placeInside(Node& node, Vec2 saved) const
{
    // A save from elsewhere, or a damaged one, may put a node where the child could never find it, or not take it
    // whole. It comes in where it went out, as far as a drag of the pet would have let it go.
    node.setPosition(clampToRoom(saved));
    // This must follow setPosition, because keepInside measures the node where it stands.
    keepInside(node, Floor::Solid);
}

// Shifts the node by as much as its edges stick out of the room. In a room 1000 wide, a node from
// -30 to 170 moves by 30, and one from 900 to 1050 moves by -50. An open floor lets the node hang
// out below.
void Room::keepInside(Node& node, Floor floor) const
{
    const Vec2 low = toNodeSpace(QMNode::get_lim_world_pos(&node, false));
    const Vec2 excess = toNodeSpace(QMNode::get_lim_world_pos(&node, true)) - getContentSize().toVec2();
    // The left edge goes first: a node that sticks out on both sides is lined up with the left and
    // still overhangs on the right.
    const float dx = low.x < 0 ? -low.x : -std::max(excess.x, 0.0f);
    // The top goes before the floor, so a node too tall for the room is lined up with the top.
    const float dy = excess.y > 0 ? -excess.y : floor == Floor::Solid ? -std::min(low.y, 0.0f) : 0;
    QMNode::pos_offset(&node, dx, dy);
}

// The bar's items

bool Room::onScorllItemTouchAble(Node* node, KSTouchEvent* /*event*/)
{
    // Clones have their hooks from birth, even while the bar still waits behind the house picture.
    if (m_phase != Phase::Ready || !getTouchOn() || m_bar->isScrollPause() || m_bar->getControlTouch())
        return false;

    // While this is set, no other bar item and no prop accepts a touch. onScrollItemTouchEnd
    // clears it.
    m_bar->setControlTouch(true);
    scaleItem(*node, PressedItemScale);
    return true;
}

// Has two stages: until the item is out of the bar, it watches for a pull outwards; once the
// manager holds it as the drag item, it follows the finger.
bool Room::onScrollItemWillMoveTo(Node* node, KSTouchEvent* event)
{
    if (!m_bar)
        return false;

    auto& item = static_cast<DScrollItem&>(*node);
    DScrollDragManager* drags = m_bar->doDragManager();
    if (drags->getDragItemPtr() == &item) {
        // Over the buttons the item does not follow any further and its touch is ended for it.
        isOverInterface(*event) ? item.endThisTouch(event->touch)
                                : dragInside(item, *event, item.getDragDis(), Floor::Open);
    } else if (getTouchOn() && !m_bar->isScrollPause() && event->isDragOutUp(30, 50, 10) && drags->dragItemOut(item)) {
        // The bar must not go on scrolling under a dragged item. delayResumeScroll lets it go on
        // once the item has been placed.
        m_bar->pauseScroll();
        event->setIsClick(false);
        item.setZoder(false);
        // Measured now and not at the press, because the item may have moved with the bar in
        // between.
        item.setDragDis(getGrip(item, *event));
        P032Sound::cue(UtilSoundKey::m_common003);
    }
    return false;
}

void Room::onScrollItemTouchEnd(Node* node, KSTouchEvent* event)
{
    if (!m_bar)
        return;

    auto& item = static_cast<DScrollItem&>(*node);
    // A finger whose item was taken from it over the buttons would otherwise go on scrolling the bar.
    m_bar->endScrollTouch(event->touch);
    m_bar->setControlTouch(false);
    item.clearDragDis();
    // This has to come before the end of the drag or click below: a click may start the item's
    // flight, which stopping all actions would cut off.
    scaleItem(item, 1);

    // A dragged item is dealt with even if touch has been switched off meanwhile, while a click
    // then counts for nothing.
    if (m_bar->doDragManager()->getDragItemPtr() == &item)
        doScrollItemDragEnd(item);
    else if (event->isClick() && getTouchOn())
        doScrollItemClicked(item);
}

// When the manager answers true, it has settled the drag's end itself, and nothing is placed here.
void Room::doScrollItemDragEnd(DScrollItem& item)
{
    if (!m_bar->doDragManager()->dragItemEnd())
        placeItem(item);
}

// An item that can be dragged is a paper or a prop and goes into the room. One that cannot stands
// for a game and makes the room close.
void Room::doScrollItemClicked(DScrollItem& item)
{
    m_bar->pauseScroll();
    item.playGiftSkeletonJumpAnimaiton();
    P032Sound::cue(item.canDrag() ? UtilSoundKey::m_common002 : UtilSoundKey::m_common008);
    item.canDrag() ? doPaperAndPropClickedEnd(item) : doGameItemClicked(item);
}

// A click does what a drag would: the item leaves the bar, flies to the middle of the room and
// ends in placeItem.
void Room::doPaperAndPropClickedEnd(DScrollItem& item)
{
    if (!m_bar->doDragManager()->dragItemOut(item)) {
        delayResumeScroll(PauseAfterRefusal);
        return;
    }

    const Vec2 middle = QMNode::self_pos_to_other(this, &item, 0.5f, 0.5f, false);
    InteractiveAnimation::move(&item, TRAniTypeMove::Quick, middle, 0, FlightToMiddleSeconds, {}, 1, {},
                               [this, &item] { placeItem(item); });
}

// The bar, paused by the click, is not resumed here, since the room is about to be left.
void Room::doGameItemClicked(const DScrollItem& item)
{
    m_chosenGame = static_cast<GameNumber>(item.getItemIndex());
    GameUtil::getInstance()->setLastGameIndex(item.getItemIndex());
    prepareLeaveRoom();
}

// Drags and clicks meet here. The bar waits as long as a discarded item takes to go.
void Room::placeItem(DScrollItem& item)
{
    P032Sound::getInstance()->playDressRoom();
    item.isTypePaper() ? doPaperItemDragEnd(item) : doPropItemDragEnd(item);
    delayResumeScroll(PauseAfterPlacing);
}

void Room::doPaperItemDragEnd(DScrollItem& item)
{
    // The change must come before loadPaper, which is told no number and so depends on the stored
    // choice. The result is the paper that hung there before.
    const int takenDown = PaperData::getInstance()->changePaper(m_house, item.getItemIndex());
    m_picture->loadPaper();
    m_bar->doDragManager()->deleteDragItem(takenDown);
    // If a real paper came down, the item stays in use for it; otherwise there is nothing to give
    // back and the item goes.
    if (!DataUtil::isUsefulPaperNumber(takenDown))
        discard(item);
}

void Room::doPropItemDragEnd(DScrollItem& item)
{
    // The item's position is read first, while the manager still holds it and before it is hidden.
    m_props->addNewProp(item.getItemIndex(), QMNode::pos_to_other(&item, m_propLayer, true));
    m_bar->doDragManager()->deleteDragItem(0);
    discard(item);
}

// A new wait replaces a pending one, so a shorter, older wait cannot resume the bar too early. The
// action holds the bar and not the room, and so does not depend on m_bar when it fires.
void Room::delayResumeScroll(float wait)
{
    m_bar->stopActionByTag(ResumeScrollTag);
    m_bar->runAction(after(wait, [bar = m_bar] { bar->resumeScroll(); }), ResumeScrollTag);
}

// The props

bool Room::onPropTouchAble(Node* node, KSTouchEvent* event)
{
    if (!m_bar || !getTouchOn() || m_bar->getControlTouch())
        return false;

    PropInterface& prop = *PropInterface::of(node);
    m_bar->setControlTouch(true);
    // A prop that is caught while it runs back never arrives, and leaving must not wait for that.
    node->stopAllActions();
    prop.setRunBackToBeginPosAction(false);

    // While it is held, the prop is hidden and a clone on the top layer is shown.
    // doNormalPropDragEnd undoes both.
    node->setVisible(false);
    prop.dragClone(*m_topLayer);
    prop.setTouchDistance(getGrip(*node, *event));
    prop.doTouchBegin();
    m_bar->doDragManager()->propTouchAble(prop);
    P032Sound::cue(UtilSoundKey::m_common004);
    return true;
}

// Over the buttons a prop merely stops following and its touch goes on, unlike an item of the bar.
bool Room::onPropWillMoveTo(Node* node, KSTouchEvent* event)
{
    if (m_bar && !isOverInterface(*event))
        dragInside(*node, *event, PropInterface::of(node)->getTouchDistance(), Floor::Open);
    return false;
}

// The manager decides where the prop ends up, and the room carries that out.
void Room::onPropTouchEnd(Node* node, KSTouchEvent* event)
{
    if (!m_bar)
        return;

    PropInterface& prop = *PropInterface::of(node);
    m_bar->setControlTouch(false);
    prop.doTouchEnd();

    switch (m_bar->doDragManager()->propTouchEnd(prop)) {
    case DScrollDragManager::PropFate::Stays:
        // Only a click switches the music box, so dragging it leaves its animation alone. Props
        // without a skeleton give null here.
        if (PropSkeleton* musicBox = prop.skeletonIns(); musicBox && event->isClick())
            musicBox->play(m_scene.doAnimationManager()->setSoundBoxOpen(m_house) ? "aniRun" : "aniIdle");
        // Clicks pass through here as well, because the touch has made a clone that must go.
        doNormalPropDragEnd(prop);
        break;
    case DScrollDragManager::PropFate::RunsBack:
        doBackToBeginPosPropDragEnd(prop);
        break;
    // The manager has taken the prop over, so the room neither shows nor saves it.
    case DScrollDragManager::PropFate::EntersBar:
        break;
    }
}

void Room::doNormalPropDragEnd(PropInterface& prop)
{
    prop.removeDragClone();
    prop.nodeIns()->setVisible(true);
    m_props->sortZoder(&prop);
    m_props->saveProp(prop);
}

// Nothing is saved, as the prop returns to where it was.
void Room::doBackToBeginPosPropDragEnd(PropInterface& prop)
{
    m_props->sortZoder(&prop);
    prop.touchEndBackToBeginPos();
    // The prop can be caught again while still running; onPropTouchAble then stops the run.
    prop.baseIns()->setEnabled(true, true);
}

// The pet

bool Room::onRoleTouchAble(Node* node, KSTouchEvent* event)
{
    // The bar's control touch is neither asked for nor taken, so the pet can be held along with an
    // item or a prop.
    if (!getTouchOn() || !isBigRoom() || !m_scrollReady)
        return false;

    auto& pet = static_cast<Role&>(*node);
    pet.setTouchDistance(getGrip(pet, *event));
    pet.doTouchAble();
    pet.setZOrder(RoomUtil::getInstance()->getRoleInPosLayerTouchZoder());
    P032Sound::cue(UtilSoundKey::m_common004);
    return true;
}

// The conditions are tested again at each move, because the room may be left while the pet is
// held. The pet then stays where it is. Its floor is solid, so it cannot be pulled below the room.
bool Room::onRoleWillMoveTo(Node* node, KSTouchEvent* event)
{
    if (getTouchOn() && isBigRoom())
        dragInside(*node, *event, static_cast<Role*>(node)->getTouchDistance(), Floor::Solid);
    return false;
}

// Unlike the move, this tests no condition: a pet once picked up must be put down even if touch
// was switched off in between.
void Room::onRoleTouchEnd(Node* node, KSTouchEvent* /*event*/)
{
    auto& pet = static_cast<Role&>(*node);
    pet.setTouchDistance({});
    pet.doTouchEnd();
    pet.setZOrder(RoomUtil::getInstance()->getRoleInPosLayerZoder());
    m_pet->doRoleTouchEnd();
}

}  // namespace tavro
