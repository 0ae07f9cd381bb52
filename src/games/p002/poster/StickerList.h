#pragma once

#include "games/p002/poster/StickerKind.h"
#include "toolkit/layout/KSLayerJson.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/scroll/KSScrollLayer.h"

namespace tavro::p002 {

class Poster;

/// One tab of the poster's tools, and its scrolling list of icons. An icon that is tapped, or dragged onto the poster,
/// becomes a sticker there.
class StickerList final {
public:
    struct Hooks {
        std::function<void()> onTabClick;
        /// Whether icons may be taken just now.
        std::function<bool()> isOpen;
        /// A sticker has been chosen, and it has appeared on the poster.
        std::function<void()> onChosen;
        std::function<void()> onLanded;
    };

    /// The list waits, hidden, at the far end of `startLike`.
    StickerList(StickerKind kind, KSLayerJson& layout, Poster& poster, const KSScrollLayer& startLike, Hooks hooks);
    StickerList(const StickerList&) = delete;
    StickerList& operator=(const StickerList&) = delete;

    /// Whether the layout has what a list of that kind plays with: the list, its tab's button and mark, and in each
    /// cell an icon and the point by which it is dragged.
    static bool hasParts(StickerKind kind, const KSLayerJson& layout);

    StickerKind getKind() const { return m_kind; }
    /// Whether one of its stickers has ever landed.
    bool isDone() const { return m_doneMark->isVisible(); }

    void offerTab() { m_tabButton->setClickAble(true); }
    void highlightTab(bool chosen);
    void setShown(bool shown) { m_list->setVisible(shown); }
    /// The first time, the list rolls to its start to show that it scrolls.
    void onOpened();
    /// The poster is finished, so icons that are still in the air bring no sticker.
    void close() { m_closed = true; }

private:
    void initTab();
    void initScrollLayer(float startY);

    bool onItemTouchAble(KSSprite& icon, const Touch& touch);
    bool onItemWillMoveTo(KSSprite& icon, const KSTouchEvent& event);
    void onItemTouchEnded(KSSprite& icon, const KSTouchEvent& event);
    /// Hides the icon and answers its clone, which the list does not clip.
    KSBase& lift(KSSprite& icon);
    void flyToPoster(KSSprite& icon);
    void flyBack(KSSprite& icon);
    RefPtr<KSSprite> choose(KSSprite& icon, std::optional<Vec2> place);
    void itemMoveEndDeal(KSSprite& icon, KSSprite& sticker);
    void putBack(KSSprite& icon);

    StickerKind m_kind;
    KSLayerJson& m_layout;
    Poster& m_poster;
    Hooks m_hooks;
    RefPtr<KSScrollLayer> m_list;
    RefPtr<KSSprite> m_tabButton;
    RefPtr<KSSprite> m_tabPicture;
    RefPtr<Node> m_doneMark;
    RefPtr<KSSprite> m_highlight;
    bool m_wasOpened = false;
    bool m_closed = false;
};

}  // namespace tavro::p002
