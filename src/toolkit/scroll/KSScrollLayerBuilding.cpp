// KSScrollLayer: making the list, from items or from the children that it already has.

#include "toolkit/scroll/KSScrollLayer.h"

#include <algorithm>

namespace tavro {

namespace {
// Far below the order of the entries, which are added without one.
constexpr int BackgroundZOrder = -1000;
}  // namespace

// Shared by both ways of building. It empties m_items, so it has to run before the new entries are
// stored.
void KSScrollLayer::startBuilding(const Rect& scrollRect, const Rect& touchRect, bool clip)
{
    m_scrollRect = scrollRect;
    setTouchRect(touchRect);
    if (clip)
        setClipArea(scrollRect, true);
    // Neither start value is an index, so the first selection finds no entry to release.
    m_selectedItem = -1;
    m_preSelectedItem = -2;
    m_items.clear();
}

void KSScrollLayer::setTouchRect(const Rect& rect)
{
    m_touchRect = rect;
    setCustomizeTouchRect(rect, true);
}

// The items come by value, so a caller may pass the list's own getItems(): startBuilding clears
// the member, not this copy.
void KSScrollLayer::initWithItems(KSScrollItem::List items, const Rect& scrollRect, const ItemOptions& options)
{
    // The loop below dereferences the items untested, and the clip choice goes by the count
    // without nulls.
    std::erase(items, nullptr);
    startBuilding(scrollRect, options.touchRect.value_or(scrollRect), options.clip && !items.empty());
    m_builtFromSubNodes = false;
    m_lazyLoading = options.lazyLoad;
    m_itemSpacing = std::max(options.itemSpacing, 0.0f);
    m_items = std::move(items);
    removeAllChildren();
    m_background.reset();

    // Rises to the right but falls downwards. In a vertical list with the window's top at 500, a
    // first offset of 20 and slots of 100 with spacing 10, the slots start at 480, 370 and 260.
    float slotStart = along(Vec2(scrollRect.left(), scrollRect.top()) + towardsLaterItems(options.firstOffset));
    int index = 0;
    for (const auto& item : m_items) {
        KSBase& entry = *item->getContentBase();
        placeItem(*item, slotStart);
        entry.saveCurrentProperties();
        applyItemOptions(entry, options);
        if (options.itemTouchRect && entry.getKSInstanceType() == KSInstanceType::Layer)
            stretchTouchArea(*item, slotStart);

        // The tag must equal the index in m_items, since getItemIndex reads nothing else.
        entry.nodeInstance()->setTag(index++);
        addChild(entry.nodeInstance());
        slotStart += along(towardsLaterItems(along(item->getSlot()) + m_itemSpacing));
    }

    m_contentLength = getLengthOfItems(getItemCount());
    countPages();
}

// Applies the anchor to the item's length, not the node's. From a slot start of 200, a width of
// 100 with anchor 0.5 gives 250, the middle of the slot. With spacing, the anchor first moves to
// the left or top edge, and the same entry stands at 200.
void KSScrollLayer::placeItem(const KSScrollItem& item, float slotStart) const
{
    Node& node = *item.getContentNode();
    if (m_itemSpacing > 0)
        node.setAnchor(withAlong(node.getAnchor(), isHScrollbox() ? 0 : 1));

    if (isHScrollbox())
        node.setPositionX(slotStart + item.getWidth() * node.getAnchor().x);
    else
        node.setPositionY(slotStart - item.getHeight() * (1 - node.getAnchor().y));
}

// Covers the slot along the axis and the list's touch rectangle across it. The origin is relative
// to the node's position, so placeItem must have run: slot start 200 and node at 250 give -50.
void KSScrollLayer::stretchTouchArea(const KSScrollItem& item, float slotStart) const
{
    const Rect slot = isHScrollbox()
                          ? Rect(slotStart, m_touchRect.y, item.getWidth(), m_touchRect.height)
                          : Rect(m_touchRect.x, slotStart - item.getHeight(), m_touchRect.width, item.getHeight());
    item.getContentBase()->setCustomizeTouchRect({slot.origin() - item.getContentNode()->getPosition(), slot.size()},
                                                 true);
}

void KSScrollLayer::applyItemOptions(KSBase& entry, const ItemOptions& options)
{
    shareTouchesWith(entry);
    if (options.effectOpacity == Opaque && options.effectColor == Color3::White) {
        entry.noClickMoveEffect();
    } else {
        entry.setEffectOpacity(options.effectOpacity);
        entry.setEffectColor(options.effectColor);
    }
    if (!m_pressedItemPicture.suffix.empty())
        entry.setSelectedSpriteSuffix(m_pressedItemPicture.suffix, m_pressedItemPicture.extra);

    entry.setClickAble(options.clickAble);
    if (!options.clickAble)
        return;
    // Weak, because the entry may outlive the list, and a strong reference would close a cycle
    // from the list through its child's hook.
    entry.setOnClick([list = WeakPtr(this)](Node* node, KSTouchEvent* event) {
        if (list)
            list->reportItemClick(node, event);
    });
}

void KSScrollLayer::reportItemClick(Node* entry, KSTouchEvent* event) const
{
    // An entry that has scrolled out of the window is still hit.
    if (event && !m_touchRect.contains(toParentSpace(event->touch.location)))
        return;
    // The copy keeps the function alive while it runs, even if it sets another hook.
    if (const auto hook = m_onItemClick)
        hook(entry, event);
}

/// The entry hears a touch first, and lets the list hear it too.
void KSScrollLayer::shareTouchesWith(KSBase& entry) const
{
    entry.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0)
        entry.setTouchPriority(getTouchPriority() - 1);
}

std::vector<Node*> KSScrollLayer::getChildrenInListOrder() const
{
    std::vector<Node*> children(getChildren().begin(), getChildren().end());
    // The dot product is x in a horizontal list and -y in a vertical one, so the leftmost or
    // topmost child comes first. Equal positions keep the child order.
    std::ranges::stable_sort(children, {},
                             [this](const Node* child) { return child->getPosition().dot(towardsLaterItems(1)); });
    return children;
}

// Divides the layer into slots without moving a child. A border lies midway between one child's
// far edge and the next one's near edge: children at 0 to 100 and 120 to 220 get the slots 0 to
// 110 and 110 to 220.
void KSScrollLayer::initWithSubNodes(bool clip)
{
    startBuilding(getBoundingBox(), getBoundingBox(), clip);
    m_builtFromSubNodes = true;
    m_firstPagePosition = getPosition();

    // Both count from the layer's left or top edge, towards the later entries.
    const Size size = getContentSize();
    const auto nearEdge = [&](const Node* child) {
        return isHScrollbox() ? child->getBoundingBox().left() : size.height - child->getBoundingBox().top();
    };
    const auto farEdge = [&](const Node* child) { return nearEdge(child) + along(child->getBoundingBox().size()); };

    const std::vector<Node*> children = getChildrenInListOrder();
    float slotStart = 0;
    float reach = 0;
    for (std::size_t index = 0; index < children.size(); ++index) {
        Node* child = children[index];
        const bool isLast = index + 1 == children.size();
        const float slotEnd = isLast ? farEdge(child) : (farEdge(child) + nearEdge(children[index + 1])) / 2;
        if (KSBase* entry = convertToKSBase(child)) {
            const Vec2 slot = withAlong(size.toVec2(), slotEnd - slotStart);
            shareTouchesWith(*entry);
            // Counts entries, not children, so tags still match indices after a child that is no
            // toolkit node.
            child->setTag(getItemCount());
            m_items.push_back(KSScrollItem::create(entry, slot.x, slot.y));
        }
        slotStart = slotEnd;
        reach = std::max(reach, farEdge(child));
    }

    // The edges were measured in the layer's own units, and the scale turns them into the
    // parent's.
    m_contentLength = reach * getScaleAlong();
    countPages();
}

void KSScrollLayer::setSpriteItemSelectedSuffix(std::string suffix, std::string extra)
{
    m_pressedItemPicture = {std::move(suffix), std::move(extra)};
}

void KSScrollLayer::setScrollRect(const Rect& rect)
{
    // setClipArea also turns clipping on, so the former state is put back after it.
    const bool clips = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clips);
    m_scrollRect = rect;
    setTouchRect(rect);
    updateScrollPosition();
}

void KSScrollLayer::resetScrollRectWithBoundingBox()
{
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

// Call this after building: initWithItems removes all children, and initWithSubNodes would take
// the background for an entry.
void KSScrollLayer::setBackground(KSBase* content, float x, float y)
{
    if (m_background)
        m_background->removeFromParent();
    m_background = content ? content->nodeInstance() : nullptr;
    if (!m_background)
        return;

    m_background->setPosition({x, y});
    addChild(m_background.lock(), BackgroundZOrder);
}

void KSScrollLayer::lockLayerJsonBackground()
{
    if (hasProtectedNode())
        scheduleUpdate();
}

void KSScrollLayer::update(float /*seconds*/)
{
    if (!hasProtectedNode() || !getNodeToParent().isInvertible())
        return;

    // The layer carries its children along as it moves, so the centre is mapped into its space at
    // each update. With an unscaled layer shifted by -200, a window centre at 300 becomes 500.
    const Vec2 windowCentre = getNodeToParent().inverse().apply(m_scrollRect.center());
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == BackgroundTag)
            child->setPosition(windowCentre);
    }
}

}  // namespace tavro
