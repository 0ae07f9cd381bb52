/*
 * Holds the state of one place on the sea bed and decides what a touch on it does. The constructor
 * picks the sprites for the kind and stacks them so that a box or stone covers the pearl or key. A
 * touch then works from the outside in: stone, box, pearl, key, and it counts only if the pet is
 * near enough. Taken pearls and keys are handed to the scene, which later calls openUnlockBox when
 * a key has reached this place's box. The saved position of the stone is its rest, and everything
 * about it is measured from there.
 */
#include "games/p006/P006Trigger.h"

#include "engine/actions/Actions.h"
#include "games/p006/P0006Sound.h"
#include "games/p006/P006.h"
#include "helpers/ParticleSystemQuadEx.h"
#include "helpers/QMGet.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p006 {

namespace {

using Result = P006Trigger::Result;

// Of the pet's diagonal.
constexpr float StoneReach = 0.3f;
// These shares multiply the pet's diagonal: a pet of 60 by 80 reaches 30 for a stone, 40 for a box
// and 65 for a pearl or key.
constexpr float BoxReach = 0.4f;
constexpr float PrizeReach = 0.65f;

constexpr float StoneLift = 120;
constexpr float StoneSeconds = 2;
constexpr float StoneUpShare = 0.4f;
constexpr int StoneLessonMilliseconds = 10000;

constexpr int WellAbove = 10;
constexpr float WobbleDegrees = 5;
constexpr float LockTipSeconds = 0.2f;

}  // namespace

P006Trigger::P006Trigger(int kind, KSLayer& place, P006& scene) : m_scene(scene), m_place(place)
{
    Node* item = QMGet::need(ToNumberComplete::to2Number(kind), &place);
    // Loops over a copy of the list, since removing a child changes the original.
    for (const auto& child : Node::Children(place.getChildren())) {
        if (child.get() != item)
            child->removeFromParent();
    }
    if (const auto* row = ConfigDataTemplate<P006TriggerTp>::Tem("TP" + ToNumberComplete::to3Number(kind)))
        m_kind = *row;
    if (!item)
        return;

    item->setVisible(true);
    m_pearl = m_kind.pearl > 0 ? adoptSprite("pearl", *item) : nullptr;
    m_key = m_kind.keyItem > 0 ? adoptSprite("key", *item) : nullptr;
    m_box = m_kind.box > 0 ? adoptSprite("box", *item) : nullptr;
    m_stone = m_kind.stone > 0 ? adoptSprite("stone", *item) : nullptr;
    // The sparkle has to exist before the box and stone are set up, because both raise it above
    // themselves.
    addTipParticle(m_pearl ? m_pearl : m_key);
    if (m_box)
        setUpBox(*item);
    if (m_stone) {
        placeContents(*m_stone, -1);
        raiseTipParticle(*m_stone);
    }
    visibleTipParticle(!m_box && !m_stone);
}

void P006Trigger::resetParticlesRef()
{
    Common::sound.stop("Effect:009");
}

KSSprite* P006Trigger::adoptSprite(const char* name, Node& item)
{
    auto* sprite = QMGet::need<KSSprite>(name, &item);
    if (!sprite)
        return nullptr;

    // isStoneUp and the stone's movement both rely on the position saved here.
    sprite->saveCurrentProperties();
    sprite->setVisible(true);
    sprite->noClickMoveEffect();
    // Every sprite reports to the scene, which finds the item again through isChildTouch.
    sprite->setOnTouchAble(std::bind_front(&P006::onTriggerTouchAble, &m_scene));
    sprite->setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
    return sprite;
}

void P006Trigger::addTipParticle(const KSSprite* over)
{
    const auto sparkle = over ? ParticleSystemQuadEx::create("particles/tips.plist") : nullptr;
    if (!sparkle)
        return;

    sparkle->setPosition(over->getPosition());
    sparkle->setPositionType(ParticleSystem::PositionType::Relative);
    // Added beside the sprite rather than inside it, so that their z orders can be compared.
    over->getParent()->addChild(sparkle, over->getZOrder() + 1);
    m_tipParticle = sparkle;
}

void P006Trigger::setUpBox(Node& item)
{
    m_cover = QMGet::need<KSSprite>("cover", &item);
    raiseTipParticle(m_cover ? *m_cover : *m_box);
    loadBoxImage(false);
    // Keeps the contents behind the shut box; openBox brings them in front.
    placeContents(*m_box, -1);

    const auto window = isKeyTypeBox() ? KSSprite::create("game/P006_seabed/boxes/lock/window.png") : nullptr;
    if (!window)
        return;
    window->setAnchor({});
    window->setPosition(m_box->getPosition());
    // Scale 0 is the closed state, from which visibleLockBoxTip lets the window grow.
    window->setScale(0);
    item.addChild(window, m_box->getZOrder() + WellAbove);
    m_lockWindow = window;
}

void P006Trigger::placeContents(const Node& beside, int zOffset)
{
    for (KSSprite* content : {m_pearl, m_key}) {
        if (content)
            content->setZOrder(beside.getZOrder() + zOffset);
    }
}

void P006Trigger::raiseTipParticle(const Node& above)
{
    if (m_tipParticle)
        m_tipParticle->setZOrder(above.getZOrder() + WellAbove);
}

void P006Trigger::setInteractionPtr(P006Trigger* other, bool both)
{
    if (!other)
        return;
    m_partner = other;
    if (both)
        other->m_partner = this;
}

bool P006Trigger::isStoneUp() const
{
    // A lift of 48 out of 120 is exactly the share of 0.4 and counts as up. Without a stone
    // nothing is in the way, so that counts as up too.
    return !m_stone || (m_stone->getPosition().y - m_stone->getSavedPosition().y) / StoneLift >= StoneUpShare;
}

bool P006Trigger::isChildTouch(const Node* node) const
{
    // The check for null matters: a sprite the kind lacks is null as well and would match.
    return node && (node == m_pearl || node == m_box || node == m_stone || node == m_key);
}

Vec2 P006Trigger::getTriggerRealWPos() const
{
    // Without a key or pearl the place's origin serves instead.
    const KSSprite* prize = m_key ? m_key : m_pearl;
    return prize ? prize->getContentRectInWorld().center() : getTriggerWPos();
}

bool P006Trigger::distanceCanTrigger(const KSSprite& sprite) const
{
    const Rect pet = m_scene.getRoleWRect();
    // The sprite is compared by address, so whatever is neither this item's stone nor its box gets
    // the longest reach.
    const float reach = &sprite == m_stone ? StoneReach : &sprite == m_box ? BoxReach : PrizeReach;
    return sprite.getContentRectInWorld().intersectsCircle(m_scene.getGuideWPos(),
                                                           reach * Vec2(pet.width, pet.height).length());
}

bool P006Trigger::isTouchedInReach(const KSSprite& sprite, Vec2 touch) const
{
    return sprite.getContentRectInWorld().contains(touch) && distanceCanTrigger(sprite);
}

Result P006Trigger::onTriggerNodeTouchAble(Vec2 touch)
{
    // What lies outermost answers alone, as long as it is shut.
    if (isStoneResting())
        return onStoneNodeTouchAble(touch);
    // The stone is on the move but still too low. Once it is 48 up, touches reach what is under it
    // until it has sunk below that again.
    if (!isStoneUp())
        return Result::StoneInTheWay;
    if (hasBox() && !m_boxOpen)
        return onBoxNodeTouchAble(touch);
    const Result result = onPearlNodeTouchAble(touch);
    // The key is tried only if the pearl gave nothing, so one touch takes one thing.
    return result == Result::Nothing ? onKeyNodeTouchAble(touch) : result;
}

Result P006Trigger::onStoneNodeTouchAble(Vec2 touch)
{
    if (!isTouchedInReach(*m_stone, touch))
        return Result::Nothing;

    // Stays set until the stone is back down, so a touch on the way cannot start a second
    // movement.
    m_stoneMoving = true;
    P0006Sound::cue(P0006Sound::StoneThuds);
    P0006Sound::cue(P0006Sound::StoneRises);
    const Vec2 rest = m_stone->getSavedPosition();
    m_stone->runAction(sequence(easeSineOut(moveTo(StoneSeconds, rest + Vec2(0, StoneLift))),
                                easeSineIn(moveTo(StoneSeconds, rest)), call([this] { stoneMoveActionFinish(); })));
    return Result::StoneRises;
}

void P006Trigger::stoneMoveActionFinish()
{
    m_stoneMoving = false;
    P0006Sound::cue(P0006Sound::StoneThuds);
}

Result P006Trigger::onBoxNodeTouchAble(Vec2 touch)
{
    if (!isTouchedInReach(*m_box, touch))
        return Result::Nothing;
    if (!isKeyTypeBox()) {
        openBox();
        return Result::BoxOpened;
    }
    // The tip leads to Nothing, so a locked box neither stops the pet nor restarts the hint
    // countdown.
    visibleLockBoxTip(true);
    P0006Sound::cueUnlessPlaying(P0006Sound::TeachLock);
    return Result::Nothing;
}

Result P006Trigger::onPearlNodeTouchAble(Vec2 touch)
{
    if (!take(m_pearl, m_pearlTaken, touch))
        return Result::Nothing;
    // Hidden but not removed, since the scene still reads its picture, scale and position for the
    // flying copy.
    m_pearl->setVisible(false);
    m_scene.doUiLayerAddPearl(*m_pearl);
    return Result::PearlTaken;
}

Result P006Trigger::onKeyNodeTouchAble(Vec2 touch)
{
    if (!take(m_key, m_keyTaken, touch))
        return Result::Nothing;
    m_scene.doKeyMoveToLockBox(*this);
    return Result::KeyTaken;
}

bool P006Trigger::take(KSSprite* sprite, bool& taken, Vec2 touch)
{
    // Each prize can be taken once; the caller passes the flag that belongs to the sprite.
    if (!sprite || taken || !isTouchedInReach(*sprite, touch))
        return false;

    taken = true;
    // The pointer is cleared before the sparkle goes, so later calls to show or hide it find null
    // instead of a removed particle.
    if (m_tipParticle)
        std::exchange(m_tipParticle, nullptr)->removeFromParent();
    P0006Sound::cue(P0006Sound::PickUp);
    return true;
}

void P006Trigger::openUnlockBox()
{
    // Ends the wobble and straightens the box before its picture changes.
    visibleLockBoxTip(false);
    openBox();
}

void P006Trigger::openBox()
{
    m_boxOpen = true;
    placeContents(*m_box, 1);
    loadBoxImage(true);
    visibleTipParticle(true);
    P0006Sound::cue(P0006Sound::BoxOpens);
}

void P006Trigger::loadBoxImage(bool open)
{
    // The flag is printed as two digits: 00.png is shut, 01.png open.
    m_box->loadSpriteTexture(
        formatText("game/P006_seabed/boxes/%s/%02d.png", isKeyTypeBox() ? "lock" : "unlock", open));
    if (m_cover)
        m_cover->setVisible(open);
}

void P006Trigger::shakeLockBox(bool on)
{
    m_boxShaking = on;
    if (!on) {
        // A wobble cut short would leave the box tilted, hence the reset to 0.
        m_box->stopAllActions();
        m_box->setRotation(0);
        return;
    }

    const float turn = KSUtils::randomInt(2) == 1 ? -WobbleDegrees : WobbleDegrees;
    // With a turn of 5 the box swings between 5 and 0 and ends at 0, after 1.2 seconds in all.
    m_box->runAction(sequence(rotateBy(0.1f, turn), repeat(sequence(rotateBy(0.2f, -turn), rotateBy(0.2f, turn)), 2),
                              rotateBy(0.2f, -turn), delay(0.1f)));
}

void P006Trigger::visibleLockBoxTip(bool show)
{
    // Asking again during a wobble is ignored, while hiding always goes through, even for an open
    // box.
    if (!m_lockWindow || (show && (m_boxOpen || m_boxShaking)))
        return;

    shakeLockBox(show);
    m_lockWindow->stopAllActions();
    // The time shrinks with the way left: a window at half size closes in 0.1 seconds instead of
    // 0.2, so the average speed stays the same.
    const float scale = std::clamp(m_lockWindow->getScale(), 0.0f, 1.0f);
    if (!show) {
        m_lockWindow->runAction(easeSineIn(scaleTo(LockTipSeconds * scale, 0)));
        return;
    }
    P0006Sound::cue(P0006Sound::LockTip);
    // From closed, the 0.2 seconds of growing and the 1 second of waiting last as long as the
    // wobble, and the hiding then clears its flag.
    m_lockWindow->runAction(sequence(easeSineOut(scaleTo(LockTipSeconds * (1 - scale), 1)),
                                     after(1, [this] { visibleLockBoxTip(false); })));
}

void P006Trigger::updateVisibleParticle()
{
    // A stone with nothing under it gives no sparkle and no spoken lesson.
    if (!hasStone() || !(hasKey() || hasPearl()))
        return;

    visibleTipParticle(isStoneUp());
    // The timer is asked last, so it is consulted only when the pet is close and the lesson is not
    // already playing. All stones share its one name.
    if (!isStoneUp() && distanceCanTrigger(*m_stone) && !QMSound::isPlaying(P0006Sound::TeachStone) &&
        KSUtils::canClick("P006Sound_tagstone", StoneLessonMilliseconds))
        P0006Sound::cue(P0006Sound::TeachStone);
}

void P006Trigger::visibleTipParticle(bool show)
{
    if (m_tipParticle)
        m_tipParticle->setVisible(show);
}

}  // namespace tavro::p006
