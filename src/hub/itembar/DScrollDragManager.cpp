/*
 * Runs two kinds of drag over the item bar, both driven by scheduled updates. For a lifted item,
 * dragItemOut stores where the items rest, updateFixItems closes the gap frame by frame, and
 * dragItemEnd or deleteDragItem settles the outcome. For held props, propTouchAble adds a record,
 * propUpdateFixItem pauses the bar and opens a gap under the first one, and propTouchEnd decides
 * its fate. Displacements are computed from the stored rest positions, not added up, so
 * fixAllItems has to run before the items step aside.
 */
#include "hub/itembar/DScrollDragManager.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "helpers/InteractiveAnimation.h"
#include "helpers/QMNode.h"
#include "hub/itembar/DScrollLayer.h"
#include "hub/room/PropInterface.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float SlideBackSeconds = 0.05f;
constexpr float EnterBarSeconds = 0.1f;
constexpr float PauseBeforeResume = 0.05f;

}  // namespace

RefPtr<DScrollDragManager> DScrollDragManager::create(DScrollLayer* bar)
{
    return bar ? makeRef<DScrollDragManager>(*bar) : nullptr;
}

void DScrollDragManager::printItemPosDebug() const
{
    for (const DScrollItem* item = m_bar.getHeadPtr(); item; item = item->getRight()) {
        logDebug("left %.1f x %.1f right %.1f fix %.1f type %d number %d", item->getPosXLeft(), item->getPositionX(),
                 item->getPosXRight(), item->getFixPos().x, static_cast<int>(item->getItemType()),
                 item->getItemIndex());
    }
    logDebug("========================================");
}

void DScrollDragManager::fixAllItems()
{
    for (DScrollItem* item : m_bar.getItems())
        item->fixPos();
    printItemPosDebug();
}

void DScrollDragManager::restoreOtherItems()
{
    for (DScrollItem* item : m_bar.getItems()) {
        if (item != m_dragItem)
            item->backToFixPos();
    }
}

bool DScrollDragManager::canDragItem(const DScrollItem& item) const
{
    // The head and the end are refused, so a lifted item has a neighbour on both sides to close
    // in.
    return !hasControlOne() && item.canDrag() && !m_bar.isHeadOrEndPtr(&item) && inDragRange(item);
}

bool DScrollDragManager::inDragRange(const DScrollItem& item) const
{
    return item.getPosXRight() > 0 && item.getPosXLeft() < m_bar.getContentSize().width;
}

bool DScrollDragManager::dragItemOut(DScrollItem& item)
{
    if (!canDragItem(item))
        return false;

    // Its starting place and the rest positions of the others are taken from the same layout;
    // fixMove compares the two to tell left from right.
    setDragItemPtr(item);
    logDebug("DScrollDragManager::dragItemOut -------> fix Pos");
    fixAllItems();
    ocUpdateFixItems(true);
    return true;
}

void DScrollDragManager::setDragItemPtr(DScrollItem& item)
{
    if (m_dragItem)
        return;

    m_dragItem = &item;
    item.setFromPos();
}

void DScrollDragManager::clearUpDragItemPtr(bool clearFromPos)
{
    if (m_dragItem && clearFromPos)
        m_dragItem->clearFromPos();
    m_dragItem = nullptr;
    ocUpdateFixItems(false);
}

void DScrollDragManager::ocUpdateFixItems(bool on)
{
    on ? schedule(&DScrollDragManager::updateFixItems) : unschedule(&DScrollDragManager::updateFixItems);
}

void DScrollDragManager::updateFixItems(float /*seconds*/)
{
    // The items are placed outright from their rest positions, which would fight with a bar that
    // still scrolls.
    if (!m_bar.isScrollPause() || !m_dragItem)
        return;

    for (DScrollItem* item : m_bar.getItems()) {
        if (item != m_dragItem)
            item->fixMove(*m_dragItem);
    }
    m_bar.fillEndItem(m_dragItem);
}

bool DScrollDragManager::dragItemEnd()
{
    if (!m_dragItem)
        return true;

    // Applies the last movement before the updates stop. If the item is outside, it stays the drag
    // item until deleteDragItem.
    updateFixItems(0);
    ocUpdateFixItems(false);
    if (m_dragItem->isOutSideToBar())
        return false;

    restoreOtherItems();
    // The drag item stays set through the slide of 0.05 s and the pause of another 0.05 s, so
    // hasControlOne holds off a new lift until the bar may scroll again.
    InteractiveAnimation::move(m_dragItem, TRAniTypeMove::Quick, m_dragItem->getFromPos(), 0, SlideBackSeconds, {}, 1,
                               {}, [this] {
                                   m_dragItem->setZoder(true);
                                   runAction(after(PauseBeforeResume, [this] {
                                       clearUpDragItemPtr(true);
                                       m_bar.resumeScroll();
                                   }));
                               });
    return true;
}

void DScrollDragManager::deleteDragItem(int paper)
{
    if (!m_dragItem)
        return;

    if (paper < 1) {
        // A slow frame may have carried the item all the way before its neighbours had a turn.
        updateFixItems(0);
        m_bar.removeItem(m_dragItem, true);
    } else {
        restoreOtherItems();
        m_dragItem->paperChange(paper);
    }
    clearUpDragItemPtr(paper >= 1);
}

DScrollProp* DScrollDragManager::getScrollProp(const PropInterface& prop)
{
    const auto found = std::ranges::find(m_props, &prop, &DScrollProp::prop);
    return found == m_props.end() ? nullptr : &*found;
}

void DScrollDragManager::propTouchAble(PropInterface& prop)
{
    if (getScrollProp(prop))
        return;

    m_props.push_back({.prop = &prop, .main = m_props.empty()});
    if (m_props.back().main)
        ocPropUpdateFixItem(true);
}

Vec2 DScrollDragManager::getCenterInBar(const PropInterface& prop) const
{
    return m_bar.toNodeSpace(prop.getCenterWPos());
}

float DScrollDragManager::getDepth(const PropInterface& prop) const
{
    // Half the width serves as the distance from the centre to the lower edge. With a bar 200
    // high, a centre at y 230 and a width of 100, the depth is 200 - (230 - 50) = 20. Above the
    // bar it is negative.
    return DScrollLayer::Height - (getCenterInBar(prop).y - prop.getItemSize().width / 2);
}

float DScrollDragManager::getPorpForFixLength(const PropInterface& prop) const
{
    // The gap is fully open once the depth reaches half the bar's height: in a bar 200 high, a
    // depth of 20 gives a fifth of the full length, and a prop above the bar gives 0.
    return prop.getFixMoveLength() * std::clamp(getDepth(prop) / (DScrollLayer::Height / 2), 0.0f, 1.0f);
}

void DScrollDragManager::ocPropUpdateFixItem(bool on)
{
    on ? schedule(&DScrollDragManager::propUpdateFixItem) : unschedule(&DScrollDragManager::propUpdateFixItem);
}

void DScrollDragManager::propUpdateFixItem(float /*seconds*/)
{
    DScrollProp* record = getMainProp();
    if (!record || m_dragItem)
        return;

    if (record->contact) {
        const float length = getPorpForFixLength(*record->prop);
        for (DScrollItem* item : m_bar.getItems())
            item->fixMove(*record->prop, length);
    } else if (getDepth(*record->prop) >= 0 && !m_bar.isScrollPause()) {
        // A prop gets contact only if it paused the bar itself, so mainPropTouchEnd knows whether
        // to resume it. The flag stays set even if the prop rises again.
        m_bar.pauseScroll();
        record->contact = true;
        logDebug("DScrollDragManager::propUpdateFixItem main prop control scroll all item save fix pos %d",
                 static_cast<int>(m_bar.getItems().size()));
        fixAllItems();
    }
}

DScrollDragManager::PropFate DScrollDragManager::propTouchEnd(PropInterface& prop)
{
    const DScrollProp* record = getScrollProp(prop);
    if (!record) {
        logWarning("DScrollDragManager::hasDragProp -----------------> !propPtr ");
        return PropFate::Stays;
    }
    // Both take the record by value, because removing it from m_props invalidates this pointer.
    return record->main ? mainPropTouchEnd(*record) : normalPropTouchEnd(*record);
}

DScrollDragManager::PropFate DScrollDragManager::normalPropTouchEnd(DScrollProp record)
{
    removeScrollProp(record);
    return getDepth(*record.prop) >= 0 ? PropFate::RunsBack : PropFate::Stays;
}

DScrollDragManager::PropFate DScrollDragManager::mainPropTouchEnd(DScrollProp record)
{
    ocPropUpdateFixItem(false);
    const bool overBar = getDepth(*record.prop) >= 0;
    // The record stays in m_props until the prop has settled, so meanwhile no item can be lifted,
    // and a newly touched prop does not restart the updates.
    if (overBar && record.contact) {
        mainPropBackToBar(*record.prop);
        return PropFate::EntersBar;
    }

    removeMainProp();
    if (record.contact && !m_dragItem) {
        // The finger may have risen and lifted within one frame, with the gap still open.
        restoreOtherItems();
        m_bar.resumeScroll();
    }
    return overBar ? PropFate::RunsBack : PropFate::Stays;
}

std::pair<DScrollItem*, DScrollItem*> DScrollDragManager::getMainPropSideItem(Vec2 center) const
{
    // Sides go by rest positions, as the items may already be displaced. An item resting exactly
    // at the centre counts as left, just as in getAfterPorpInPos.
    DScrollItem* right = m_bar.getHeadPtr();
    while (right && right->propInMySide(center) <= 0)
        right = right->getRight();
    return {right ? right->getLeft() : m_bar.getEndPtr(), right};
}

void DScrollDragManager::mainPropBackToBar(PropInterface& prop)
{
    const Vec2 center = getCenterInBar(prop);
    const auto [left, right] = getMainPropSideItem(center);
    // Opens the full gap, whatever the depth. This has to precede createPropIn, whose new item has
    // no rest position yet and would be thrown off its target.
    for (DScrollItem* item : m_bar.getItems())
        item->propInMove(center, prop.getFixMoveLength());

    Vec2 target(center.x, DScrollLayer::getItemPosY());
    const float reach = DScrollLayer::getSpace() + prop.getItemSize().width / 2;
    // The neighbour's edge is read after it has stepped aside: if the left one ends at 300 and the
    // prop is 80 wide, the target is 300 + 60 + 40 = 400. Without neighbours the prop keeps its x.
    if (left || right)
        target.x = left ? left->getPosXRight() + reach : right->getPosXLeft() - reach;

    const RefPtr<DScrollItem> item = m_bar.createPropIn(prop, left, right, target);
    const auto arrive = [this, &prop, item] {
        if (m_onPropMovedIn)
            m_onPropMovedIn(&prop);
        prop.removeDragClone();
        prop.nodeIns()->setVisible(false);
        if (item)
            item->setVisible(true);
    };
    const auto finish = [this] {
        removeMainProp();
        m_bar.resumeScroll();
        logDebug("add prop item finish");
    };

    Node* node = prop.nodeIns();
    prop.baseIns()->setEnabled(false, true);
    node->runAction(sequence(spawn(scaleTo(EnterBarSeconds, 1), rotateTo(EnterBarSeconds, 0),
                                   moveTo(EnterBarSeconds, QMNode::pos_to_other(&m_bar, node, target, true, false))),
                             call(arrive), delay(PauseBeforeResume), call(finish), removeSelf()));
}

void DScrollDragManager::removeScrollProp(DScrollProp record)
{
    // Records compare by prop alone, so a copy with older flags still matches.
    std::erase(m_props, record);
    if (hasDragProp())
        m_props.front().main = true;
}

void DScrollDragManager::removeMainProp()
{
    if (hasDragProp())
        removeScrollProp(m_props.front());
    ocPropUpdateFixItem(hasDragProp());
}

}  // namespace tavro
