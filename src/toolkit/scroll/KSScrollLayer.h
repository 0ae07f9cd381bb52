#pragma once

#include "toolkit/nodes/KSLayer.h"
#include "toolkit/scroll/KSScrollItem.h"
#include "toolkit/scroll/KSTrackBar.h"

namespace tavro {

/// A list that is dragged along one axis. The layer itself moves, with its entries as children, behind a window that is
/// fixed in its parent's space. Let go, it flings, bounces back from its ends, or turns a page of one window's length.
///
/// The positions that are single numbers are the layer's own, along the axis. An entry's tag is its index.
class KSScrollLayer : public KSLayer {
public:
    using ListHook = std::function<void(KSScrollLayer*)>;
    using PageHook = std::function<void(KSScrollLayer*, int page, int previousPage)>;

    /// The tag of the action that settles the list.
    static constexpr int ScrollTag = 3101;
    /// The tag of the protected node's children that lockLayerJsonBackground keeps in the window.
    static constexpr int BackgroundTag = 32020;

    struct ItemOptions {
        /// Where the list takes touches, in its parent's space. Without one, the window.
        std::optional<Rect> touchRect;
        /// Loads and shows only the entries of the current page and its neighbours.
        bool lazyLoad = false;
        /// The entries' press look. Opaque white is none.
        std::uint8_t effectOpacity = Opaque;
        Color3 effectColor = Color3::White;
        /// Whether the entries report clicks to the item click hook.
        bool clickAble = false;
        /// Lets entries that are layers take touches in their whole slot.
        bool itemTouchRect = false;
        bool clip = false;
        float itemSpacing = 0;
        float firstOffset = 0;
    };

    struct PageItems {
        /// The first entry of which more than half lies in the page, or -1.
        int firstIndex = -1;
        int lastIndex = -1;
        /// The position that puts the first entry at the start of the window.
        float position = 0;
        /// False when the entries end before the page does.
        bool isFull = false;
    };

    virtual bool isHScrollbox() const = 0;

    // Building

    /// Replaces all children by the items, in a row from the start of the window.
    void initWithItems(KSScrollItem::List items, const Rect& scrollRect, const ItemOptions& options);
    /// Makes the toolkit children the entries, where they stand, and the layer's present box the window.
    void initWithSubNodes(bool clip);
    /// The pressed picture for the entries of later calls of initWithItems.
    void setSpriteItemSelectedSuffix(std::string suffix, std::string extra = {});
    /// Replaces the node behind the entries. Null only removes it.
    void setBackground(KSBase* content, float x, float y);
    /// Keeps the background that a layout gave the list in the middle of the window.
    void lockLayerJsonBackground();

    // The window and the range

    Rect getScrollRect() const { return m_scrollRect; }
    Rect getTouchRect() const { return m_touchRect; }
    /// The rectangle is also where the list clips and takes touches.
    void setScrollRect(const Rect& rect);
    /// Makes the present box the window, and the present position the start.
    void resetScrollRectWithBoundingBox();
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the entries again and settles the list. The page count stays.
    void refreshScrollContent();
    /// Extra room to scroll before the first entry and after the last.
    void setScrollFirstLastSpace(float first, float last);

    float getMinPosition() const;
    float getMaxPosition() const;
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const;
    /// From the length of the entries up to and including this one.
    virtual float getItemScrollPosition(int index) const = 0;

    // Scrolling

    /// Settles the list after a drag of that length and duration. Without either, it only comes back into range.
    void updateScrollPosition(float delta = 0, std::int64_t elapsedMs = 0);
    /// Hard stops in place of the rubber band and the bounce, that far beyond the present range.
    void setLimitScroll(bool limit, float maxRoom = 0, float minRoom = 0);
    /// When off, the list cannot be dragged, changes pages at once, and its page numbers wrap around.
    void setIsPageScrollAni(bool animated);
    bool getIsPageScrollAni() const { return m_animated; }
    /// Holds the list still while an entry is dragged out of it. The entries still take touches.
    void pauseScroll();
    /// Takes effect a moment later, when the touch that paused the list has passed.
    void resumeScroll();
    bool isScrollPaused() const { return m_scrollPaused; }

    // Pages. Those of a list that scrolls freely may be fractional.

    bool isPaging() const { return m_paging; }
    void setPaging(bool paging) { m_paging = paging; }
    float getPageCount() const { return m_pageCount; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    PageItems getPageItems(float page) const;
    /// Null when the page has none.
    KSScrollItem* getCurrentPageFirstItem() const { return getItem(getPageItems(getCurrentPage()).firstIndex); }

    void showPage(float page, bool lazyAsync = true, bool animate = true);
    void showCurrPage(bool animate) { showPage(m_currentPage, true, animate); }
    void showNextPage() { showPage(m_currentPage + 1); }
    void showPrevPage() { showPage(m_currentPage - 1); }
    void showLast(bool lazyAsync, bool animate);
    void showPageAndHideOther(float page);
    /// Entering the scene does this.
    void loadFirstPageOnce(bool lazyAsync, bool animate);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    /// Loads and shows the entries of the page and its two neighbours, and hides all others.
    void lazyLoadPage(float page, bool async);

    /// The list does not keep the indicator alive.
    void setPageChangedTrackbar(KSTrackBar* indicator);
    KSTrackBar* getPageChangedTrackbar() const { return m_indicator; }

    // Entries. An index outside the list gives null, or does nothing.

    const KSScrollItem::List& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    KSScrollItem* getItem(int index) const;
    KSScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node ? node->getTag() : -1; }
    void setSelectedItem(int index);
    int getSelectedItem() const { return m_selectedItem; }
    int getPreSelectedItem() const { return m_preSelectedItem; }

    /// The later entries make room, and then the node joins the list. Answers where it will stand, so that the caller
    /// can fly it there meanwhile.
    Vec2 insertItem(int index, const RefPtr<KSScrollItem>& item, float duration, ListHook done = {}, float wait = 0);
    Vec2 addItem(const RefPtr<KSScrollItem>& item, float duration, ListHook done = {}, float wait = 0);
    /// The later entries close the gap. Without `removeNode` the node stays where it is.
    void removeItem(int index, float duration, bool removeNode = true, ListHook done = {});
    void removeItem(const KSScrollItem* item, float duration, bool removeNode = true, ListHook done = {});
    void removeItem(const Node* node, float duration, bool removeNode = true, ListHook done = {});

    // Hooks

    /// Receives the entry's node.
    void setOnItemClick(TouchHook hook) { m_onItemClick = std::move(hook); }
    void setOnPageChange(PageHook hook) { m_onPageChange = std::move(hook); }
    void setOnScrollStoped(ListHook hook) { m_onScrollStoped = std::move(hook); }
    virtual void doEventScrollStoped();

    bool containsTouchLocation(const Touch& touch) const override;
    bool doEventTouchAble(Node* node, KSTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, KSTouchEvent* event) override;
    void doEventMoveEnded(Node* node, KSTouchEvent* event) override;
    void onEnter() override;
    void update(float seconds) override;
    void describe(NodeDescription& description) const override;

protected:
    explicit KSScrollLayer(bool horizontal);

    /// The scaled length of the first `count` entries, with the spacing after each.
    float getLengthOfItems(int count) const;

private:
    // The axis. Entries follow each other to the right or downwards, so the layer goes the opposite way to show them.
    float along(Vec2 vector) const { return isHScrollbox() ? vector.x : vector.y; }
    float along(Size size) const { return along(size.toVec2()); }
    Vec2 withAlong(Vec2 vector, float value) const;
    Vec2 towardsLaterItems(float distance) const { return isHScrollbox() ? Vec2(distance, 0) : Vec2(0, -distance); }
    float getScaleAlong() const { return along(Vec2(getScaleX(), getScaleY())); }
    float getWindowLength() const { return along(m_scrollRect.size()); }
    float clampToRange(float position) const;

    void startBuilding(const Rect& scrollRect, const Rect& touchRect, bool clip);
    void setTouchRect(const Rect& rect);
    void placeItem(const KSScrollItem& item, float slotStart) const;
    void stretchTouchArea(const KSScrollItem& item, float slotStart) const;
    void applyItemOptions(KSBase& entry, const ItemOptions& options);
    void reportItemClick(Node* entry, KSTouchEvent* event) const;
    void shareTouchesWith(KSBase& entry) const;
    std::vector<Node*> getChildrenInListOrder() const;
    void countPages();

    void turnPage(float delta);
    void fling(float target);
    RefPtr<Action> glideTo(float seconds, float position) const;
    void runScroll(const RefPtr<Action>& movement);
    void hideItemsOutside(int firstIndex, int lastIndex);

    float getInsertPosition(int index) const;
    void shiftItemsFrom(int index, int tagChange, float distance, float duration, float wait);
    void finishChangeAfter(float seconds, const char* keyPrefix, std::function<void()> finish, ListHook done);

    static inline int s_scheduleNo = 0;

    KSScrollItem::List m_items;
    float m_itemSpacing = 0;
    bool m_builtFromSubNodes = false;
    bool m_lazyLoading = false;
    int m_selectedItem = -1;
    int m_preSelectedItem = -2;
    PictureVariant m_pressedItemPicture;
    WeakPtr<Node> m_background;

    Rect m_scrollRect;
    Rect m_touchRect;
    Vec2 m_firstPagePosition;
    /// In the parent's units.
    float m_contentLength = 0;
    float m_firstSpace = 0;
    float m_lastSpace = 0;

    bool m_animated = true;
    bool m_scrollPaused = false;
    bool m_limitScroll = false;
    Vec2 m_lastTouchPoint;

    bool m_paging = false;
    bool m_firstPageLoaded = false;
    float m_pageCount = 0;
    float m_currentPage = 0;
    WeakPtr<KSTrackBar> m_indicator;

    TouchHook m_onItemClick;
    PageHook m_onPageChange;
    ListHook m_onScrollStoped;
};

}  // namespace tavro
