/*
 * Checks the choice of bones and the stroke angle as plain functions, without starting the game.
 */
#include "games/p002/washing/TuftRules.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavro::p002 {

TEST(TuftRules, EveryDrawGivesFiveDifferentBones)
{
    // One counter spells out three draws from 0 to 3: 37 gives 1, 1 and 2, the case that is
    // compared in full below.
    for (int draws = 0; draws < 64; ++draws) {
        const auto bones = chooseTuftBones(draws % 4, draws / 4 % 4, draws / 16);
        // Finding no neighbours out of strictly rising order proves that the bones differ.
        EXPECT_EQ(std::ranges::adjacent_find(bones, std::greater_equal()), bones.end()) << draws;
        EXPECT_GE(bones.front(), 1);
        EXPECT_LE(bones.back(), 8);
    }
    EXPECT_EQ(chooseTuftBones(1, 1, 2), (std::array{1, 4, 6, 7, 8}));
}

TEST(TuftRules, TheStrokeAngleDependsOnTheQuadrant)
{
    constexpr float Run = 1.7320508f;
    const std::pair<Vec2, float> cases[] = {{{Run, 1}, 30}, {{-Run, 1}, 120}, {{-Run, -1}, 210}, {{Run, -1}, -30},
                                            {{-1, 0}, 180}, {{0, -1}, -90},   {{0, 0}, 0}};
    for (const auto& [stroke, angle] : cases)
        EXPECT_NEAR(getStrokeAngle(stroke), angle, 0.01f) << stroke.x << ", " << stroke.y;
}

}  // namespace tavro::p002
