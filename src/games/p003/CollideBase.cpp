/*
 * Creates obstacles and runs the check that each makes every frame against its owner. The public
 * create functions choose a kind, and load turns it into a subclass with its skeleton. As the
 * racer draws near, surfingObjectUpdate first asks whether it jumps and then tests for contact,
 * handing a hit to the subclass's collide. Subclasses react through slowOwner and vanishAfter.
 */
#include "games/p003/CollideBase.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "games/p003/Obstacles.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

namespace tavro {

using namespace p003;

namespace {
constexpr Vec2 HitRectCorner{-25, 0};
constexpr Size HitRectSize{50, 50};
/// A jump that begins this far before an obstacle clears it.
constexpr float Reach = 220;
constexpr float LeftBehindX = -200;
constexpr float FadeSeconds = 0.3f;
}  // namespace

P003::CollideBase::CollideBase(RefPtr<KSSkeletonData> data, PetNPC& owner)
    : KSSkeletonAnimation(std::move(data)), m_owner(owner)
{
    // Keeps the obstacles from bobbing in step.
    if (TrackEntry* idle = playAnimation("aniIdle", true))
        seekAnimation(idle, Random::effects().between(0, idle->animation.duration));
    schedule(&CollideBase::surfingObjectUpdate);
}

RefPtr<P003::CollideBase> P003::CollideBase::create(std::string_view markerName, PetNPC& owner)
{
    const auto kind = chooseObstacle(markerName, Random::game());
    // No kind for the marker means null, as does a missing skeleton in load, so callers have to
    // test the result.
    return kind ? create(*kind, owner) : nullptr;
}

RefPtr<P003::CollideBase> P003::CollideBase::create(int buoyPercent, int sharkPercent, PetNPC& owner)
{
    return create(chooseObstacle(buoyPercent, sharkPercent, Random::game()), owner);
}

template <class Kind>
RefPtr<P003::CollideBase> P003::CollideBase::load(const char* skeleton, PetNPC& owner)
{
    KSSkeletonData* data = KSSkeletonDataCache::getInstance()->addSkeletonData(skeleton);
    return data ? makeRef<Kind>(data, owner) : nullptr;
}

RefPtr<P003::CollideBase> P003::CollideBase::create(ObstacleKind kind, PetNPC& owner)
{
    switch (kind) {
    case ObstacleKind::Buoy:
        return load<CollideDeceleration>("game/skeleton/P003/buoy/buoy", owner);
    case ObstacleKind::Shark:
        return load<CollideStopShark>("game/skeleton/P003/shark/shark", owner);
    case ObstacleKind::Inkfish:
        return load<CollideStopInkfish>("game/skeleton/P003/inkfish/inkfish", owner);
    case ObstacleKind::Rush:
        return load<CollideAcceleration>("game/skeleton/P003/rush/rush", owner);
    }
    return nullptr;
}

void P003::CollideBase::surfingObjectUpdate(float seconds)
{
    const float x = getWorldPosition().x;
    // The owner's travel in this frame is added so that the question does not come a frame late.
    // With the owner at 300, a speed of 600 and a frame of 0.05 seconds, checking starts at 300 +
    // 220 + 30 = 550.
    if (x > m_owner.getWorldPosition().x + Reach + seconds * m_owner.getSpeed())
        return;

    // The flag is set even when the answer is no, so the owner gets a single chance. A yes rules
    // out the collision, but the update runs on to remove the obstacle once it is left behind.
    if (!std::exchange(m_asked, true) && m_owner.checkNPCJumpOverObstacles())
        m_active = false;
    if (m_active && touchesOwner()) {
        // Unscheduled first, so that collide runs once. From then on collide has to see to the
        // removal.
        unschedule(&CollideBase::surfingObjectUpdate);
        collide();
    }
    if (x < LeftBehindX)
        removeFromParent();
}

bool P003::CollideBase::touchesOwner() const
{
    return Rect(toWorldSpace(HitRectCorner), HitRectSize).intersects(m_owner.getCollisionRectInWorld());
}

void P003::CollideBase::slowOwner(const char* sound)
{
    // A boosting owner neither slows down nor makes the sound.
    if (m_owner.isBoosting())
        return;

    m_owner.decelerate();
    if (m_owner.isPlayer())
        playSound(sound);
}

void P003::CollideBase::vanishAfter(float seconds)
{
    runAction(sequence(delay(seconds), fadeOut(FadeSeconds), removeSelf()));
}

}  // namespace tavro
