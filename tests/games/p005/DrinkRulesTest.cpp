/*
 * Checks three rules of the drink game on plain values, with no scene: wrapping a position into a
 * ring, telling a fling from a short or slow swipe, and mixing two fruits into a juice.
 */
#include "games/p005/DrinkRules.h"

#include <gtest/gtest.h>

#include <set>

namespace tavro::p005 {
namespace {

TEST(DrinkRules, WrappingNeverReachesTheEndOfTheRing)
{
    // The tiny negative case guards rounding: -1e-8 + 6 is exactly 6 in floats, the end of the
    // ring, so it has to come out as 0.
    const std::pair<float, float> cases[] = {{2.5f, 2.5f}, {6, 0}, {13, 1}, {-0.5f, 5.5f}, {-6, 0}, {-1e-8f, 0}};
    for (const auto& [position, wrapped] : cases)
        EXPECT_FLOAT_EQ(wrap(position, 6), wrapped) << position;
}

TEST(DrinkRules, OnlyAQuickAndLongSwipeIsAFling)
{
    EXPECT_FLOAT_EQ(flingDistance(-60, 100, 400).value_or(0), -0.3f);
    EXPECT_FALSE(flingDistance(30, 100, 400));
    EXPECT_FALSE(flingDistance(60, 300, 400));
    EXPECT_FALSE(flingDistance(60, 0, 400));
}

TEST(DrinkRules, EveryPairOfFruitsHasAJuiceOfItsOwn)
{
    // Six doubles and fifteen mixed pairs make 21 colors, and any two pairs sharing one would
    // leave the set smaller.
    std::set<std::optional<int>> colors;
    for (int fruit = 1; fruit <= 6; ++fruit) {
        EXPECT_EQ(juiceColor(fruit, fruit), fruit);
        for (int other = 1; other <= fruit; ++other) {
            EXPECT_EQ(juiceColor(fruit, other), juiceColor(other, fruit));
            colors.insert(juiceColor(fruit, other));
        }
    }
    EXPECT_EQ(colors.size(), 21u);
    EXPECT_FALSE(juiceColor(1, 7));
}

}  // namespace
}  // namespace tavro::p005
