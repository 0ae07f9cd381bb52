// The bar's chain of items.

#include "hub/itembar/DScrollLayer.h"

#include "data/FillItemUseTime.h"
#include "data/progress/GameData.h"
#include "data/progress/PaperData.h"
#include "data/progress/PropData.h"
#include "engine/scene/View.h"
#include "hub/itembar/DScrollDragManager.h"
#include "hub/room/PropInterface.h"

#include <algorithm>

namespace tavro {

DScrollLayer::DScrollLayer(int house) : m_house(house)
{
    // The size has to be set before initItems, as isBeyond compares the items with the bar's width
    // while the ends are filled.
    setContentSize({View::instance().getVisibleRect().width, Height});
    setMoveAbleRect(getSelfRectInNode());
    initItems();

    const auto dragManager = DScrollDragManager::create(this);
    m_dragManager = dragManager;
    dragManager->setVisible(false);
    addChild(dragManager);
}

RefPtr<DScrollLayer> DScrollLayer::create(int house, void* /*data*/)
{
    return makeRef<DScrollLayer>(house);
}

void DScrollLayer::initItems()
{
    std::vector<int> gifts, papers, props, stars;
    GameData::getInstance()->getGift(m_house, gifts);
    PaperData::getInstance()->getPaper(m_house, papers);
    PropData::getInstance()->getProp(m_house, props);
    GameData::getInstance()->getStar(m_house, stars);

    initItemsOf(ItemType::Gift, gifts);
    initItemsOf(ItemType::Paper, papers);
    initItemsOf(ItemType::Prop, props);
    initItemsOf(ItemType::Star, stars);
    fillItem();
}

void DScrollLayer::initItemsOf(ItemType type, const std::vector<int>& numbers)
{
    for (const int number : numbers) {
        if (const auto item = DScrollItem::create(type, m_house, number, false)) {
            adopt(item);
            attach(*item, Side::Right);
        }
    }
}

void DScrollLayer::adopt(const RefPtr<DScrollItem>& item)
{
    item->setPositionY(getItemPosY());
    addChild(item, getItemNormalZoder());
    m_items.push_back(item);
}

// Joins two neighbours in both directions. A null marks the edge of the chain: link(nullptr, x)
// makes x the head, link(x, nullptr) makes it the end, and two nulls leave the chain empty.
void DScrollLayer::link(DScrollItem* left, DScrollItem* right)
{
    left ? left->setRight(right) : setHeadPtr(right);
    right ? right->setLeft(left) : setEndPtr(left);
}

void DScrollLayer::attach(DScrollItem& item, Side side)
{
    if (side == Side::Left) {
        // The position is taken first, while m_head is still the old head. This side needs a head;
        // only the right side can start an empty bar, at 0.
        item.setPosXByRight(m_head->getPosXLeft() - getSpace());
        link(&item, m_head);
        link(nullptr, &item);
    } else {
        item.setPosXByLeft(m_end ? m_end->getPosXRight() + getSpace() : 0);
        link(m_end, &item);
        link(&item, nullptr);
    }
}

DScrollItem* DScrollLayer::neighbour(const DScrollItem& item, Side side)
{
    return side == Side::Left ? item.getLeft() : item.getRight();
}

/// Moves `first` and all items on that side of it outwards.
void DScrollLayer::shiftFrom(DScrollItem* first, Side side, float distance)
{
    for (DScrollItem* item = first; item; item = neighbour(*item, side))
        item->setPositionX(item->getPositionX() + (side == Side::Left ? -distance : distance));
}

bool DScrollLayer::isBeyond(const DScrollItem& item, Side side) const
{
    // An item that just touches the edge still counts as in view.
    return side == Side::Left ? item.getPosXRight() < 0 : item.getPosXLeft() > getContentSize().width;
}

bool DScrollLayer::hasSameItem(const DScrollItem& item) const
{
    return std::ranges::any_of(m_items, [&](const DScrollItem* other) { return other != &item && item.isSame(other); });
}

void DScrollLayer::setItemVisible(bool visible)
{
    for (DScrollItem* item : m_items)
        item->setVisible(visible);
}

Vec2 DScrollLayer::addGiftItem(ItemType type, int number)
{
    const auto item = DScrollItem::create(type, m_house, number, false);
    if (!item || !m_head)
        return {};

    // Finds the first item whose left edge is in view, or else the end. The new item goes to its
    // right.
    DScrollItem* left = m_head;
    while (left->getPosXLeft() < 0 && left->getRight())
        left = left->getRight();
    DScrollItem* right = left->getRight();

    adopt(item);
    link(left, item);
    link(item, right);
    // Makes exactly the room needed: if the left item ends at 200 and the new one is 100 wide, the
    // new one spans 260 to 360, and the next moves from 260 to 420.
    shiftFrom(right, Side::Right, item->getItemSizeWidth() + getSpace());
    item->setPosXByLeft(left->getPosXRight() + getSpace());
    item->setVisible(false);
    item->addNewItemParticles();
    return item->getWorldPosition();
}

DScrollItem* DScrollLayer::createPropIn(const PropInterface& prop, DScrollItem* left, DScrollItem* right, Vec2 position)
{
    const auto item = DScrollItem::create(ItemType::Prop, prop.getHouseIndex(), prop.getIndex(), false);
    if (!item)
        return nullptr;

    adopt(item);
    // The caller has already opened the gap at this position, so the neighbours are only linked
    // here, not moved.
    item->setPosition(position);
    item->setVisible(false);
    link(left, item);
    link(item, right);
    registerTouchToItem(*item);
    return item;
}

bool DScrollLayer::removeItem(DScrollItem* item, bool keepNode)
{
    if (std::erase(m_items, item) == 0)
        return false;

    link(item->getLeft(), item->getRight());
    if (!keepNode)
        item->removeFromParent();
    return true;
}

void DScrollLayer::fillItem(const DScrollItem* dragItem)
{
    fillHeadItem(dragItem);
    fillEndItem(dragItem);
}

void DScrollLayer::fillHeadItem(const DScrollItem* dragItem)
{
    fill(Side::Left, dragItem);
}

void DScrollLayer::fillEndItem(const DScrollItem* dragItem)
{
    fill(Side::Right, dragItem);
}

void DScrollLayer::fill(Side side, const DScrollItem* dragItem)
{
    // Goes on until one item lies wholly out of view on this side, or until nothing can be added.
    // An empty bar stays empty.
    while (outermost(side) && !isBeyond(*outermost(side), side)) {
        RefPtr<DScrollItem> item = takeSpareItem(opposite(side));
        if (!item) {
            item = createFill();
            if (!item)
                return;
            adopt(item);
            registerTouchToItem(*item);
        }
        attach(*item, side);
        // Without a drag item this does nothing, and the place given by attach stands.
        item->setFixPos(dragItem, neighbour(*item, opposite(side)), side == Side::Left);
    }
}

/// Unlinks the outermost item of a side, if its neighbour is out of view too.
DScrollItem* DScrollLayer::takeSpareItem(Side side)
{
    DScrollItem* item = outermost(side);
    const DScrollItem* inner = neighbour(*item, opposite(side));
    // The far end has to keep a hidden item of its own, or filling one side would uncover the
    // other.
    if (!inner || !isBeyond(*inner, side))
        return nullptr;

    // The item stays in m_items and stays a child, so attach is enough to bring it back at the
    // other end.
    link(item->getLeft(), item->getRight());
    return item;
}

RefPtr<DScrollItem> DScrollLayer::createFill() const
{
    std::vector<FillItemUseTime> kinds;
    for (const DScrollItem* item : m_items) {
        // Kinds that stand at either end are left out, so the clone does not land beside its twin,
        // whichever end it joins.
        if (!item->canClone() || item->isSame(m_head) || item->isSame(m_end))
            continue;
        if (std::ranges::none_of(kinds, [item](FillItemUseTime& kind) { return kind.addTimes(item); }))
            kinds.emplace_back(item);
    }

    // On a tie the kind met first in m_items wins. With only papers and props there is no
    // candidate, and the filling stops.
    const auto rarest = std::ranges::min_element(kinds, {}, &FillItemUseTime::getTimes);
    return rarest == kinds.end() ? nullptr : DScrollItem::create(rarest->getType(), m_house, rarest->getIndex(), true);
}

void DScrollLayer::clearUpAllItems()
{
    // Filling comes first, since the deletion works only on items out of view and spares the last
    // one there.
    fillItem();
    deleteItem();
}

void DScrollLayer::deleteItem()
{
    if (m_head == m_end)
        return;

    deleteFrom(Side::Left);
    deleteFrom(Side::Right);
}

/// Walks inwards from one end, and leaves at least one item beyond that edge.
void DScrollLayer::deleteFrom(Side side)
{
    const Side inwards = opposite(side);
    DScrollItem* item = outermost(side);
    while (item && isBeyond(*item, side)) {
        // Both neighbours are read before removeItem, which may destroy the item.
        DScrollItem* inner = neighbour(*item, inwards);
        DScrollItem* outer = neighbour(*item, side);
        if (!inner || (!outer && !isBeyond(*inner, side)))
            return;

        // The bar is a ring, so what lies beyond one end is the other.
        const bool separatesTwins = inner->isSame(outer ? outer : outermost(inwards));
        // A clone goes only if another item of its kind remains and its removal brings no twins
        // together.
        if (item->isClone() && !separatesTwins && hasSameItem(*item)) {
            // The outer items take over its place and so stay out of view: if a clone on the left
            // spans -300 to -200, the next one out ends at -360 and moves by 160 to end at -200.
            shiftFrom(outer, side, -(item->getItemSizeWidth() + getSpace()));
            removeItem(item, false);
        }
        item = inner;
    }
}

}  // namespace tavro
