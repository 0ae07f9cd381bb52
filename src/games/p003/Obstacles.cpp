/*
 * Defines what each kind of obstacle does when CollideBase reports contact, and how the shark
 * patrols until then. Each collide plays out or fades the obstacle and has it removed, since the
 * base's update has stopped by that time. The buoy and the shark slow the owner, the rush speeds
 * it up, and the inkfish throws a blot that lives in the race scene, apart from the inkfish.
 */
#include "games/p003/Obstacles.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/drawables/Sprite.h"

namespace tavro {

namespace {

constexpr float PatrolLength = 300;
constexpr float PatrolSeconds = 3;
constexpr float TurnSeconds = 0.2f;

constexpr float InkStartScale = 0.3f;
constexpr float InkFlightHeight = 200;
constexpr Vec2 InkSlide{0, -600};

float getDuration(const TrackEntry* entry)
{
    // An animation that could not be played counts as zero seconds, so the removal that waits for
    // it starts at once.
    return entry ? entry->animation.duration : 0;
}

}  // namespace

void P003::CollideDeceleration::collide()
{
    runActionDelayRemoveSelf(getDuration(playAnimation("aniBoom")));
    slowOwner("P003:collide");
}

P003::CollideStopShark::CollideStopShark(RefPtr<KSSkeletonData> data, PetNPC& owner)
    : CollideBase(std::move(data), owner)
{
    const auto swim = [](float way) { return sequence(moveBy(PatrolSeconds, {way, 0}), scaleBy(TurnSeconds, -1, 1)); };
    // A whole round lasts 2 * (3 + 0.2) = 6.4 seconds, so the draw can fall anywhere in the
    // patrol.
    runAction(forever(sequence(swim(-PatrolLength), swim(PatrolLength))))
        ->step(Random::game().between(0, 2 * (PatrolSeconds + TurnSeconds)));
}

void P003::CollideStopShark::collide()
{
    stopAllActions();
    // The patrol may have stopped while the shark was mirrored or in mid-turn.
    setScale(1);
    const float fright = getDuration(playAnimation("aniRun01"));
    // The second animation loops, so its duration here stands for one pass before the fade.
    vanishAfter(fright + getDuration(addAnimation("aniRun02", true)));
    slowOwner("P003:001");
}

void P003::CollideStopInkfish::collide()
{
    const float seconds = getDuration(playAnimation("aniRun"));
    vanishAfter(seconds);
    if (getOwner().isPlayer() && !getOwner().isBoosting()) {
        playSound("P003:003");
        throwInk(seconds / 2);
    }
}

void P003::CollideStopInkfish::throwInk(float wait)
{
    const auto blot = Sprite::create("game/P003_surf/blot_f.png");
    if (!blot)
        return;

    P003& scene = getOwner().getRaceScene();
    blot->setName("blot");
    blot->setScale(InkStartScale);
    blot->setVisible(false);
    scene.addChild(blot, EffectZOrder);

    // The reference keeps the inkfish alive until the ink leaves, and the mouth is looked up only
    // then because the inkfish moves on during the wait.
    const auto leaveMouth = [inkfish = RefPtr(this)](Node& ink) {
        ink.setPosition(inkfish->getBoneWorldPosition("mouth"));
        playSound("P003:002");
    };
    // A plain pointer is enough, because the blot runs this action itself; a RefPtr would make it
    // hold itself.
    const auto splat = [ink = blot.get()] {
        playSound("P003:inkjet");
        ink->setTextureFile("game/P003_surf/blot.png");
        ink->setZOrder(ink->getZOrder() + 1);
    };
    blot->runAction(sequence(delay(wait), show(), callWithNode(leaveMouth),
                             spawn(scaleTo(1, 1), jumpTo(1, scene.getWindowSize().center(), InkFlightHeight, 1)),
                             call(splat), delay(1), spawn(fadeOut(1), easeSineIn(moveBy(1, InkSlide))), removeSelf()));
}

P003::CollideAcceleration::CollideAcceleration(RefPtr<KSSkeletonData> data, PetNPC& owner)
    : CollideBase(std::move(data), owner)
{
    // A racer that was asked could jump, which would switch the collision off.
    neverAskOwner();
}

void P003::CollideAcceleration::collide()
{
    vanishAfter(0);
    getOwner().accelerate();
}

}  // namespace tavro
