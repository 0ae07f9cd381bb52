// The fifth and sixth steps: a decoration and a straw are taken from two lists that work alike. An icon never leaves
// its list, which clips it. It moves about hidden, and a copy on the scene, its user object, follows it.

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "helpers/QMGet.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro::p005 {
namespace {

// A tapped icon starts from its cell in the list, while a dropped one is already over the cream
// and has less way to go.
constexpr float TapFlightSeconds = 0.5f;
constexpr float DropFlightSeconds = 0.2f;
constexpr float FlashSeconds = 0.8f;
/// The one glass whose straws stand higher, because of its stem.
constexpr int StemmedGlass = 4;
/// From where a straw hovers to where it stands.
constexpr Vec2 StrawDrop{-30, -120};

/// Replaces the holder's child of that name by a copy of the icon.
Node& putOn(Node& holder, const std::string& name, int zOrder, KSSprite& icon, Vec2 position)
{
    // Without this, a second choice would stand beside the first, as two children of one name.
    if (Node* old = holder.getChildByName(name))
        old->removeFromParent();
    Node& copy = *icon.cloneToNode(&holder, zOrder, false, false)->nodeInstance();
    copy.setName(name);
    // The icon is hidden at this moment, since shelf_takeOut hid it, so the copy's visibility is
    // set here and not left to the cloning.
    copy.setVisible(true);
    // The icon misses the place when its list has glided on during the flight.
    copy.setPosition(position);
    return copy;
}

}  // namespace

// The code that fills and serves the shelves dereferences the icons and the straw slots without a
// test, so a true result here is its precondition.
bool P005::hasShelfParts() const
{
    bool whole = true;
    for (const Shelf* shelf : {&m_decorations, &m_straws}) {
        for (const auto& item : shelf->list->getItems()) {
            const Node* cell = item->getContentNode();
            // With &= the loop goes on after a miss, so the items that follow are looked up as
            // well.
            whole &= QMGet::need<KSSprite>("icon", cell) && QMGet::need("offset", cell);
        }
    }
    const Node* byGlass = getSceneJson()->getSubNode("glass_layer");
    // Both glasses are checked, because step6_init picks one of them by the glass the child has
    // chosen.
    for (const char* glass : {"glass01", "glass02"})
        whole &= hasSlots(QMGet::need(glass, byGlass), "straw", m_straws.list->getItems().size());
    return whole;
}

void P005::step5_init()
{
    shelf_init(m_decorations, m_creamPicture->getChildByName("zs"));
}

void P005::step5_begin()
{
    shelf_open(m_decorations, "qwe01", "P005:tech_orn");
}

// The icon's tag picks the slot: the third item has tag 3 and goes to "zs03". The slot's place is
// worked out in m_creamTop's space for the copy that stays there, and in world space for the
// flight.
void P005::step5_decorate_response(KSSprite& icon, float seconds)
{
    const Node& slot = *m_decorations.slots->getChildByName(formatText("zs%02d", icon.getTag()));
    const Vec2 onCream = m_decorations.slots->getBoundingBox().origin() + slot.getPosition();
    shelf_fly(m_decorations, icon, seconds, slot, m_creamTop->toWorldSpace(onCream), [this, &icon, onCream] {
        Node& decoration = putOn(*m_creamTop, "decorate", 1, icon, onCream);
        playSound("Effect:008");
        KSUtils::playParticle("particles/change02.plist", &decoration, EffectZOrder);
        shelf_offerNext(m_decorations);
    });
}

void P005::step5_next()
{
    // The next shelf is shown before the scene travels on, and not only when step6_init runs after
    // the arrival.
    m_straws.layer->setVisible(true);
    shelf_close(m_decorations, "qwe02", "bg06", [this] { gotoStep(StrawStep); });
}

void P005::step5_end()
{
    shelf_end(m_decorations);
}

void P005::step6_init()
{
    const Node& slotsByGlass = *getSceneJson()->getSubNode("glass_layer");
    // Tag 4 takes its slots from "glass01", every other glass from "glass02".
    shelf_init(m_straws, slotsByGlass.getChildByName(m_glass->getTag() == StemmedGlass ? "glass01" : "glass02"));
}

void P005::step6_begin()
{
    shelf_open(m_straws, "asd01", "P005:tech_straw");
}

// The straw arrives in two moves. The icon flies to a hovering point, which is the slot's place
// less StrawDrop, so a slot at (100, 50) gives (130, 170). There the copy takes over and sinks by
// StrawDrop to (100, 50).
void P005::step6_straw_response(KSSprite& icon, float seconds)
{
    const Node& slot = *m_straws.slots->getChildByName(formatText("straw%02d", icon.getTag()));
    const Vec2 inGlass = m_glassRect.origin() + slot.getPosition();
    // It captures by value, because it runs long after this method has returned, when the straw
    // has come down.
    const auto land = [this, inGlass] {
        playSound("Effect:008");
        playParticleAt("particles/change01.plist", m_glass, EffectZOrder, inGlass);
        shelf_offerNext(m_straws);
    };
    shelf_fly(m_straws, icon, seconds, slot, m_glass->toWorldSpace(inGlass) - StrawDrop, [this, &icon, inGlass, land] {
        Node& straw = putOn(*m_glass, "straw", BehindJuice, icon, inGlass - StrawDrop);
        // The sound, the sparkle and the offer to move on wait for the end of the drop. The icon
        // goes home without waiting for it, as shelf_fly runs that step right after this callback.
        straw.runAction(sequence(easeBackIn(moveBy(0.5f, StrawDrop)), call(land)));
    });
}

void P005::step6_next()
{
    shelf_close(m_straws, "asd02", "bg07", [this] { gotoStepFlash(ServingStep, FlashSeconds, Color3::Black); });
}

void P005::step6_end()
{
    shelf_end(m_straws);
}

// Prepares a shelf that is visible but does not react yet; shelf_open enables it when its
// animation has ended. The slots must be set here, because the responses look their target up in
// them.
void P005::shelf_init(Shelf& shelf, Node* slots)
{
    showStands(false);
    if (m_plate03)
        m_plate03->setVisible(true);
    setWaterPercent(FullLevel);
    shelf.slots = slots;
    shelf.layer->setVisible(true);
    shelf.layer->setEnabled(false, true);
    // The list starts at its last page so that shelf_open can let it glide to the first, which
    // shows the child all there is.
    shelf.list->setPosition(shelf.list->getLastPagePosition());

    int number = 0;
    for (const auto& item : shelf.list->getItems()) {
        KSSprite& icon = *QMGet::ks_sprite("icon", item->getContentNode());
        // Tags count from 1 in the order of the list, and the slots' names are built from them, so
        // reordering the items changes where they land.
        icon.setTag(++number);
        // The list gets the same touch as the icon, so a drag that begins on an icon can still
        // scroll.
        icon.setTouchSwallowsTouches(false);
        icon.noClickMoveEffect();
        // Both captured names are references, so the handlers hold on to the shelf and the icon
        // themselves and outlive this loop. The shelf must therefore be a lasting object, as
        // m_decorations and m_straws are.
        icon.setOnTouchAble([&](Node*, KSTouchEvent* event) { return shelf_icon_onTouchAble(shelf, icon, *event); });
        icon.setOnWillMoveTo([&](Node*, KSTouchEvent* event) { return shelf_icon_onWillMoveTo(shelf, icon, *event); });
        icon.setOnTouchEnded([&](Node*, KSTouchEvent* event) { shelf_icon_onTouchEnded(shelf, icon, *event); });
    }
}

void P005::shelf_open(const Shelf& shelf, const std::string& animation, const std::string& advice)
{
    playSound("Common:ui_slide");
    // The advice is copied, since this runs at the end of the animation, when the caller's string
    // may be gone. The shelf is kept by reference.
    const auto showItems = [&shelf, advice] {
        playSound(advice);
        shelf.layer->setEnabled(true, true);
        shelf.list->runAction(easeSineOut(moveTo(0.5f, shelf.list->getFirstPagePosition())));
    };
    if (KSActionTimeline* slide = play(animation, showItems))
        slide->setPositionFrameOffset(getEdgeOffset());
}

// The shelf slides out while the background travels. Only the travel decides when onArrived is
// called, one second after it has ended.
void P005::shelf_close(const Shelf& shelf, const std::string& animation, const std::string& travel,
                       std::function<void()> onArrived)
{
    // This comes first because shelf_offerNext tests it: a thing that is still flying then lands
    // without offering the next step again.
    shelf.layer->setEnabled(false, true);
    if (KSActionTimeline* slide = play(animation))
        slide->setPositionFrameOffset(getEdgeOffset());
    play(travel, [this, onArrived = std::move(onArrived)] { runActionDelay(1, onArrived); });
}

void P005::shelf_end(const Shelf& shelf)
{
    shelf.layer->setVisible(false);
    if (m_plate03)
        m_plate03->setVisible(false);
    // The chosen icon has stayed hidden since it was taken out, as its copy is in the drink. The
    // list is made whole again here.
    if (shelf.chosen)
        shelf.chosen->setVisible(true);
}

bool P005::shelf_icon_onTouchAble(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event)
{
    // A paused list means that an icon is out of it already, so only one travels at a time. The
    // second test refuses icons that have scrolled out of the list's window.
    if (shelf.list->isScrollPaused() || !shelf.list->containsTouchLocation(event.touch))
        return false;

    icon.stopAllActions();
    icon.runAction(scaleBy(0.1f, 1.1f));
    playSound("Common:006");
    return true;
}

// Handles a drag in two phases. While the list scrolls, it waits for the finger to pull the icon
// out to the left. From then on the list is paused, and the icon is watched until it comes over
// the cream.
bool P005::shelf_icon_onWillMoveTo(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event)
{
    if (shelf.list->isScrollPaused()) {
        // The cream is the drop area for both shelves, for the straws too. The icon need not be
        // released there: reaching it is enough.
        if (m_creamTop->getContentRectInNode().contains(icon.getPositionInNode(m_creamTop))) {
            // Both touches end before the flight begins, or the finger and the flight would move
            // the icon at once.
            shelf.list->cancelThisTouch();
            icon.cancelThisTouch();
            (this->*shelf.respond)(icon, DropFlightSeconds);
        }
        return true;
    }

    if (event.isDragOutLeft(20, 50, 10)) {
        // If this touch still counted as a click, its end would take the icon out a second time
        // and make another copy.
        event.setIsClick(false);
        shelf_takeOut(shelf, icon);
        snapToFinger(icon, QMGet::child_WPos("offset", icon.getParent()), event);
    }
    return false;
}

void P005::shelf_icon_onTouchEnded(const Shelf& shelf, KSSprite& icon, const KSTouchEvent& event)
{
    // Undoes the swelling from shelf_icon_onTouchAble, which may still be under way.
    icon.stopAllActions();
    icon.restoreSavedScale(0.1f);
    if (event.isClick()) {
        shelf_takeOut(shelf, icon);
        (this->*shelf.respond)(icon, TapFlightSeconds);
    } else if (shelf.list->isScrollPaused()) {
        backToScroll(&icon, shelf.list);
    }
}

// Pausing the list does more than stop it: the touch handlers read the pause as the sign that an
// icon is out. The user object links the icon to its copy until goHome removes the copy and clears
// the link.
void P005::shelf_takeOut(const Shelf& shelf, KSSprite& icon)
{
    shelf.list->pauseScroll();
    KSBase* copy = icon.cloneToNode(this, EffectZOrder, false, true);
    copy->followNode(&icon, {}, true, true);
    icon.setUserObject(copy->nodeInstance());
    icon.setVisible(false);
}

/// Flies an icon to a point of the world, into the pose of the slot, and lets `place` copy it there.
void P005::shelf_fly(Shelf& shelf, KSSprite& icon, float seconds, const Node& slot, Vec2 target,
                     std::function<void()> place)
{
    // The list lacks just the icon whose copy is in the drink, so the one chosen before comes back
    // into view.
    if (KSSprite* replaced = std::exchange(shelf.chosen, &icon))
        replaced->setVisible(true);
    setNextTouchable(false);

    // Puts the icon back into its cell but leaves it hidden. The copy is removed before the link
    // to it is cleared, since the link is the way to find it.
    const auto goHome = [&icon, list = shelf.list] {
        icon.restoreSavedPosition();
        icon.restoreSavedRotation();
        icon.restoreSavedScale();
        static_cast<Node*>(icon.getUserObject())->removeFromParent();
        icon.setUserObject(nullptr);
        list->resumeScroll();
        list->updateScrollPosition(0, 0);
    };
    icon.stopAllActions();
    // The target is a point of the world, but moveTo works in the space of the icon's parent.
    // `place` must run before goHome, because it copies the icon in the pose of the slot, which
    // goHome resets.
    icon.runAction(sequence(spawn(moveTo(seconds, icon.getParent()->toNodeSpace(target)),
                                  scaleTo(seconds, slot.getScaleX(), slot.getScaleY()),
                                  rotateTo(seconds, slot.getRotationX(), slot.getRotationY())),
                            call(std::move(place)), call(goHome)));
}

void P005::shelf_offerNext(const Shelf& shelf)
{
    // A thing that lands after the child has moved on must not offer to move on a second time.
    if (shelf.layer->isEnabled())
        offerNext();
}

}  // namespace tavro::p005
