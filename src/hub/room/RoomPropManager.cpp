#include "hub/room/RoomPropManager.h"

#include "data/progress/PropData.h"
#include "hub/room/PropSprite.h"
#include "hub/room/Room.h"

#include <algorithm>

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
    removeProp();
    for (const PropStruct& saved : PropData::getInstance()->getOneHouseData(getHouseIndex())) {
        if (!saved.isShown())
            continue;
        if (PropInterface* prop =
                createProp(saved.getIndex(), doIns()->clampToRoom({saved.getX(), saved.getY()}), saved.getZ())) {
            prop->nodeIns()->setScale(saved.getS());
            prop->nodeIns()->setRotation(saved.getR());
        }
    }
}

void RoomPropManager::addNewProp(int number, Vec2 position)
{
    sortZoder(nullptr);
    const int zOrder = getNewPropZoder();
    PropData::getInstance()->showOneInHouse(getHouseIndex(), number, position, zOrder);
    if (PropInterface* prop = createProp(number, position, zOrder))
        registerOneTouch(*prop);
}

void RoomPropManager::saveProp(const PropInterface& prop)
{
    const Node* node = prop.nodeIns();
    PropData* data = PropData::getInstance();
    data->saveOnePos(getHouseIndex(), prop.getIndex(), doIns()->clampToRoom(node->getPosition()), false);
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
    std::ranges::stable_sort(m_props, {}, [moved](const PropInterface* prop) {
        return std::pair(prop == moved, prop->nodeIns()->getZOrder());
    });
    int zOrder = 0;
    for (PropInterface* prop : m_props)
        prop->nodeIns()->setZOrder(++zOrder);
}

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
        prop->removeDragClone();
        prop->nodeIns()->removeFromParent();
    }
}

}  // namespace tavro
