#pragma once

#include "hub/itembar/DScrollItem.h"
#include "toolkit/nodes/KSLayer.h"

#include <vector>

namespace tavro {

class DScrollDragManager;

/// The endless item bar of a room: a chain of one item for each mini-game and for each unused wallpaper and prop. When
/// scrolling opens space at one end, the item at the far end is carried over, or, while that one is still needed, the
/// rarest game item is cloned.
class DScrollLayer final : public KSLayer {
public:
    using ItemType = DScrollItem::ItemType;
    using Items = std::vector<DScrollItem*>;

    static constexpr float Height = 110;

    explicit DScrollLayer(int house);
    /// The bar is as wide as the visible area. The data is not used.
    static RefPtr<DScrollLayer> create(int house, void* data = nullptr);

    static constexpr float getSpace() { return DScrollItem::getSpace(); }
    static constexpr int getItemNormalZoder() { return DScrollItem::getNormalZoder(); }
    static constexpr float getItemPosY() { return Height / 2 + 20; }

    int getHouseIndex() const { return m_house; }
    DScrollDragManager* doDragManager() const { return m_dragManager; }

    // Touches. The three hooks become those of every item.

    void setTouchAbleSelector(TouchQuestion hook) { m_onItemTouchAble = std::move(hook); }
    void setWillMoveToSelector(TouchQuestion hook) { m_onItemWillMoveTo = std::move(hook); }
    void setTouchEndSelector(TouchHook hook) { m_onItemTouchEnd = std::move(hook); }
    /// From now on a finger scrolls the bar.
    void registerScrollTouch();
    void registerTouchToItem(DScrollItem& item);
    /// Ends the bar's handling of a finger, which an item shares with it, as if it had been lifted.
    void endScrollTouch(const Touch& touch);
    /// Kept for the room, which allows one touch on an item or a prop at a time.
    bool getControlTouch() const { return m_controlTouch; }
    void setControlTouch(bool taken) { m_controlTouch = taken; }

    // Scrolling

    /// A paused bar neither scrolls nor rolls.
    void pauseScroll();
    /// Also fills both ends, which the slides of a lift may have left open.
    void resumeScroll();
    bool isScrollPause() const { return m_paused; }
    /// Ends a fling or a roll. With `clean`, surplus clones go.
    void stopScroll(bool clean);

    /// Moves all items to the right at an even speed.
    void roll(float distance, float duration);
    void normalRoll(float distance, float duration) { roll(distance, duration); }
    void stopRoll(bool clear);
    /// Rolls by the bar's width and then calls the selector; prepRollBack comes back.
    void prepRoll();
    void prepRollBack();
    void setPrepareReadySelector(std::function<void(DScrollLayer*)> callback) { m_onPrepared = std::move(callback); }

    // The items

    /// In the order in which they were added.
    const Items& getItems() const { return m_items; }
    DScrollItem* getHeadPtr() const { return m_head; }
    DScrollItem* getEndPtr() const { return m_end; }
    void setHeadPtr(DScrollItem* item) { m_head = item; }
    void setEndPtr(DScrollItem* item) { m_end = item; }
    bool isHeadOrEndPtr(const DScrollItem* item) const { return item == m_head || item == m_end; }
    bool hasSameItem(const DScrollItem& item) const;
    void setItemVisible(bool visible);

    /// Makes room near the left edge for a new, hidden item, and answers its place in the world.
    Vec2 addGiftItem(ItemType type, int number);
    /// A hidden item for the prop, between two neighbours that have already stepped aside.
    DScrollItem* createPropIn(const PropInterface& prop, DScrollItem* left, DScrollItem* right, Vec2 position);
    /// Takes the item out of the chain, and unless `keepNode` is set off the bar. False when it is not the bar's.
    bool removeItem(DScrollItem* item, bool keepNode);

    /// These see to it that the chain reaches beyond the edges. `dragItem` is the item being lifted out, if any.
    void fillItem(const DScrollItem* dragItem = nullptr);
    void fillHeadItem(const DScrollItem* dragItem);
    void fillEndItem(const DScrollItem* dragItem);
    /// Deletes the clones that lie well out of view.
    void deleteItem();
    void clearUpAllItems();

private:
    enum class Side { Left = -1, Right = 1 };

    void initItems();
    void initItemsOf(ItemType type, const std::vector<int>& numbers);
    void adopt(const RefPtr<DScrollItem>& item);
    /// Makes two items neighbours. A null one makes the other the head or the end.
    void link(DScrollItem* left, DScrollItem* right);
    /// Puts an item that is in no chain beyond the outermost one.
    void attach(DScrollItem& item, Side side);

    static Side opposite(Side side) { return side == Side::Left ? Side::Right : Side::Left; }
    static DScrollItem* neighbour(const DScrollItem& item, Side side);
    static void shiftFrom(DScrollItem* first, Side side, float distance);
    DScrollItem* outermost(Side side) const { return side == Side::Left ? m_head : m_end; }
    bool isBeyond(const DScrollItem& item, Side side) const;

    void fill(Side side, const DScrollItem* dragItem);
    DScrollItem* takeSpareItem(Side side);
    RefPtr<DScrollItem> createFill() const;
    void deleteFrom(Side side);

    void shiftAll(float distance);
    bool onScrollTouchAble(const KSTouchEvent& event);
    void onScrollWillMoveTo(const KSTouchEvent& event);
    void onScrollTouchEnd();
    void perScrollSpeed(const KSTouchEvent& event);
    void updateScrollAutoMove(float seconds);
    void updateRoll(float seconds);
    void rollFinish();

    /// The finger's speed in points a second, from its moves within the latest millisecond that had any.
    struct Swipe {
        std::int64_t previousStamp = 0;
        std::int64_t lastStamp = 0;
        float distance = 0;
        float speed = 0;
    };

    int m_house;
    Items m_items;
    DScrollItem* m_head = nullptr;
    DScrollItem* m_end = nullptr;
    DScrollDragManager* m_dragManager = nullptr;
    KSSprite* m_touchArea = nullptr;

    Swipe m_swipe;
    float m_flingSpeed = 0;
    float m_rollSpeed = 0;
    float m_rollSecondsLeft = 0;
    bool m_paused = false;
    bool m_preparing = false;
    bool m_controlTouch = false;

    TouchQuestion m_onItemTouchAble;
    TouchQuestion m_onItemWillMoveTo;
    TouchHook m_onItemTouchEnd;
    std::function<void(DScrollLayer*)> m_onPrepared;
};

}  // namespace tavro
