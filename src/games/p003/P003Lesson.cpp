// The first race of a run freezes at the first obstacle until the child taps, unless the child has tapped before.

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "games/p003/PetMain.h"
#include "helpers/LessonVeil.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <utility>

namespace tavro {

namespace {
constexpr int VeilZOrder = 20;
constexpr Vec2 PlayerHoleOffset{40, 70};
constexpr Vec2 FingerOffset{80, -70};
constexpr float FingerDelay = 0.3f;
constexpr float FingerFadeSeconds = 0.2f;
}  // namespace

void P003::offerLesson()
{
    // The veil's picture and the finger's skeleton are made while the loading screen still shows.
    m_veil = LessonVeil::create(getWindowSize());
    m_fingerSkeleton = KSSkeletonDataCache::getInstance()->addSkeletonData(GameUtil::FingerSkeleton);
    m_player->setOnApproach([this] { firstPlayTeach(); });
    m_onTeachingEnd = [this] { dismissLesson(); };
}

void P003::firstPlayTeach()
{
    playSound("P003:tech_jump");
    m_player->setOnApproach({});
    setRaceFrozen(true);

    const Vec2 obstaclePlace = m_player->getFirstObstacle().getWorldPosition();
    const RefPtr<LessonVeil> veil = m_veil ? std::exchange(m_veil, nullptr) : LessonVeil::create(getWindowSize());
    addChild(veil, VeilZOrder);
    veil->addHole(m_player->getWorldPosition() + PlayerHoleOffset);
    veil->addHole(obstaclePlace);

    const RefPtr<KSSkeletonAnimation> finger = createTipFinger();
    // Most of the hand lies outside the hole, where the veil would hide it.
    addChild(finger, VeilZOrder + 1);
    finger->setPosition(obstaclePlace + FingerOffset);
    finger->playAnimation("aniTap", true);
    finger->runAction(sequence(delay(FingerDelay), fadeIn(FingerFadeSeconds)));

    m_onTeachingEnd = [this, veil, finger] {
        setRaceFrozen(false);
        veil->dismiss();
        finger->stopAllActions();
        finger->runAction(sequence(fadeOut(FingerFadeSeconds), removeSelf()));
        dismissLesson();
    };
}

void P003::setRaceFrozen(bool frozen)
{
    const auto apply = frozen ? &Node::pause : &Node::resume;
    for (Node* racer : m_racers)
        (racer->*apply)();
    (m_player->getFirstObstacle().*apply)();

    if (frozen)
        unschedule(&P003::surfingUpdate);
    else
        schedule(&P003::surfingUpdate);
}

void P003::dismissLesson()
{
    s_firstPlay = false;
    m_player->setOnApproach({});
    m_onTeachingEnd = {};
    m_veil = nullptr;
    m_fingerSkeleton = nullptr;
}

}  // namespace tavro
