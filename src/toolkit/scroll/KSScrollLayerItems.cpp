// KSScrollLayer: finding, selecting, inserting and removing entries.

#include "engine/actions/Actions.h"
#include "toolkit/scroll/KSScrollLayer.h"

#include <algorithm>

namespace tavro {

namespace {

// Expects the node of an entry: the conversion is not tested for null.
void savePosition(Node& entry)
{
    KSBase::convertToKSBase(&entry)->saveCurrentPosition();
}

}  // namespace

KSScrollItem* KSScrollLayer::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

// Slots and spacing are in the layer's units and the result in the parent's. Three slots of 100
// with spacing 10 at scale 0.5 give 165. A count beyond the list means the whole list.
float KSScrollLayer::getLengthOfItems(int count) const
{
    float length = 0;
    for (int index = 0; index < std::min(count, getItemCount()); ++index)
        length += along(getItem(index)->getSlot()) + m_itemSpacing;
    return length * getScaleAlong();
}

void KSScrollLayer::refreshScrollContent()
{
    m_contentLength = getLengthOfItems(getItemCount());
    // Settling could move a list that is being held still, so a paused one is only measured.
    if (!m_scrollPaused)
        updateScrollPosition();
}

// An index outside the list is stored too and marks no entry, so -1 clears the selection.
void KSScrollLayer::setSelectedItem(int index)
{
    m_preSelectedItem = m_selectedItem;
    if (const KSScrollItem* item = getItem(m_selectedItem))
        item->getContentBase()->setIsSelected(false);
    m_selectedItem = index;
    if (const KSScrollItem* item = getItem(index))
        item->getContentBase()->setIsSelected(true);
}

Vec2 KSScrollLayer::addItem(const RefPtr<KSScrollItem>& item, float duration, ListHook done, float wait)
{
    return insertItem(getItemCount(), item, duration, std::move(done), wait);
}

// The item is in m_items at once, but its node joins the layer only after the wait and the shift.
// The index is clamped: 99 in a list of four appends. A null item returns a zero position, and
// `done` is not called.
Vec2 KSScrollLayer::insertItem(int index, const RefPtr<KSScrollItem>& item, float duration, ListHook done, float wait)
{
    if (!item)
        return {};

    // `item` may refer to an entry of the list that is about to grow, which moves its entries: the copy stays put.
    const RefPtr<KSScrollItem> inserted = item;  // NOLINT(performance-unnecessary-copy-initialization)
    index = std::clamp(index, 0, getItemCount());
    // Shifted before the item goes in, so that it is not moved or renumbered itself.
    shiftItemsFrom(index, 1, along(inserted->getSlot()), duration, wait);
    m_items.insert(m_items.begin() + index, inserted);
    inserted->getContentNode()->setTag(index);

    // Needs the item in m_items already, since it reads the entry at this index and compares with
    // the new count.
    const float target = getInsertPosition(index);
    const auto join = [this, inserted, target] {
        // The item may have been removed again during the wait, and its node must then stay out.
        if (std::ranges::find(m_items, inserted) == m_items.end())
            return;
        Node* node = inserted->getContentNode();
        if (node->getParent() != this)
            addChild(node);
        node->setPosition(withAlong(node->getPosition(), target));
        savePosition(*node);
    };
    finishChangeAfter(wait + duration, "scrollInsertItemKey", join, std::move(done));
    return withAlong(inserted->getContentNode()->getPosition(), target);
}

/// The first and the last entry lie against the ends of the list, and the others in the middle of their slots.
float KSScrollLayer::getInsertPosition(int index) const
{
    // Gives the place of the entry's middle. With three slots of 100 and entries 60 long, the
    // distances are 30, 150 and 270. A sole entry follows the rule for the first.
    const KSScrollItem& item = *getItem(index);
    const float slot = along(item.getSlot());
    const float halfEntry = along(item.getContentBase()->getContentScaleSize()) / 2;

    float distance = index == 0 ? halfEntry : index == getItemCount() - 1 ? slot - halfEntry : slot / 2;
    for (int earlier = 0; earlier < index; ++earlier)
        distance += along(getItem(earlier)->getSlot());

    const Rect area = m_builtFromSubNodes ? getSelfRectInNode() : m_scrollRect;
    return along(Vec2(area.left(), area.top()) + towardsLaterItems(distance));
}

// An index outside the list ends here without calling `done`.
void KSScrollLayer::removeItem(int index, float duration, bool removeNode, ListHook done)
{
    // Holds the item, which is still used after the list has dropped its reference.
    const RefPtr<KSScrollItem> item = getItem(index);
    if (!item)
        return;

    m_items.erase(m_items.begin() + index);
    // After the erase, this index names the entry that followed. With a slot of 100 and spacing
    // 10, the later entries move back by 110 and their tags drop by one.
    shiftItemsFrom(index, -1, -(along(item->getSlot()) + m_itemSpacing), duration, 0);
    if (removeNode)
        item->getContentNode()->removeFromParent();
    finishChangeAfter(duration, "scrollRemoveItemKey", {}, std::move(done));
}

void KSScrollLayer::removeItem(const KSScrollItem* item, float duration, bool removeNode, ListHook done)
{
    const auto found = std::ranges::find(m_items, item, &RefPtr<KSScrollItem>::get);
    // An item that is not found gives the index one past the end, which the other overload
    // ignores.
    removeItem(static_cast<int>(found - m_items.begin()), duration, removeNode, std::move(done));
}

void KSScrollLayer::removeItem(const Node* node, float duration, bool removeNode, ListHook done)
{
    const KSScrollItem* item = getItem(node);
    // A node that is no entry may carry a tag that is also an index, so the item found has to own
    // this very node.
    if (item && item->getContentNode() == node)
        removeItem(item, duration, removeNode, std::move(done));
}

void KSScrollLayer::shiftItemsFrom(int index, int tagChange, float distance, float duration, float wait)
{
    for (; index < getItemCount(); ++index) {
        Node* node = getItem(index)->getContentNode();
        // Tags change at once, to match m_items, while positions follow after the wait.
        node->setTag(node->getTag() + tagChange);
        node->runAction(
            sequence(delay(wait), moveBy(duration, towardsLaterItems(distance)), callWithNode(savePosition)));
    }
}

void KSScrollLayer::finishChangeAfter(float seconds, const char* keyPrefix, std::function<void()> finish, ListHook done)
{
    // The running number gives each change a key of its own, so that overlapping insertions and
    // removals all finish.
    scheduleOnce(keyPrefix + std::to_string(++s_scheduleNo), seconds,
                 [this, finish = std::move(finish), done = std::move(done)](float) {
                     if (finish)
                         finish();
                     // Measured once the new node has joined. The caller's hook comes last and
                     // finds the list settled or, if paused, measured.
                     refreshScrollContent();
                     if (done)
                         done(this);
                 });
}

}  // namespace tavro
