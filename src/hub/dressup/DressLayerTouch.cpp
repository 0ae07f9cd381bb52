// How the wardrobe's items are put on and taken off.

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "helpers/InteractiveAnimation.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "helpers/TipArrowSprite.h"
#include "hub/dressup/DressLayer.h"
#include "hub/dressup/LevelLockDialog.h"
#include "services/UtilSound.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float TapFlightSeconds = 0.5f;
constexpr float DropFlightSeconds = 0.1f;
constexpr float FlightPace = 0.5f;
constexpr float ComeBackSeconds = 0.5f;

constexpr const char* TapSound = "Common:006";
constexpr const char* PickUpSound = "Common:007";

// Ends the pick-up scaling, which might otherwise still be running against the return to scale 1.
void settle(Node& icon)
{
    icon.stopAllActions();
    icon.runAction(scaleTo(GameUtil::PickUpSeconds, 1));
}

}  // namespace

// The handlers keep references to the elements of m_items, so the vector must not grow or shrink
// from here on.
void DressLayer::registerTouch()
{
    for (const Item& item : m_items) {
        item.icon->noClickMoveEffect();
        item.icon->setOnTouchAble([this, &item](Node*, KSTouchEvent*) { return onClothesTouchAble(item); });
        item.icon->setOnWillMoveTo([this, &item](Node*, KSTouchEvent* e) { return onClothesWillMove(item, *e); });
        item.icon->setOnTouchEnded([this, &item](Node*, KSTouchEvent* e) { onClothreTouchEnd(item, *e); });
        if (!item.lock)
            continue;

        // The lock lets touches through, so the icon can get those that fall on both.
        item.lockIcon->noClickMoveEffect()->setTouchSwallowsTouches(false);
        item.lockIcon->setOnTouchAble(
            [this, &item](Node*, KSTouchEvent* e) { return onLockTouchAble(item, e->touch.location); });
        item.lockIcon->setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
        item.lockIcon->setOnTouchEnded([this, &item](Node*, KSTouchEvent* e) { onLockTouchEnd(item, *e); });
    }
}

bool DressLayer::onLockTouchAble(const Item& item, Vec2 finger) const
{
    // A finger on the icon is left to the icon's own handlers, which show the dialog themselves.
    // The lock answers just for its part outside the icon.
    return item.lockIcon->isVisible() && !item.icon->getContentRectInWorld().contains(finger);
}

void DressLayer::onLockTouchEnd(const Item& item, const KSTouchEvent& event)
{
    if (event.isClick() && onLockTouchAble(item, event.touch.location))
        m_dialog->showLevel(item.lockLevel);
}

bool DressLayer::onClothesTouchAble(const Item& item)
{
    if (!m_touchOn || m_dialog->isAsking())
        return false;

    // Touching a worn item takes it off. The false ends the matter there, so the same touch cannot
    // go on to drag the icon.
    if (isWorn(item)) {
        Common::sound.play(TapSound);
        clearDress(item);
        return false;
    }

    for (const Item& other : m_items)
        other.layer->setZOrder(&other == &item ? m_restingZOrder + 1 : m_restingZOrder);
    // Puts the icon into its saved state at once, so that the pick-up starts from there and not
    // from what an earlier movement left.
    QMNode::restore_save_all_status(item.icon, 0);
    item.icon->runAction(scaleTo(GameUtil::PickUpSeconds, GameUtil::PressedItemScale));
    return true;
}

bool DressLayer::onClothesWillMove(const Item& item, KSTouchEvent& event)
{
    // Once the drag has begun, m_touchOn is false and the icon follows the finger. Until then each
    // path returns false, and the icon stays where it is.
    if (!m_touchOn)
        return true;
    if (!event.isDragOut(30, 50, 10))
        return false;

    Common::sound.play(PickUpSound);
    event.setIsClick(false);
    settle(*item.icon);
    // A locked item never starts a drag: the dialog comes up and m_touchOn stays true.
    if (item.lock) {
        m_dialog->showLevel(item.lockLevel);
        item.icon->cancelThisTouch();
        return false;
    }

    m_touchOn = false;
    if (const SlotRect* zone = findZone(item))
        zone->arrow->playTipAniRapeat(TRAniTypeArrow::Wiggle, 0);
    // Brings the grip, not the icon's own position, under the finger. If the grip is 20 above that
    // position, the icon goes to 20 below the finger.
    const Vec2 gripOffset = QMNode::world_pos(item.grip) - item.icon->getWorldPosition();
    item.icon->runAction(moveTo(GameUtil::PickUpSeconds, QMNode::touch_Pos(item.icon, &event.touch) - gripOffset));
    return false;
}

void DressLayer::onClothreTouchEnd(const Item& item, const KSTouchEvent& event)
{
    for (const SlotRect& zone : m_zones)
        zone.arrow->stopTipAni();

    if (!event.isClick()) {
        // With m_touchOn still true no drag was begun, so the icon just returns to its size.
        m_touchOn ? settle(*item.icon) : drop(item);
        return;
    }

    Common::sound.play(TapSound);
    if (const SlotRect* zone = findZone(item); zone && !item.lock) {
        flyToPet(item, *zone, TapFlightSeconds);
        return;
    }
    if (item.lock)
        m_dialog->showLevel(item.lockLevel);
    settle(*item.icon);
}

// Each outcome turns m_touchOn on again: at once without a zone, through changeDress after a hit,
// and after the flight home on a miss.
void DressLayer::drop(const Item& item)
{
    KSSprite* icon = item.icon;
    // The move that brings the icon under the finger would add to the next one.
    icon->stopAllActions();

    const SlotRect* zone = findZone(item);
    if (!zone) {
        QMNode::restore_save_all_status(icon, 0);
        m_touchOn = true;
    } else if (icon->getContentRectInWorld().intersects(zone->zone->getSelfRectInWorld())) {
        flyToPet(item, *zone, DropFlightSeconds);
    } else {
        icon->restoreSavedScale(GameUtil::PutBackSeconds);
        icon->restoreSavedRotation(GameUtil::PutBackSeconds);
        InteractiveAnimation::move(icon, TRAniTypeMove::Quick, icon->getSavedPosition(), 0, GameUtil::PutBackSeconds,
                                   {}, 1, {}, [this] { m_touchOn = true; });
    }
}

void DressLayer::flyToPet(const Item& item, const SlotRect& zone, float duration)
{
    // Needed for a tap, where no drag has turned it off. No other item can be touched during the
    // flight.
    m_touchOn = false;
    const Vec2 target = QMNode::self_pos_to_other(zone.zone, item.icon, 0.5f, 0.5f, false);
    InteractiveAnimation::move(item.icon, TRAniTypeMove::Medium, target, 0, duration, {}, FlightPace, {},
                               [this, &item] { changeDress(item); });
}

const DressLayer::SlotRect* DressLayer::findZone(const Item& item) const
{
    const auto found = std::ranges::find(m_zones, item.slot, &SlotRect::slot);
    return found == m_zones.end() ? nullptr : &*found;
}

void DressLayer::wear(Role::DressType slot, int dressIndex)
{
    // Index 0 is what clearDress passes to empty the slot.
    switch (slot) {
    case Role::DressType::Hat:
        return m_pet->setHat(dressIndex, false);
    case Role::DressType::Glass:
        return m_pet->setGlass(dressIndex, false);
    case Role::DressType::Coat:
        return m_pet->setCoat(dressIndex, false);
    case Role::DressType::Shoes:
        return m_pet->setShoes(dressIndex, false);
    }
}

void DressLayer::changeDress(const Item& item)
{
    // Placed while the icon is still at the pet, as the next line sends it home.
    QMParticle::add_by_node(GameUtil::Correct01Particle, m_effects, item.icon, 0);
    QMNode::restore_save_all_status(item.icon, 0);
    item.icon->setOpacity(WornOpacity);

    // Must be looked up before wear, since isWorn asks the pet. Afterwards it would find the new
    // item. With hat 1 on and hat 3 dropped, this finds hat 1.
    const auto before =
        std::ranges::find_if(m_items, [&](const Item& other) { return other.slot == item.slot && isWorn(other); });
    if (before != m_items.end())
        bringBack(*before);

    wear(item.slot, item.dressIndex);
    m_pet->playDressUpHappy();
    m_changedDress = true;
    if (m_onDressChange)
        m_onDressChange();
    // If an old item is on its way back, bringBack turns touch on when it arrives. Otherwise
    // nothing is moving any more.
    if (before == m_items.end())
        m_touchOn = true;

    UtilSound::play("Common:praise_01", true);
    Common::sound.play("Effect:006");
}

void DressLayer::clearDress(const Item& item)
{
    m_touchOn = false;
    wear(item.slot, 0);
    bringBack(item);
}

void DressLayer::bringBack(const Item& item)
{
    KSSprite* icon = item.icon;
    // The icon appears in its home place and grows there from nothing, instead of flying over from
    // the pet. The fade also ends the dimming of a worn item.
    icon->restoreSavedPosition();
    icon->setOpacity(0);
    icon->setScale(0);
    icon->setEnabled(false, true);

    const auto arrive = [this, icon] {
        icon->restoreSavedScale();
        // The full turn has added 360 degrees to the rotation, and this sets it back to the saved
        // value.
        icon->restoreSavedRotation();
        icon->setEnabled(true, true);
        m_touchOn = true;
    };
    icon->runAction(sequence(
        spawn(fadeIn(ComeBackSeconds), scaleTo(ComeBackSeconds, icon->getSavedScale()), rotateBy(ComeBackSeconds, 360)),
        call(arrive)));
}

}  // namespace tavro
