/*
 * Keeps the props on screen in step with the saved ones. loadProp rebuilds them from PropData and
 * addNewProp adds one, both through createProp; touches go to the room's handlers, and saveProp
 * writes the outcome back. m_props holds plain pointers to props whose nodes belong to the prop
 * layer, so a prop must leave the list when its node goes. Loaded props do not react to touch
 * until registerAllTouch, while a new one is registered at once.
 */
#include "hub/room/RoomPropManager.h"

#include "data/progress/PropData.h"
#include "hub/room/PropSprite.h"
#include "hub/room/Room.h"

#include <algorithm>
#include <cmath>

namespace tavro {

PropInterface* RoomPropManager::createProp(int number, Vec2 position, int zOrder)
{
    const RefPtr<Node> node = PropInterface::createNode(getHouseIndex(), number);
    if (!node)
        return nullptr;

    node->setPosition(position);
    doIns()->getPropLayer()->addChild(node, zOrder);
    return m_props.emplace_back(PropInterface::of(node));
}

void RoomPropManager::loadProp()
{
    // Loading again replaces the props instead of doubling them.
    removeProp();
    for (const PropStruct& saved : PropData::getInstance()->getOneHouseData(getHouseIndex())) {
        if (!saved.isShown())
            continue;
        if (PropInterface* prop = createProp(saved.getIndex(), {}, saved.getZ()))
            placeAsSaved(*prop, saved);
    }
}

void RoomPropManager::placeAsSaved(PropInterface& prop, const PropStruct& saved) const
{
    // What two fingers could not have done, a save from elsewhere or a damaged one may hold. The prop then stands as
    // near to that as the child could have left it, and what cannot be read is as for a new prop. The saves change
    // only when the child next moves it.
    Node& node = *prop.nodeIns();
    const float scale = saved.getS();
    const float rotation = saved.getR();
    const Vec2 place{saved.getX(), saved.getY()};
    // The finite test comes first because NaN compares false with both bounds and clamp could not
    // repair it, while an infinite scale would become the largest instead of 1.
    node.setScale(std::isfinite(scale) ? std::clamp(scale, PropSprite::SmallestScale, PropSprite::LargestScale) : 1);
    node.setRotation(std::isfinite(rotation) ? KSBase::wrapTurn(rotation) : 0);
    // One unreadable coordinate is enough to discard both.
    doIns()->placeInside(node, std::isfinite(place.x) && std::isfinite(place.y) ? place : doIns()->getMiddle());
    // Taken from the node, not from the save, so that a prop running back returns to where it
    // really stood.
    prop.setBeginPos(node.getPosition());
}

void RoomPropManager::addNewProp(int number, Vec2 position)
{
    // Closes gaps first, so that the count plus one is on top: props at 2, 5 and 9 become 1, 2 and
    // 3, and the new one gets 4.
    sortZoder(nullptr);
    const int zOrder = getNewPropZoder();
    PropData::getInstance()->showOneInHouse(getHouseIndex(), number, position, zOrder);
    if (PropInterface* prop = createProp(number, position, zOrder)) {
        prop->setBeginPos(position);
        registerOneTouch(*prop);
    }
}

void RoomPropManager::saveProp(PropInterface& prop)
{
    const Node* node = prop.nodeIns();
    PropData* data = PropData::getInstance();
    // Only the begin position and the save are clamped to the room; the node is not moved here.
    prop.setBeginPos(doIns()->clampToRoom(node->getPosition()));
    data->saveOnePos(getHouseIndex(), prop.getIndex(), prop.getBeginPos(), false);
    data->saveOneRotation(getHouseIndex(), prop.getIndex(), node->getRotation(), false);
    data->saveOneScale(getHouseIndex(), prop.getIndex(), node->getScale(), true);
}

void RoomPropManager::backToScrollBar(PropInterface* prop)
{
    removeOne(prop);
    PropData::getInstance()->oneBackToBar(getHouseIndex(), prop->getIndex());
}

void RoomPropManager::sortZoder(const PropInterface* moved)
{
    // False sorts before true, so the moved prop comes last whatever its order was, and the others
    // keep theirs. With A, B and C at 1, 2 and 3, moving A gives B 1, C 2 and A 3. With null, no
    // prop matches and the z order alone decides.
    std::ranges::stable_sort(m_props, {}, [moved](const PropInterface* prop) {
        return std::pair(prop == moved, prop->nodeIns()->getZOrder());
    });
    int zOrder = 0;
    for (PropInterface* prop : m_props)
        prop->nodeIns()->setZOrder(++zOrder);
}

// Also true for an empty room.
bool RoomPropManager::isAllPropInBeginPos() const
{
    return std::ranges::none_of(m_props, &PropInterface::getRunBackToBeginPosAction);
}

void RoomPropManager::registerOneTouch(PropInterface& prop)
{
    KSBase* base = prop.baseIns()->noClickMoveEffect();
    base->setOnTouchAble(std::bind_front(&Room::onPropTouchAble, doIns()));
    base->setOnWillMoveTo(std::bind_front(&Room::onPropWillMoveTo, doIns()));
    base->setOnTouchEnded(std::bind_front(&Room::onPropTouchEnd, doIns()));
    // Not every prop is a PropSprite, and the others need no further setup.
    if (PropSprite* sprite = prop.spriteIns())
        sprite->utilInit();
}

void RoomPropManager::registerAllTouch()
{
    for (PropInterface* prop : m_props)
        registerOneTouch(*prop);
}

void RoomPropManager::removeProp()
{
    for (PropInterface* prop : std::exchange(m_props, {})) {
        // The clone is reached through its prop, so it goes before the prop's own node does.
        prop->removeDragClone();
        prop->nodeIns()->removeFromParent();
    }
}

}  // namespace tavro
