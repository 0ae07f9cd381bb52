/*
 * Builds the repeating motions and the star burst that the steps share.
 */
#include "games/p002/Step.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "helpers/QMParticle.h"

namespace tavro::p002 {

namespace {
constexpr Vec2 SparkleOffset{-30, 180};
}  // namespace

RefPtr<Action> Step::bobbing()
{
    // The three moves add up to nothing (-10 + 20 - 10), so every round ends where it began and
    // the loop never drifts.
    return forever(sequence(moveBy(0.25f, {0, -10}), moveBy(0.5f, {0, 20}), moveBy(0.25f, {0, -10})));
}

RefPtr<Action> Step::rocking()
{
    return forever(sequence(rotateBy(0.25f, 5), rotateBy(0.5f, -10), rotateBy(0.25f, 5)));
}

void Step::sparkleOver(const Node& pet)
{
    QMParticle::add(GameUtil::Correct01Particle, pet.getParent(), pet.getZOrder() + 1,
                    pet.getPosition() + SparkleOffset);
}

}  // namespace tavro::p002
