/*
 * Moves a racer and plays its reactions to obstacles. For a rival, changePosition picks a target
 * speed from the gap to the player, takeStep steers the speed towards it, addDistance counts the
 * course, and the pet then shifts on the screen by its speed relative to the player's. A reaction
 * switches m_steering off, sets a fixed speed and leaves its end to a timed action. Those actions
 * call virtual methods, so the overrides in PetMain take part in the same chains.
 */
#include "games/p003/PetNPC.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/p003/PetMain.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <algorithm>

namespace tavro {

using namespace p003;

namespace {

// The tags let a new reaction cancel a timer that an earlier one, or a jump, has left running.
constexpr int SlowedLandingTag = 1564;
constexpr int ReactionEndTag = 6236;

constexpr Size CollisionBoxSize{100, 190};
constexpr Vec2 CollisionBoxOffset{0, -30};

constexpr float Acceleration = 100;
constexpr float Deceleration = 150;
constexpr float SlowedSeconds = 2;
constexpr float DashSeconds = 3;
constexpr float StoppedSeconds = 1;

/// What the progress icon leaves free at the ends of the bar.
constexpr float BarLeftMargin = 49;
constexpr float BarRightMargin = 5;

constexpr float MixSeconds = 0.2f;
constexpr std::pair<const char*, const char*> Mixes[] = {
    {"aniRun", "aniJump"},     {"aniJump", "aniRun"},    {"aniRun", "aniHurt"},
    {"aniHurt", "aniHurtrun"}, {"aniHurtrun", "aniRun"}, {"aniRun", "aniDown"},
};

}  // namespace

P003::PetNPC::PetNPC(RefPtr<KSSkeletonData> data) : KSSkeletonAnimation(std::move(data))
{
    setSkin("pifu");
    for (const auto& [from, to] : Mixes)
        setAnimationMix(from, to, MixSeconds);

    const auto box = KSLayer::create();
    box->setContentSize(CollisionBoxSize);
    addChild(box);
    bindNodeToBone(box, "clb", CollisionBoxOffset);
    m_collisionBox = box;
}

RefPtr<P003::PetNPC> P003::PetNPC::create(int pet)
{
    const auto data = loadSkeleton(pet);
    return data ? makeRef<PetNPC>(data) : nullptr;
}

RefPtr<KSSkeletonData> P003::PetNPC::loadSkeleton(int pet)
{
    return KSSkeletonDataCache::getInstance()->addSkeletonData(formatText("game/skeleton/P003/petcemian/pet%02d", pet));
}

void P003::PetNPC::changePosition(const PetMain& player, float seconds)
{
    const Pace pace = getPace(m_speedRatioType, getPositionX() - player.getPositionX());
    m_jumpChance = pace.jumpChance;
    // The target is drawn anew in each frame, but the speed follows it only at the rates in
    // changeSpeed. Ratios of 1.1 to 1.2 give targets from 660 to 720.
    m_targetSpeed = CruisingSpeed * Random::game().between(pace.lowestRatio, pace.highestRatio);

    const float step = takeStep(seconds);
    if (addDistance(step))
        getRaceScene().onRivalFinished();
    // The world scrolls under the pet, so only the difference shows: at 700 against the player's
    // 600, a step of 0.1 seconds moves it 10 points ahead.
    setPositionX(getPositionX() + step - seconds * player.getScrollSpeed());
}

float P003::PetNPC::takeStep(float seconds)
{
    if (m_steering)
        changeSpeed(seconds);
    return seconds * m_speed;
}

// Regaining 600 from the slowed 400 takes 2 seconds, and falling to it from a dash at 1000 about
// 2.7.
void P003::PetNPC::changeSpeed(float seconds)
{
    // The speed closes on its target and stops there, however long the step.
    if (m_speed < m_targetSpeed)
        m_speed = std::min(m_speed + seconds * Acceleration, m_targetSpeed);
    else
        m_speed = std::max(m_speed - seconds * Deceleration, m_targetSpeed);
}

bool P003::PetNPC::addDistance(float step)
{
    // Answering false from here on makes the finish count once.
    if (hasFinished())
        return false;

    m_distance = std::min(m_distance + step, CourseLength);
    changeProgressNode();
    return hasFinished();
}

void P003::PetNPC::changeProgressNode()
{
    if (!m_progressIcon || !m_progressIcon->getParent())
        return;
    const float way = m_progressIcon->getParent()->getContentSize().width - BarLeftMargin - BarRightMargin;
    // On a bar 454 wide the way is 400, so half the course puts the icon at 49 + 200 = 249.
    m_progressIcon->setPositionX(BarLeftMargin + m_distance / CourseLength * way);
}

bool P003::PetNPC::checkNPCJumpOverObstacles()
{
    // The draw runs from 0 to 99, so a chance of 100 always passes and a chance of 0 never does.
    if (Random::game().below(100) >= m_jumpChance)
        return false;

    jump();
    return true;
}

float P003::PetNPC::jump()
{
    // A pet that is hurt, dashing, down or already in the air cannot take off.
    if (const std::string playing = getPlayingAnimationName(); playing != "aniRun" && playing != "aniHurtrun")
        return 0;

    const float seconds = playAnimation("aniJump")->animation.duration;
    if (m_steering || m_speed >= m_targetSpeed) {
        addAnimation("aniRun", true);
        return seconds;
    }

    // A slowed pet would come down on the obstacle, so it gets its full speed for the flight.
    const auto land = [this, slowedSpeed = std::exchange(m_speed, m_targetSpeed)] {
        // The slowed speed was saved at take-off, when std::exchange put the target speed in its
        // place.
        m_speed = slowedSpeed;
        playAnimation("aniHurtrun", true);
    };
    // The tag lets a reaction during the flight cancel this landing, which would otherwise
    // overwrite the reaction's speed and animation.
    runAction(after(seconds, land), SlowedLandingTag);
    return seconds;
}

void P003::PetNPC::decelerate()
{
    m_steering = false;
    m_speed = SlowedSpeed;
    playAnimation("aniHurt");
    addAnimation("aniHurtrun", true);
    // Without this, the end of an earlier slow-down would cut the new one short of its two
    // seconds.
    stopActionByTag(ReactionEndTag);
    stopActionByTag(SlowedLandingTag);
    runAction(after(SlowedSeconds, [this] { decelerateFinish(); }), ReactionEndTag);
}

void P003::PetNPC::decelerateFinish()
{
    // If the slow-down ends in mid-air, the landing must not bring the slowed speed back. The jump
    // then plays to its end, with the run queued behind it.
    stopActionByTag(SlowedLandingTag);
    if (isJumping())
        addAnimation("aniRun", true);
    else
        playAnimation("aniRun", true);
    m_steering = true;
}

void P003::PetNPC::accelerate()
{
    stopActionByTag(SlowedLandingTag);
    m_boosting = true;
    const TrackEntry* flight = isJumping() ? getTrackEntry(0) : nullptr;
    // The dash waits for the rest of the flight: 0.4 seconds into a jump that ends at 1, the delay
    // is 0.6. A pet on the water gets a delay of 0.
    runAction(after(flight ? flight->endTime - static_cast<float>(flight->time) : 0, [this] { accelerateInLand(); }));
}

void P003::PetNPC::accelerateInLand()
{
    m_steering = false;
    m_speed = DashSpeed;
    setBonesToSetupPose();
    playAnimation("aniDash", true);
    // A pending decelerateFinish would replace the dash animation with the run and start steering
    // the speed down too early.
    stopActionByTag(ReactionEndTag);
    runAction(after(DashSeconds, [this] { accelerateFinish(); }), ReactionEndTag);
}

void P003::PetNPC::accelerateFinish()
{
    m_boosting = false;
    m_steering = true;
    setSlotsToSetupPose();
    playAnimation("aniRun", true);
}

void P003::PetNPC::stop()
{
    m_steering = false;
    m_speed = 0;
    playAnimation("aniDown", true);
    runActionDelay(StoppedSeconds, [this] { stopFinish(); });
}

void P003::PetNPC::stopFinish()
{
    playAnimation("aniUp");
    addAnimation("aniRun", true);
    // Steering resumes while the pet is still getting up, and the speed climbs from 0 at 100 per
    // second.
    m_steering = true;
}

}  // namespace tavro
