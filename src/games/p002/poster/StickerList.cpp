/*
 * Runs one tab and its scrolling list of icons, from which stickers reach the poster by a tap or
 * by a drag to the left. Choosing makes the sticker at once, though hidden; itemMoveEndDeal puts
 * the icon back and lands the sticker when the flight or drag is over. While an icon is out, its
 * user object holds the copy seen in its stead and the scroll is paused, which keeps other icons
 * from being taken. putBack undoes all of this.
 */
#include "games/p002/poster/StickerList.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "games/p002/poster/Poster.h"
#include "helpers/QMGet.h"
#include "services/Common.h"

namespace tavro::p002 {

namespace {

constexpr int CloneZOrder = 102;
constexpr float PressedIconScale = 1.15f;
constexpr float FlightSeconds = 0.3f;

void highlight(KSSprite* tile, bool chosen)
{
    if (tile)
        tile->loadSpriteTexture(chosen ? "game/common/frame/tap_1.png" : "game/common/frame/tap_0.png");
}

void removeClone(Node& icon)
{
    if (auto* clone = dynamic_cast<Node*>(icon.getUserObject()))
        clone->removeFromParent();
    icon.setUserObject(nullptr);
}

/// Whether the first lies wholly within the second.
bool checkCollision(const Rect& inner, const Rect& outer)
{
    // Two opposite corners are enough for upright rectangles: within (0, 0) to (100, 100), one
    // from (80, 10) to (110, 40) fails by its second corner.
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

/// Where the icon goes so that its cell's "point" comes under the finger, in the cell.
Vec2 getTouchItemAdsorbPos(const KSSprite& icon, const Touch& touch)
{
    const Node& cell = *icon.getParent();
    // With the finger at (200, 100), the point at (60, 40) and the icon saved at (50, 50), the
    // icon goes to (190, 110), which carries the point along to (200, 100).
    return cell.toNodeSpace(touch.location) - (cell.getChildByName("point")->getPosition() - icon.getSavedPosition());
}

}  // namespace

bool StickerList::hasParts(StickerKind kind, const KSLayerJson& layout)
{
    const std::string tabName = getTabName(kind);
    const Node* tab = layout.getSubNode(tabName);
    const KSScrollLayer* list = layout.getSubScrollLayer(tabName + "_pannel");
    if (!tab || !list)
        return false;

    bool whole = QMGet::need("complete", tab) && QMGet::need<KSSprite>("prop", tab);
    // The tab's picture and the cells' frames only show which is chosen: told of, and done without.
    QMGet::need<KSSprite>("tap", tab);
    for (const auto& item : list->getItems()) {
        const Node* cell = item->getContentNode();
        // The &= goes on after a miss, so every cell is looked at and not just those up to the
        // first bad one.
        whole &= QMGet::need<KSSprite>("ico01", cell) && QMGet::need("point", cell);
        if (kind != StickerKind::Ornament)
            QMGet::need<KSSprite>("bar_click", cell);
    }
    return whole;
}

StickerList::StickerList(StickerKind kind, KSLayerJson& layout, Poster& poster, const KSScrollLayer& startLike,
                         Hooks hooks)
    : m_kind(kind),
      m_layout(layout),
      m_poster(poster),
      m_hooks(std::move(hooks)),
      m_list(layout.getSubScrollLayer(std::string(getTabName(kind)) + "_pannel"))
{
    initTab();
    initScrollLayer(startLike.getMaxPosition());
}

void StickerList::initTab()
{
    const Node* tab = m_layout.getSubNode(getTabName(m_kind));
    m_tabPicture = QMGet::ks_sprite("tap", tab);
    m_doneMark = QMGet::node("complete", tab);
    m_doneMark->addChild(KSSprite::create("game/P002_model/complete.png"));
    m_doneMark->setVisible(false);

    m_tabButton = QMGet::ks_sprite("prop", tab);
    m_tabButton->noClickMoveEffect();
    m_tabButton->setOnClick([this](Node*, KSTouchEvent*) { m_hooks.onTabClick(); });
    m_tabButton->setClickAble(false);
}

void StickerList::initScrollLayer(float startY)
{
    // The place from the layout must be saved before the list is moved off it: onOpened brings the
    // list back there.
    m_list->saveCurrentProperties();
    m_list->setPositionY(startY);
    m_list->pauseScroll();
    setShown(false);

    int number = 0;
    for (const auto& item : m_list->getItems()) {
        KSSprite& icon = *QMGet::ks_sprite("ico01", item->getContentNode());
        // Counts from 1, as the sticker files do: the third title cell gives title_03.png.
        icon.setTag(++number);
        icon.noClickMoveEffect();
        icon.saveCurrentProperties();
        icon.setTouchSwallowsTouches(false);
        icon.setOnTouchAble([this, &icon](Node*, KSTouchEvent* event) { return onItemTouchAble(icon, event->touch); });
        icon.setOnWillMoveTo([this, &icon](Node*, KSTouchEvent* event) { return onItemWillMoveTo(icon, *event); });
        icon.setOnTouchEnded([this, &icon](Node*, KSTouchEvent* event) { onItemTouchEnded(icon, *event); });
    }
}

void StickerList::highlightTab(bool chosen)
{
    highlight(m_tabPicture, chosen);
}

void StickerList::onOpened()
{
    // Only the first opening flies in. The scroll stays paused until that ends, so no icon can be
    // taken on the way.
    if (std::exchange(m_wasOpened, true))
        return;
    m_list->runAction(sequence(moveTo(FlightSeconds, m_list->getSavedPosition()), call([this] {
                                   m_list->resumeScroll();
                                   m_list->refreshScrollContent();
                               })));
}

bool StickerList::onItemTouchAble(KSSprite& icon, const Touch& touch)
{
    // A paused scroll means that the list has not arrived yet or that another icon is out.
    if (m_closed || !m_hooks.isOpen() || m_list->isScrollPaused() || !m_list->containsTouchLocation(touch))
        return false;
    icon.runAction(scaleTo(GameUtil::PickUpSeconds, icon.getSavedScale() * PressedIconScale));
    return true;
}

bool StickerList::onItemWillMoveTo(KSSprite& icon, const KSTouchEvent& event)
{
    if (!m_list->isScrollPaused() && event.isDragOutLeft(20, 50, 10)) {
        // Otherwise the release would count as a tap. lift pauses the scroll, so this branch runs
        // once in a drag.
        event.setIsClick(false);
        // From where this very move is about to put it.
        icon.runAction(
            moveBy(GameUtil::PickUpSeconds, getTouchItemAdsorbPos(icon, event.touch) - Vec2(event.x, event.y)));
        lift(icon).followNode(&icon, {}, true, true);
    }
    return m_list->isScrollPaused();
}

// A copy on the layout stands in for the icon, which is hidden in its cell. In a drag the copy
// follows the icon; after a tap it flies on its own.
KSBase& StickerList::lift(KSSprite& icon)
{
    Common::sound.play("Common:006");
    m_poster.hideFrame();
    m_list->pauseScroll();
    KSBase& clone = *icon.cloneToNode(&m_layout, CloneZOrder, false, false);
    icon.setUserObject(RefPtr<Node>(clone.nodeInstance()));
    icon.setVisible(false);
    return clone;
}

void StickerList::onItemTouchEnded(KSSprite& icon, const KSTouchEvent& event)
{
    icon.setEnabled(false, false);
    icon.stopAllActions();
    icon.restoreSavedScale(GameUtil::PickUpSeconds);

    // A tap flies to the usual place; a touch that lifted nothing settles back; a drag lands only
    // when wholly within the sheet, and otherwise returns.
    if (event.isClick())
        flyToPoster(icon);
    else if (!icon.getUserObject())
        icon.restoreSavedPosition(GameUtil::PickUpSeconds, false, true, false);
    else if (checkCollision(icon.getContentRectInWorld(), m_poster.getSheet().getContentRectInWorld()))
        itemMoveEndDeal(icon, *choose(icon, icon.getWorldPosition()));
    else
        flyBack(icon);
}

// choose comes before lift because the flight needs the new sticker's place, which is random for
// an ornament.
void StickerList::flyToPoster(KSSprite& icon)
{
    // The flight holds the sticker, which the reset button may take off the poster meanwhile.
    const RefPtr<KSSprite> sticker = choose(icon, std::nullopt);
    lift(icon).nodeInstance()->runAction(sequence(moveTo(FlightSeconds, sticker->getPositionInNode(&m_layout)),
                                                  call([this, &icon, sticker] { itemMoveEndDeal(icon, *sticker); })));
}

void StickerList::flyBack(KSSprite& icon)
{
    icon.runAction(sequence(moveTo(FlightSeconds, icon.getSavedPosition()), call([this, &icon] {
                                putBack(icon);
                                m_list->updateScrollPosition(0, 0);
                            })));
}

RefPtr<KSSprite> StickerList::choose(KSSprite& icon, std::optional<Vec2> place)
{
    if (m_kind != StickerKind::Ornament) {
        // Off before on, so that picking the same cell again leaves it lit.
        highlight(m_highlight, false);
        m_highlight = QMGet::ks_sprite("bar_click", icon.getParent());
        highlight(m_highlight, true);
    }
    m_hooks.onChosen();
    return m_poster.addTargetSprite(m_kind, icon.getTag(), place);
}

void StickerList::itemMoveEndDeal(KSSprite& icon, KSSprite& sticker)
{
    if (m_closed)
        return removeClone(icon);

    // Comes before land, which may refuse: the icon returns to the list either way.
    putBack(icon);
    if (!m_poster.land(sticker, m_kind))
        return;
    m_doneMark->setVisible(true);
    m_hooks.onLanded();
}

void StickerList::putBack(KSSprite& icon)
{
    removeClone(icon);
    icon.restoreSavedPosition();
    icon.setVisible(true);
    icon.setEnabled(true, true);
    // Comes last, since this lets the next icon be taken.
    m_list->resumeScroll();
}

}  // namespace tavro::p002
