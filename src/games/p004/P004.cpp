/*
 * Leads the shell game from loading to its result. init builds the board, crabs, clock, pet and,
 * if due, the lesson; startGame then goes to the countdown directly or through the lesson, and
 * beginCountDown opens real play. The touch layer stays the same throughout while each phase gives
 * it another handler. m_inputEnabled is shared with the board: a tap clears it, and findTipShells
 * sets it again once the shells have settled.
 */
#include "games/p004/P004.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "games/p004/ShellNormal.h"
#include "helpers/LessonVeil.h"
#include "pet/Role.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr const char* LayoutFile = "game/json/p004_popmatch.json";
constexpr const char* Waves = "P032:wave";
constexpr int LessonGroupSize = 3;
constexpr int LessonZOrder = 20;
constexpr float LessonHoleScale = 0.5f;
constexpr float CrabGapSeconds = 0.2f;
constexpr int ConfettiZOrder = 100;

const PLoader loader(GameNumber::PopMatch, P004::createSceneNode, P004::asyncLoadSceneResource);

/// The lesson is given until it has been completed once in this run.
bool s_isFirstPlay = true;

}  // namespace

P004::P004() = default;
P004::~P004() = default;

void P004::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P004::init()
{
    // The layout has to come before the board and the pet, which place their nodes in it. The
    // chain stops at the first step that fails.
    return NVPBaseExtension::init() && initSceneJson(LayoutFile) && initBoard() && initTargets() && initClock() &&
           initPet() && initLesson();
}

bool P004::initLesson()
{
    // The lesson shows in the first frame of play, which would also have to read its pictures and fill the veil's
    // memory: that is done while the loading screen still shows.
    if (s_isFirstPlay) {
        m_veil = LessonVeil::create(getWindowSize());
        m_fingerSkeleton = KSSkeletonDataCache::getInstance()->addSkeletonData(GameUtil::FingerSkeleton);
    }
    return true;
}

bool P004::initPet()
{
    Node* place = getSceneJson()->getSubNode("happy01");
    const auto pet = Role::create(getPet(), true);
    if (!place || !pet)
        return false;

    place->removeAllChildren();
    place->addChild(pet);
    pet->playAnimation("aniIdle01", true);
    pet->setShadowVisible(false);
    return true;
}

void P004::onEnterTransitionFinished()
{
    NVPBaseExtension::onEnterTransitionFinished();
    playSound(Waves);
}

void P004::startGame()
{
    NVPBaseExtension::startGame();
    // The layer has no handler yet, so taps have no effect on the board until showLesson or
    // beginCountDown sets one.
    m_touchLayer = KSLayer::create();
    m_touchLayer->setContentSize(getWindowSize());
    m_touchLayer->catchAllTouches();
    addChild(m_touchLayer);

    setTipStop([this] { stopTipShells(); });
    if (s_isFirstPlay) {
        startLesson();
        return;
    }
    findTipShells(MinGroupSize, HintSeconds);
    startCountDown();
}

void P004::startLesson()
{
    // The tip has to be set first, because findTipShells ends by asking for it with a delay of 0.
    setTip([this] { showLesson(); });
    findTipShells(LessonGroupSize, 0);
}

void P004::showLesson()
{
    tipShells();
    playSound("P004:tech_tap");

    addChild(m_veil, LessonZOrder);
    for (const auto& shell : m_tipShells)
        m_veil->addHole(shell->getWorldPosition(), LessonHoleScale, 1);

    if (KSSkeletonAnimation* finger = createTipFinger()) {
        // Over the veil, which would darken all but its tip.
        addChild(finger, LessonZOrder + 1);
        // The group cannot be empty here: findTipShells asks for a tip only after it has found
        // one.
        finger->setPosition(m_tipShells.front()->getWorldPosition());
        finger->playAnimation("aniTap", true);
        finger->runAction(sequence(delay(1), fadeIn(0.2f)));
    }
    m_fingerSkeleton = nullptr;

    m_touchLayer->setOnTouchAble([this](Node*, KSTouchEvent* event) {
        onLessonTap(event->touch.location);
        return false;
    });
}

void P004::onLessonTap(Vec2 worldPoint)
{
    // The reference keeps the shell alive through this call, even if its pop takes it off the
    // board.
    const RefPtr<ShellNormal> shell = getShellByTouchPos(worldPoint);
    // Only a shell of the highlighted group counts. A tap that hits no shell gives null, which is
    // not in the group either, so it also ends here.
    if (!m_veil || !m_inputEnabled || std::ranges::find(m_tipShells, shell) == m_tipShells.end())
        return;

    // Input is closed before the pop starts, so a second tap cannot set off another one while
    // shells are moving.
    m_inputEnabled = false;
    shell->beTriggered();
    stopTip();
    s_isFirstPlay = false;

    // Clearing m_veil also shuts this handler. The refill may enable input again before the 1.5
    // seconds below are over, and the test for the veil then still turns taps away.
    std::exchange(m_veil, nullptr)->dismiss();
    if (KSSkeletonAnimation* finger = getTipFinger()) {
        finger->stopAllActions();
        finger->runAction(sequence(fadeOut(0.2f), removeSelf()));
    }
    runAction(after(1.5f, [this] { startCountDown(); }));
}

void P004::startCountDown()
{
    // This replaces the lesson's handler, so taps do nothing during the countdown even though the
    // board may already accept input.
    m_touchLayer->setOnTouchAble([](Node*, KSTouchEvent*) { return false; });
    countDown321go([this] { beginCountDown(); });
}

void P004::beginCountDown()
{
    // From now on a hint only makes the shells pulse; until here the tip could still be the
    // lesson.
    setTip([this] { tipShells(); });
    m_touchLayer->setOnTouchAble([this](Node* layer, KSTouchEvent* event) { return onScreenTouchAble(layer, event); });
    playSound("P004:tech_cmplete");

    float wait = 0;
    for (TargetInfo& target : m_targets) {
        // The reference stays valid during the wait because the targets live in a member array.
        // The first crab starts at once and the second 0.2 seconds later.
        runAction(after(wait, [this, &target] { targetIn(target); }));
        wait += CrabGapSeconds;
    }
    startClock();
    delayCheerCrab(CheerSeconds);
}

bool P004::onScreenTouchAble(Node* /*layer*/, KSTouchEvent* event)
{
    ShellNormal* shell = getShellByTouchPos(event->touch.location);
    // m_ending is tested as well because a refill that finishes after the end of play sets
    // m_inputEnabled again.
    if (!shell || !m_inputEnabled || m_ending)
        return false;

    m_inputEnabled = false;
    // A tap that triggers nothing leaves the hint and its timer running.
    if (shell->beTriggered()) {
        stopTip();
        stopDelayTip();
    }
    return false;
}

void P004::stopPlay()
{
    m_ending = true;
    stopClock();
}

void P004::overGame(int stars, bool success)
{
    // Only the first call counts, so the result is reported once even if a second ending follows.
    if (std::exchange(m_over, true))
        return;

    stopDelayCheerCrab();
    if (success) {
        playSound("Effect:003");
        playSound("Effect:004");
        const Rect visible = getVisibleRect();
        const float middle = visible.center().y;
        KSUtils::playParticle("particles/dong_left.plist", this, ConfettiZOrder, true, false, {visible.left(), middle});
        KSUtils::playParticle("particles/dong_right.plist", this, ConfettiZOrder, true, false,
                              {visible.right(), middle});
    }

    // The result waits a little, longer after a success, when the confetti and its sounds have
    // just started.
    runAction(after(success ? 1.5f : 1, [this, stars] {
        stopSound(Waves);
        KSUtils::hideAds();
        refreshAdBanner(0);
        Common::showAds(true);
        m_clockBar->setVisible(false);
        gameFinish(getGameNumber(), stars, 0);
    }));
}

}  // namespace tavro
