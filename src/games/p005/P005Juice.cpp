// The second step: fruit goes into the juicer, the crank fills the glass, and a crab carries it on.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "helpers/QMGet.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro::p005 {
namespace {

// Collects one or two fruits, turns finger movement on the crank into a juice level, and then has
// the glass carried to the next step. A dragged fruit is hidden and a double in the juicer's space
// is shown for it; the fruit's user object points to that double, and m_juicerFruits lists the
// fruits whose doubles are in the juicer. Next locks the fruits and unlocks the crank. From there
// each turn goes through m_juiceCrank to step2_fillTo, until a full glass starts the chain of crab
// animations, each begun by the end of the one before.
constexpr int BubbleFadeTag = 651;
constexpr int CrankPauseTag = 1113;
constexpr float BubbleRise = 20;
constexpr float RegrowSeconds = 0.3f;

// In the juicer's space
constexpr Vec2 HopperMiddle{0, 100};
constexpr float HopperReach = 150;
constexpr float ThrowHeight = 350;
constexpr float FruitSinking = 60;

constexpr std::size_t JuicerCapacity = 2;
constexpr float ThrowSpeed = 500;
constexpr float ShortestThrowSeconds = 0.5f;
constexpr float RattleDegrees = 5;
constexpr float SquirtSeconds = 0.1f;
// Finger movements can arrive faster than this, so it limits how often step2_pour makes new
// particles.
constexpr int SquirtIntervalMs = 50;
/// The ring in the picture of the circling arrow.
constexpr Rect ArrowRing{19, 20, 371, 273};

KSSprite& bubbleOf(const Node& fruit)
{
    return *QMGet::ks_sprite("puu", fruit.getParent());
}

/// The copy that is seen in place of a fruit which has left its bubble.
KSSprite& doubleOf(const Node& fruit)
{
    return *static_cast<KSSprite*>(fruit.getUserObject());
}

// Must be called only for a fruit that has a double, since the pointer is used unchecked. The
// double is removed before the pointer to it is cleared.
void removeDouble(Node& fruit)
{
    doubleOf(fruit).removeFromParent();
    fruit.setUserObject(nullptr);
    fruit.setVisible(true);
}

void followBubble(KSSprite& fruit)
{
    fruit.followNode(&bubbleOf(fruit), {}, false, true);
}

/// Each bubble has its own pace and starts somewhere along its way, so they are out of step.
void startFloating(Node& bubble)
{
    const float seconds = Random::effects().between(3, 3.5f);
    // The height follows a cosine from 0 to BubbleRise above the rest position, and a start of Pi
    // begins at the top. Progress 0 and 1 give the same height, so the loop has no jump. One round
    // takes 6 to 7 seconds.
    const float start = Random::effects().between(0, 2 * Pi);
    bubble.runAction(forever(tween(2 * seconds, [start, rest = bubble.getPositionY()](Node& node, float progress) {
        node.setPositionY(rest + BubbleRise * (1 - std::cos(start + 2 * Pi * progress)) / 2);
    })));
}

}  // namespace

void P005::step2_init()
{
    m_juiceLayer->setVisible(true);
    m_juiceLayer->setEnabled(false, true);
    // Both the picture and the crank begin at the level of the glass taken in the first step, so
    // they agree before the first turn.
    m_juice->setPercentage(m_emptyLevel);
    m_juiceCrank = JuiceCrank(m_emptyLevel);

    int number = 0;
    for (const auto& holder : m_fruitHolder->getChildren())
        step2_initFruit(*holder, ++number);

    m_crank->noClickMoveEffect();
    m_crank->setOnTouchAble([this](Node*, KSTouchEvent* event) { return step2_rocker_onTouchAble(*event); });
    m_crank->setOnWillMoveTo([this](Node*, KSTouchEvent* event) { return step2_rocker_onWillMoveTo(*event); });
    m_crank->setOnTouchEnded([this](Node*, KSTouchEvent*) { step2_rocker_onTouchEnded(); });
}

void P005::step2_initFruit(Node& holder, int number)
{
    KSSprite& fruit = *QMGet::ks_sprite("fruits", &holder);
    // Tags count from 1 in the order of the layout's children, and juiceColor gets these numbers.
    // Reordering the holders therefore changes which colours come out.
    fruit.setTag(number);
    fruit.noClickMoveEffect();
    fruit.setMoveAble(true);
    fruit.setOnTouchAble([this, &fruit](Node*, KSTouchEvent* event) { return step2_fruit_onTouchAble(fruit, *event); });
    fruit.setOnTouchEnded([this, &fruit](Node*, KSTouchEvent* event) { step2_fruit_onTouchEnded(fruit, *event); });
    startFloating(bubbleOf(fruit));
    followBubble(fruit);
}

void P005::step2_begin()
{
    play("anifruits01", [this] {
        playSound("P005:tech_fruit");
        m_juiceLayer->setEnabled(true, true);
        // This has to follow the line above, which enables the whole layer, crank included. The
        // crank stays off until step2_next.
        m_crank->setEnabled(false, false);
        // Taken only when the opening animation has ended. The drop test, the stream and the tip
        // all rely on the juicer staying here.
        m_juicerPos = m_crank->getParent()->getWorldPosition();
    });
}

bool P005::step2_fruit_onTouchAble(KSSprite& fruit, const KSTouchEvent& event)
{
    // A fruit that was still growing back when the choice ended has enabled itself since.
    if (!m_fruitHolder->isEnabled())
        return false;

    playSound("Common:007");
    fruit.stopAllActions();
    fruit.runAction(scaleBy(0.1f, 1.1f));
    snapToFinger(fruit, fruit.getWorldPosition(), event);

    // The double lives beside the crank, so it can later be sorted among the juicer's parts. Until
    // it is thrown it follows the fruit, which still receives the finger's movements while hidden.
    KSBase* copy = fruit.cloneToNode(m_crank->getParent(), EffectZOrder, false, false);
    copy->followNode(&fruit, {}, true, true);
    fruit.setUserObject(copy->nodeInstance());
    fruit.setVisible(false);
    // Ends the following of the bubble, which would otherwise compete with the finger.
    fruit.followNode(nullptr);

    KSSprite& bubble = bubbleOf(fruit);
    bubble.stopActionByTag(BubbleFadeTag);
    bubble.runAction(fadeOut(0.2f), BubbleFadeTag);
    playParticleAt("particles/boom.plist", bubble.getParent(), EffectZOrder, bubble.getPosition());
    return true;
}

void P005::step2_fruit_onTouchEnded(KSSprite& fruit, const KSTouchEvent& event)
{
    // A plain tap counts as a throw too, wherever the fruit is.
    if (event.isClick() || fruit.getWorldPosition().distanceTo(m_juicerPos + HopperMiddle) < HopperReach)
        step2_fruit_response(fruit);
    else
        step2_fruit_reset(fruit);
}

void P005::step2_fruit_response(KSSprite& fruit)
{
    enableNextBtn(true);
    const Node& juicer = *m_crank->getParent();
    Vec2 target = juicer.getChildByName(m_juicerFruits.empty() ? "g" : "w")->getPosition();
    if (m_juicerFruits.size() == JuicerCapacity) {
        KSSprite& oldest = *m_juicerFruits.front();
        // The newcomer takes the place of the oldest fruit. With A and B inside, C lands where A
        // was and leaves B, C; a further D then replaces B. The place must be read before the
        // reset, which removes the double that holds it.
        target = doubleOf(oldest).getSavedPosition();
        step2_fruit_reset(oldest);
        m_juicerFruits.erase(m_juicerFruits.begin());
    }
    m_juicerFruits.push_back(&fruit);

    KSSprite& thrown = doubleOf(fruit);
    thrown.followNode(nullptr);
    // Keeps the landing place for step2_fillTo and for a later fruit that replaces this one.
    thrown.setSavedPosition(target);
    const Vec2 start = thrown.getPosition();
    const float distance = start.distanceTo(juicer.getChildByName("q")->getPosition());
    // A distance of 600 takes 1.2 seconds, while 200 would take 0.4 and is raised to 0.5.
    const float seconds = std::max(distance / ThrowSpeed, ShortestThrowSeconds);
    // Serves as both control points, so the curve bends towards it without reaching it. With the
    // target at x 0 and the start at x 300, it lies at x 100.
    const Vec2 peak{mix(target.x, start.x, 1.0f / 3), ThrowHeight};
    // The double flies in front at first and drops to just above this part halfway through, so
    // that it seems to fall in.
    const int inHopper = juicer.getChildByName("Juicer02")->getZOrder() + 1;
    thrown.runAction(spawn(scaleTo(seconds, fruit.getSavedScale()),
                           after(seconds / 2, [&thrown, inHopper] { thrown.setZOrder(inHopper); }),
                           sequence(bezierTo(seconds, peak, peak, target), call([] { playSound("P005:006"); }))));
}

void P005::step2_fruit_reset(KSSprite& fruit)
{
    removeDouble(fruit);
    KSSprite& bubble = bubbleOf(fruit);
    bubble.stopActionByTag(BubbleFadeTag);
    bubble.setOpacity(Opaque);
    // Old actions go first, as stopping them later would also cancel the regrowth and the delayed
    // enabling below. The fruit takes no touches until it has its full size again.
    fruit.stopAllActions();
    fruit.setEnabled(false, false);
    for (KSSprite* sprite : {&bubble, &fruit}) {
        sprite->setScale(0);
        sprite->runAction(easeBackOut(scaleTo(RegrowSeconds, sprite->getSavedScale())));
    }
    fruit.runActionDelay(RegrowSeconds, [&fruit] { fruit.setEnabled(true, false); });
    followBubble(fruit);
}

void P005::step2_next()
{
    playSound("P005:tech_juicing");
    m_fruitHolder->setEnabled(false, true);
    play("puu");
    m_crank->setEnabled(true, false);
    // The list cannot be empty here: Next is enabled by the first fruit, and a replacement removes
    // one and adds one. A single fruit is both front and back, so it is paired with itself. If the
    // pair gives no colour, the present one stays.
    setJuiceColor(juiceColor(m_juicerFruits.front()->getTag(), m_juicerFruits.back()->getTag()).value_or(m_juiceColor));
    setTip([this] { step2_rockerTip(); });
    setTipStop([this] { step2_rockerTipStop(); });
    beginTip();
}

bool P005::step2_rocker_onTouchAble(const KSTouchEvent& event)
{
    const Vec2 toFinger = m_crank->getParent()->toNodeSpace(event.touch.location) - m_crank->getPosition();
    // Angles grow counterclockwise but rotation grows clockwise, hence the minus: a finger
    // straight above, at 90 degrees, gives a rotation of -90. This turn adds no juice.
    m_crank->runAction(rotateTo(0.1f, -toDegrees(toFinger.angle())));
    stopTip();
    stopDelayTip();
    return true;
}

bool P005::step2_rocker_onWillMoveTo(const KSTouchEvent& event)
{
    const Node& juicer = *m_crank->getParent();
    const Vec2 before = juicer.toNodeSpace(event.touch.previousLocation);
    const Vec2 now = juicer.toNodeSpace(event.touch.location);
    // The signed angle between the two finger positions, seen from the juicer's origin and
    // positive when clockwise: from straight up to straight right is 90. The result lies between
    // -180 and 180, so crossing the axis behind causes no leap.
    const float degrees = toDegrees(std::atan2(now.cross(before), now.dot(before)));
    if (degrees == 0)
        return false;

    step2_playCrankSounds(degrees);
    m_crank->setRotation(m_crank->getRotation() + degrees);
    const float level = m_juiceCrank.turn(degrees);
    if (m_juiceCrank.isFull())
        step2_finishJuicing();
    else if (KSUtils::canClick("particle", SquirtIntervalMs))
        step2_pour(level);
    // Also runs on the turn that fills the glass, so the last level is shown.
    step2_fillTo(level);
    return false;
}

void P005::step2_rocker_onTouchEnded()
{
    delayTip(IdleTipSeconds);
    stopSound("P005:007");
}

void P005::step2_playCrankSounds(float degrees)
{
    if (std::abs(degrees) > RattleDegrees)
        playSound("P005:002", false, true);
    playSound("P005:007", true, true);
    // Each movement restarts the short countdown. Without this, an earlier one would silence the
    // sound while the crank is still turning.
    stopActionByTag(CrankPauseTag);
    runAction(after(0.1f, [] { stopSound("P005:007"); }), CrankPauseTag);
}

void P005::step2_pour(float level)
{
    const std::string stream = formatText("particles/glass_s%02d.plist", m_juiceColor);
    if (ParticleSystem* drops = playParticleAt(stream, m_glass, BehindJuice, m_glass->toNodeSpace(m_juicerPos))) {
        drops->setDuration(SquirtSeconds);
        // The stream ends at the rising surface.
        drops->getSettings().life.value *= (100 - level) / 100 * 0.8f;
    }
    // The splash waits for the stream to arrive and uses the level of its own squirt, even if the
    // juice has risen since.
    runActionDelay(SquirtSeconds, [this, level] {
        const std::string splash = formatText("particles/glass_s%02d_%02d.plist", m_juiceColor, m_juiceColor);
        const Vec2 surface{m_glassRect.center().x, m_glassRect.y + m_glassRect.height * level / 100};
        if (ParticleSystem* drops = playParticleAt(splash, m_glass, OverJuice, surface))
            drops->setDuration(SquirtSeconds);
    });
}

void P005::step2_fillTo(float level)
{
    setWaterPercent(level);
    // Runs from 0 at m_emptyLevel to 1 at FullLevel. At 0.5, a piece saved at (40, 90) is drawn at
    // (20, 60) in half size. Starting from the saved position each time keeps the shifts from
    // adding up.
    const float used = (level - m_emptyLevel) / (FullLevel - m_emptyLevel);
    for (const KSSprite* fruit : m_juicerFruits) {
        KSSprite& piece = doubleOf(*fruit);
        const Vec2 start = piece.getSavedPosition();
        piece.setPosition({start.x * (1 - used), start.y - FruitSinking * used});
        piece.setScale(1 - used);
    }
}

void P005::step2_finishJuicing()
{
    stopSound("P005:007");
    stopSound("P005:002");
    // Cancelling the touch as well as disabling the crank keeps a finger that is still down from
    // finishing the juice twice.
    m_crank->cancelThisTouch();
    m_crank->setEnabled(false, false);
    celebrate("Effect:002", m_glass);
    play("anifruits02");
    runActionDelay(1, [this] { step2_callCrab(); });
}

void P005::step2_rockerTip()
{
    const auto arrow = Sprite::create("game/common/arrow_cir.png");
    arrow->setName("arrow_cir");
    arrow->setPosition(m_juicerPos);
    arrow->setScale(0.5f);
    arrow->setOpacity(0);
    arrow->runAction(fadeIn(0.2f));
    addChild(arrow, EffectZOrder);

    Node* finger = getTipFinger();
    // The conversion is computed once, after the arrow has its parent, position and scale, so
    // neither may move while the tip runs. At 0 degrees the direction is 60 below the right, about
    // (297, 38) in the arrow's picture; growing degrees go clockwise.
    const auto circle = [finger, toFingerSpace =
                                     finger->getParent()->getWorldToNode() * arrow->getNodeToWorld()](float degrees) {
        const Vec2 direction = Vec2(1, 0).rotated(-toRadians(degrees + 60));
        const Vec2 fromMiddle{direction.x * ArrowRing.width / 2, direction.y * ArrowRing.height / 2};
        finger->setPosition(toFingerSpace.apply(ArrowRing.center() + fromMiddle));
    };
    circle(0);
    finger->stopAllActions();
    finger->runAction(sequence(fadeIn(0.2f), forever(ActionFloat::create(3, 0, 360, circle))));
}

void P005::step2_rockerTipStop()
{
    // The tip may be stopped before it has ever been shown, and then there is no arrow to fade.
    if (Node* arrow = getChildByName("arrow_cir")) {
        arrow->stopAllActions();
        arrow->runAction(sequence(fadeOut(0.2f), removeSelf()));
    }
    tipFingerFadeOut();
}

void P005::step2_callCrab()
{
    m_crabLayer->setVisible(true);
    KSSkeletonAnimation& crab = *QMGet::ks_skeleton("crab", m_crabLayer);
    // It arrives crouching, as the lift begins.
    crab.playAnimation("aniLift");
    crab.update(0.05f);
    crab.clearTrack(0);
    play("crabcccccc", [this, &crab] {
        playSound("P005:010");
        crab.playAnimation("aniLift");
        play("shadpw01", [this, &crab] { step2_carryGlass(crab); });
    });
}

void P005::step2_carryGlass(KSSkeletonAnimation& crab)
{
    crab.playAnimation("aniMove", true);
    // Applies the first pose of the new animation, so that the bone is measured where the walk
    // begins. The offsets then keep each load where it stands at the moment of binding.
    crab.update(0);
    const Vec2 back = crab.getBoneWorldPosition("beike");
    for (Node* load : std::initializer_list<Node*>{m_glass, m_plate, m_plate02}) {
        if (load)
            crab.bindNodeToBone(load, "beike", load->getWorldPosition() - back);
    }
    playSound("P005:014");
    play("bg02", [this, &crab] { step2_putGlassDown(crab); });
}

void P005::step2_putGlassDown(KSSkeletonAnimation& crab)
{
    for (const Node* load : std::initializer_list<Node*>{m_glass, m_plate, m_plate02}) {
        if (load)
            crab.removeBindNode(load);
    }
    stopSound("P005:014");
    crab.playAnimation("aniDown");
    play("shadpw02", [this] {
        playSound("P005:011");
        runActionDelay(1, [this] { gotoStep(CreamStep); });
    });
}

void P005::step2_end()
{
    m_juiceLayer->setVisible(false);
    m_crabLayer->setVisible(false);
    // The list is emptied as it is read, so no fruit stays listed after its double is gone.
    for (KSSprite* fruit : std::exchange(m_juicerFruits, {}))
        removeDouble(*fruit);
}

}  // namespace tavro::p005
