/*
 * Holds what picture and skeleton props share: how they are created, their size in the bar, and
 * the handling of a drag. dragClone makes a second node that follows the real one.
 * touchEndBackToBeginPos moves the real node home, then removes the clone and shows the node.
 */
#include "hub/room/PropInterface.h"

#include "helpers/InteractiveAnimation.h"
#include "helpers/QMNode.h"
#include "hub/itembar/DScrollItem.h"
#include "hub/room/PropSkeleton.h"
#include "hub/room/PropSprite.h"

namespace tavro {

namespace {

constexpr float RunBackSeconds = 0.1f;

}  // namespace

PropInterface::PropInterface(KSBase& base, int house, int number) : m_base(base), m_house(house), m_number(number)
{
    // The item is made only to be measured. If that fails, m_itemSize keeps its default.
    if (const auto item = DScrollItem::create(DScrollUtil::ItemType::Prop, house, number, false))
        m_itemSize = item->getItemSize();
}

RefPtr<Node> PropInterface::createNode(int house, int number)
{
    if (const auto sprite = PropSprite::create(house, number))
        return sprite;
    return PropSkeleton::create(house, number);
}

PropSprite* PropInterface::spriteIns() const
{
    return dynamic_cast<PropSprite*>(nodeIns());
}

PropSkeleton* PropInterface::skeletonIns() const
{
    return dynamic_cast<PropSkeleton*>(nodeIns());
}

float PropInterface::getFixMoveLength() const
{
    // An item 100 wide with a space of 20 gives 60.
    return (m_itemSize.width + DScrollItem::getSpace()) / 2;
}

Vec2 PropInterface::getMinWPos() const
{
    return QMNode::get_lim_world_pos(nodeIns(), false);
}

Vec2 PropInterface::getMaxWPos() const
{
    return QMNode::get_lim_world_pos(nodeIns(), true);
}

void PropInterface::dragClone(Node& parent)
{
    // There is one clone at most, and none is left over if the new one cannot be created.
    removeDragClone();
    const RefPtr<Node> clone = createNode(m_house, m_number);
    if (!clone)
        return;

    m_dragClone = clone;
    parent.addChild(clone);
    clone->setScale(nodeIns()->getScale());
    clone->setRotation(nodeIns()->getRotation());
    of(clone)->baseIns()->setPositionFromNode(nodeIns());
    of(clone)->baseIns()->followNode(nodeIns(), {}, true, true);
}

void PropInterface::removeDragClone()
{
    if (Node* clone = std::exchange(m_dragClone, nullptr))
        clone->removeFromParent();
}

void PropInterface::touchEndBackToBeginPos()
{
    m_runningBack = true;
    m_base.setEnabled(false, true);
    // An earlier movement would compete with the run back.
    nodeIns()->stopAllActions();
    const auto arrive = [this] {
        m_runningBack = false;
        m_base.setEnabled(true, true);
        // The clone goes in the same step in which the hidden prop shows again, so the prop is not
        // seen twice.
        removeDragClone();
        nodeIns()->setVisible(true);
    };
    InteractiveAnimation::move(nodeIns(), TRAniTypeMove::Quick, m_beginPos, 0, RunBackSeconds, {}, 1, {}, arrive);
}

}  // namespace tavro
