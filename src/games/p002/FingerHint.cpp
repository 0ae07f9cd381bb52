/*
 * Loops a drag on a finger skeleton: each finished animation sets off a pause, a slide and a jump
 * back, and the animation played after that keeps the loop going.
 */
#include "games/p002/FingerHint.h"

#include "engine/actions/Actions.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro::p002 {

void FingerHint::play(KSSkeletonAnimation& finger) const
{
    finger.setPosition(from);
    finger.setVisible(true);
    finger.setOpacity(0);
    finger.runAction(fadeIn(0.2f));
    finger.playAnimation("aniTap01");
    // Copies the hint, since the listener may outlive it.
    finger.setCompleteListener([&finger, hint = *this](auto&&...) {
        finger.runAction(sequence(delay(hint.pause), moveBy(hint.slideSeconds, hint.by), place(hint.from),
                                  call([&finger, hint] { finger.playAnimation(hint.laterAnimation); })));
    });
}

void FingerHint::stop(KSSkeletonAnimation& finger)
{
    finger.stopAllAnimation();
    finger.stopAllActions();
    finger.setVisible(false);
    finger.setCompleteListener({});
}

}  // namespace tavro::p002
