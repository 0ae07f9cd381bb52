// The last step: the glass is handed to the pet, who eats the cream bite by bite and drinks the juice.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "helpers/QMGet.h"
#include "pet/Role.h"
#include "toolkit/utils/KSUtils.h"

#include <array>

namespace tavro::p005 {
namespace {

// Moves the finished glass from the main scene to a tray, lets the player drag it to the pet, and
// then turns each tap into one bite. step7_init prepares the glass, a flat picture of the cream
// and the pet; m_glass takes touches first, and m_touchLayer only after step7_handOver has brought
// the glass to its place. m_biteCount walks through the children of m_bites, and the last one
// starts the drinking, which ends in step7_finish.
constexpr int HeldGlassZOrder = 50;
/// Over all that the tray carries.
constexpr int RestingGlassZOrder = 30;
constexpr float HandOverSeconds = 0.5f;
constexpr float ServedScale = 0.5f;
constexpr Vec2 TrayExit{0, 1000};
constexpr float DrinkSeconds = 2;
constexpr float CheerSeconds = 2.5f;
// One is picked at random by the size of this array, so a new name needs no other change.
constexpr std::array Cheers{"aniComfort", "aniComplete", "aniHappy01", "aniHappy03"};

const Node& placeIn(const Node& holder)
{
    return *holder.getChildByName("Node");
}

}  // namespace

void P005::step7_init()
{
    m_mainNode->setVisible(false);
    m_serveNode->setVisible(true);

    Node& tray = *m_serveNode->getChildByName("layer");
    // The glass has to leave m_mainNode, which has just been hidden.
    tray.addChild(m_glass, placeIn(tray).getZOrder());
    m_glass->setPosition(placeIn(tray).getPosition());
    setWaterPercent(FullLevel);
    m_glass->setEnabled(false, false);
    m_glass->noClickMoveEffect();
    m_glass->setOnTouchAble([this](Node*, KSTouchEvent* event) { return step7_glass_onTouchAble(*event); });
    m_glass->setOnWillMoveTo([this](Node*, KSTouchEvent*) { return step7_glass_onWillMoveTo(); });
    m_glass->setOnTouchEnded([this](Node*, KSTouchEvent*) { step7_glass_onTouchEnded(); });

    step7_copyCream();
    m_bites = m_creamPicture->getChildByName("c");
    addTouchLayer();
    m_touchLayer->setClickAble(true);
    m_touchLayer->setOnTouchEnded([this](Node*, KSTouchEvent*) { step7_touchLayer_onTouchEnded(); });
    step7_createPet();
}

/// Flattens the cream with its syrup and its decoration into one picture, out of which bites can be erased.
void P005::step7_copyCream()
{
    const Rect area = m_creamPicture->getChildByName("cj")->getBoundingBox();
    m_biteRender = RenderTexture::create(static_cast<int>(area.width), static_cast<int>(area.height));
    m_biteRender->setName("bitten");
    m_biteRender->setPosition(area.origin());
    m_biteRender->getSprite().setAnchor({});
    m_creamPos->addChild(m_biteRender, m_creamTop->getZOrder());

    // Shifts the cream so that the corner of the area falls on the picture's origin. With the
    // origin at (-150, 20) the cream moves to (150, -20). The shift is undone after painting.
    m_creamTop->setPosition(-area.origin());
    m_biteRender->paint(*m_creamTop);
    m_creamTop->setPosition({});
    m_creamTop->setVisible(false);
}

void P005::step7_createPet()
{
    // Without its place the drink is served to nobody, which the child can still finish.
    Node* place = QMGet::need("rote", m_serveNode);
    const auto pet = place ? Role::create(getPet(), true) : nullptr;
    if (!pet)
        return;

    pet->setPosition(place->getPosition());
    pet->setScale(place->getScaleX(), place->getScaleY());
    pet->playAnimation("aniIdle01", true);
    m_serveNode->addChild(pet, place->getZOrder());
    place->removeFromParent();
    m_guest = pet;
}

void P005::step7_begin()
{
    play("t", [this] {
        playSound("P005:tech_drink");
        m_glass->setEnabled(true, false);
    });
}

bool P005::step7_glass_onTouchAble(const KSTouchEvent& event)
{
    m_glass->stopAllActions();
    snapToFinger(*m_glass, m_glass->getWorldPosition(), event);
    playSound("Common:006");
    m_glass->setZOrder(HeldGlassZOrder);
    return true;
}

bool P005::step7_glass_onWillMoveTo()
{
    const KSLayer& mouth = *QMGet::ks_layer("collision", m_serveNode);
    // Tested on every movement, so the glass is handed over at the first overlap, without waiting
    // for the finger to lift.
    if (m_glass->getContentRectInWorld().intersects(mouth.getSelfRectInWorld()))
        step7_handOver(placeIn(mouth));
    return true;
}

void P005::step7_glass_onTouchEnded()
{
    // Relies on the glass still being a child of the tray. Its order is lowered only on arrival,
    // so it travels back above the rest.
    const Node& place = placeIn(*m_glass->getParent());
    m_glass->stopAllActions();
    m_glass->runAction(
        sequence(moveTo(0.2f, place.getPosition()), call([this] { m_glass->setZOrder(RestingGlassZOrder); })));
}

void P005::step7_handOver(const Node& place)
{
    m_glass->cancelThisTouch();
    m_glass->setEnabled(false, false);
    m_glass->stopAllActions();

    Node& tray = *m_glass->getParent();
    // Read before the change of parent and set again afterwards, so the glass does not jump on the
    // screen.
    const Vec2 onScreen = m_glass->getWorldPosition();
    m_serveNode->addChild(m_glass, tray.getZOrder() + 1);
    m_glass->setPositionWorld(onScreen);
    // The glass no longer inherits the tray's scale, so it takes that scale on itself and shrinks
    // from there.
    m_glass->setScale(tray.getScaleX(), tray.getScaleY());
    tray.runAction(easeBackIn(moveBy(HandOverSeconds, TrayExit)));

    m_glass->runAction(sequence(
        spawn(scaleTo(HandOverSeconds, ServedScale), moveTo(HandOverSeconds, m_glass->getPositionFromNode(&place))),
        call([this] { step7_inviteBites(); })));
}

void P005::step7_inviteBites()
{
    playSound("P005:009");
    m_touchLayer->setEnabled(true, false);

    KSSkeletonAnimation& finger = *getTipFinger();
    finger.setPositionFromNode(m_glass);
    finger.playAnimation("aniTap", true);
    finger.runAction(sequence(delay(1), fadeIn(0.2f)));
}

void P005::step7_touchLayer_onTouchEnded()
{
    // Quick taps do not restart the eating animation, yet each still takes a bite.
    if (m_guest && m_guest->getPlayingAnimationName() != "aniEat") {
        m_guest->playAnimation("aniEat");
        m_guest->addAnimation("aniIdle01", true);
    }
    playSound("P005:eat");
    tipFingerFadeOut();

    // The order of the children is the order of the bites. There must be at least one, and each
    // must be a Sprite, or this line throws.
    auto& bite = dynamic_cast<Sprite&>(*m_bites->getChildren().at(static_cast<std::size_t>(m_biteCount)));
    bite.setBlend(Blend::Erase);
    // Goes from the space of m_bites to that of its parent and then to that of the picture. A bite
    // at (10, 20), with m_bites at (5, 0) and the picture at (-150, 20), lands at (165, 0).
    bite.setPosition(bite.getPosition() + m_bites->getPosition() - m_biteRender->getPosition());
    m_biteRender->paint(bite);
    bite.setVisible(false);
    // step7_drink disables the touch layer, so no further tap can count past the last bite.
    if (++m_biteCount == m_bites->getChildCount())
        step7_drink();
}

void P005::step7_drink()
{
    m_touchLayer->setEnabled(false, false);
    m_biteRender->setCascadingOpacity(true);
    // What is left of the cream fades before the juice sinks, and it sinks to m_emptyLevel, not to
    // 0. The sequence runs on m_biteRender, so removing that node early would also stop the
    // drinking and the finish.
    m_biteRender->runAction(sequence(
        fadeOut(0.5f), delay(0.5f), call([] { playSound("P005:drink"); }),
        ActionFloat::create(DrinkSeconds, FullLevel, m_emptyLevel, [this](float level) { setWaterPercent(level); }),
        call([this] { step7_finish(); })));
}

void P005::step7_finish()
{
    playSound(formatText("Common:pet%02d_happy", getPet()));
    // The guest is missing when step7_createPet found no place or got no pet; the game still
    // finishes.
    if (m_guest) {
        const char* cheer = Cheers[static_cast<std::size_t>(KSUtils::randomInt(Cheers.size()))];
        m_guest->setAnimationMix("aniIdle01", cheer, 0.2f);
        m_guest->playAnimation(cheer);
    }
    playSound("Effect:006");
    const Vec2 middle = getVisibleRect().center();
    if (ParticleSystem* confetti = playParticleAt("particles/complete03.plist", this, EffectZOrder, middle))
        confetti->setDuration(1);
    gameFinish(GameNumber::IcedDrink, m_score, CheerSeconds);
}

}  // namespace tavro::p005
