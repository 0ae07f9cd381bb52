#pragma once

#include "engine/scene/Node.h"

#include <utility>
#include <vector>

namespace tavro {

class DScrollItem;
class DScrollLayer;
class PropInterface;

/// A prop of the room that a finger holds.
struct DScrollProp {
    PropInterface* prop = nullptr;
    /// Only the main one opens a gap in the bar.
    bool main = false;
    /// It has been over the bar, which it has paused.
    bool contact = false;

    bool operator==(const DScrollProp& other) const { return prop == other.prop; }
};

/// Moves things between the item bar and the room. It closes the gap behind an item that is lifted out, opens one under
/// a prop that sinks onto the bar, and turns a prop that is let go there into an item.
class DScrollDragManager final : public Node {
public:
    enum class PropFate { Stays, RunsBack, EntersBar };
    using PropCallback = std::function<void(PropInterface*)>;

    explicit DScrollDragManager(DScrollLayer& bar) : m_bar(bar) {}
    /// Null without a bar.
    static RefPtr<DScrollDragManager> create(DScrollLayer* bar);

    DScrollLayer* doIns() const { return &m_bar; }
    /// Whether an item is lifted or a prop is held.
    bool hasControlOne() const { return hasDragProp() || hasDragItemPtr(); }
    void printItemPosDebug() const;

    // Lifting an item out

    bool canDragItem(const DScrollItem& item) const;
    bool inDragRange(const DScrollItem& item) const;
    /// Makes it the drag item, if it may leave the bar. The others close in while the bar is paused.
    bool dragItemOut(DScrollItem& item);
    /// False when the item was let go in the room, which then calls deleteDragItem. Otherwise it slides back.
    bool dragItemEnd();
    /// The drag item becomes this wallpaper, or for 0 leaves the chain; its node is then for the caller to remove.
    void deleteDragItem(int paper);

    DScrollItem* getDragItemPtr() const { return m_dragItem; }
    bool hasDragItemPtr() const { return m_dragItem != nullptr; }
    /// Ignored while there is one.
    void setDragItemPtr(DScrollItem& item);
    void clearUpDragItemPtr(bool clearFromPos);

    // Props over the bar

    void propTouchAble(PropInterface& prop);
    PropFate propTouchEnd(PropInterface& prop);
    bool hasDragProp() const { return !m_props.empty(); }
    /// Both are null when there is none, and good until the next prop comes or goes.
    DScrollProp* getMainProp() { return m_props.empty() ? nullptr : &m_props.front(); }
    DScrollProp* getScrollProp(const PropInterface& prop);

    /// Called when a prop has arrived in the bar.
    const PropCallback& getPropMoveInSelector() const { return m_onPropMovedIn; }
    void setPropMoveInSelector(PropCallback callback) { m_onPropMovedIn = std::move(callback); }

private:
    void ocUpdateFixItems(bool on);
    void updateFixItems(float seconds);
    void fixAllItems();
    void restoreOtherItems();

    void ocPropUpdateFixItem(bool on);
    void propUpdateFixItem(float seconds);
    Vec2 getCenterInBar(const PropInterface& prop) const;
    /// How far the prop's lower edge lies below the top of the bar.
    float getDepth(const PropInterface& prop) const;
    /// How far the items step aside for it.
    float getPorpForFixLength(const PropInterface& prop) const;

    PropFate normalPropTouchEnd(DScrollProp record);
    PropFate mainPropTouchEnd(DScrollProp record);
    void mainPropBackToBar(PropInterface& prop);
    /// The nearest items to the left and to the right.
    std::pair<DScrollItem*, DScrollItem*> getMainPropSideItem(Vec2 center) const;
    void removeScrollProp(DScrollProp record);
    void removeMainProp();

    DScrollLayer& m_bar;
    DScrollItem* m_dragItem = nullptr;
    /// In the order in which they were touched, so the main one is the first.
    std::vector<DScrollProp> m_props;
    PropCallback m_onPropMovedIn;
};

}  // namespace tavro
