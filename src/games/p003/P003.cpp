/*
 * Runs the surf race from the run-in to the result. startGame brings the racers to the start line
 * and counts down; startRacing then opens the screen to taps and schedules surfingUpdate, which
 * moves the racers each frame. A tap makes the player jump, and also ends the lesson if one is
 * waiting. surfingFinish fixes the stars and throws confetti, and endRace stops the update and
 * reports the result. The surf loop is stopped and restarted around these phases, so its helpers
 * guard against doubling it.
 */
#include "games/p003/P003.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p003/PetMain.h"
#include "helpers/TipArrowSprite.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

const PLoader loader(GameNumber::SurfRace, P003::createSceneNode, P003::asyncLoadSceneResource);

constexpr const char* SurfSound = "P003:surf";
constexpr const char* DashSounds[] = {"P003:rush", "P003:004"};
constexpr float StartLineX = 548;
constexpr float RunInSeconds = 3;
constexpr Vec2 ArrowPlace{65, 130};
constexpr float PointingDown = -90;
/// The splash begins this long before a jump ends.
constexpr float SplashLead = 0.2f;
constexpr float CheerInterval = 30;

}  // namespace

RefPtr<Node> P003::createSceneNode(void* data)
{
    return build<P003>(data);
}

void P003::onEnterTransitionFinished()
{
    NVPBaseExtension::onEnterTransitionFinished();
    playSound("P032:wave");
}

void P003::onExit()
{
    NVPBaseExtension::onExit();
    // The race goes on while the screen fades out, and may have started these again.
    stopSurfSound();
    stopDashSounds();
}

void P003::startGame()
{
    NVPBaseExtension::startGame();
    if (TipArrowSprite* arrow = showTipArrow(m_player, ArrowPlace, PointingDown))
        arrow->playTipAniRapeatNotDelay(TRAniTypeArrow::Wiggle, 0);

    for (PetNPC* racer : m_racers) {
        // The tag is the lane number, given in addRacers. The player in lane 0 lines up at 548,
        // and each further lane starts one LaneStagger behind.
        const float x = StartLineX - p003::LaneStagger * static_cast<float>(racer->getTag());
        racer->playAnimation("aniRun", true);
        racer->runAction(moveTo(RunInSeconds, {x, racer->getPositionY()}));
    }
    playSurfSound();
    runActionDelay(RunInSeconds, [this] {
        stopSurfSound();
        countDown321go([this] { startRacing(); });
    });
}

void P003::startRacing()
{
    const auto tapLayer = KSLayer::create();
    tapLayer->setName("tapLayer");
    tapLayer->catchAllTouches();
    tapLayer->setOnTouchAble([this](Node* node, KSTouchEvent* event) { return onScreenTouchAble(node, event); });
    addChild(tapLayer);

    // Scheduled only after the countdown; until then the racers move by the run-in action alone.
    schedule(&P003::surfingUpdate);
    removeTipArrows();
    playSurfSound();
}

bool P003::onScreenTouchAble(Node* /*node*/, KSTouchEvent* /*event*/)
{
    // A copy, because it clears the original.
    if (const auto onTeachingEnd = m_onTeachingEnd)
        onTeachingEnd();

    // Zero means that no jump began, so the tap changes no sounds.
    if (const float seconds = m_player->jump(); seconds > 0) {
        playSound("P003:jump");
        stopSurfSound();
        // A jump of 1 second splashes after 0.8. The surf loop returns with the splash, having
        // been silent in the air.
        runActionDelay(seconds - SplashLead, [this] {
            playSound("P003:inktouch");
            playSurfSound();
        });
    }
    // No finger is ever claimed, so one that rests on the screen does not keep another from tapping.
    return false;
}

void P003::surfingUpdate(float seconds)
{
    for (PetNPC* racer : m_racers)
        racer->changePosition(*m_player, seconds);
    cheerIfTrailing(seconds);
}

void P003::cheerIfTrailing(float seconds)
{
    // The time also adds up while the player leads. After 30 seconds without a cheer, the next one
    // comes as soon as a rival is ahead.
    m_secondsSinceCheer += seconds;
    const auto isAhead = [this](const PetNPC* racer) { return racer->getPositionX() > m_player->getPositionX(); };
    if (m_secondsSinceCheer < CheerInterval || std::ranges::none_of(m_racers, isAhead))
        return;

    playSound("P003:come_on");
    m_secondsSinceCheer = 0;
}

void P003::surfingFinish()
{
    const Rect visible = getVisibleRect();
    const auto shoot = [&](const char* file, float x) {
        return KSUtils::playParticle(file, this, EffectZOrder, true, false, {x, visible.center().y});
    };
    shoot("particles/dong_left.plist", visible.left());
    // Without a particle system the delay below is zero, and the race ends without waiting for
    // confetti.
    const ParticleSystem* confetti = shoot("particles/dong_right.plist", visible.right());
    playSound("Effect:003");
    playSound("Effect:004");

    // Rivals who finish while the confetti falls come too late to count.
    runActionDelay(confetti ? confetti->getDuration() + confetti->getLife() : 0,
                   [this, stars = m_stars] { endRace(stars); });
}

void P003::endRace(int stars)
{
    Common::sound.stopAllExcept({});
    if (m_progressBar)
        m_progressBar->runAction(moveBy(0.5f, {0, 400}));
    // Until here the racers kept moving behind the confetti.
    unschedule(&P003::surfingUpdate);
    gameFinish(getGameNumber(), stars, 0);
}

void P003::playSurfSound() const
{
    // Stopping first keeps a second loop from starting on top of the first.
    stopSurfSound();
    // A splash delayed from the last jump can call this after the race is over.
    if (!isFinished())
        playSound(SurfSound);
}

void P003::stopSurfSound()
{
    stopSound(SurfSound);
}

void P003::playDashSounds()
{
    for (const char* key : DashSounds)
        playSound(key, true, true);
}

void P003::stopDashSounds()
{
    for (const char* key : DashSounds)
        stopSound(key);
}

}  // namespace tavro
