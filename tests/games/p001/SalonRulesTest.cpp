/*
 * Checks the rules of the salon game without a scene: which hairstyle two buttons give, which dye
 * a wheel angle chooses, how dye changes a pixel, and how rivals and verdicts are drawn. Hair is
 * tested on an image of one pixel, and random draws use a fixed seed.
 */
#include "engine/core/Random.h"
#include "games/p001/Hair.h"
#include "games/p001/Vote.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace tavro::p001 {
namespace {

Color4 dyed(Color4 pixel, int dye, int hairstyle = FirstSharedHairstyle)
{
    Image hair(1, 1, pixel, Alpha::Straight);
    dyeHair(hair, dye, hairstyle);
    return hair.at(0, 0);
}

TEST(SalonHair, EachPairOfButtonsHasAStyleOfItsOwn)
{
    std::set<int> styles;
    for (int first = 1; first <= 4; ++first) {
        // The same button twice keeps the current style, passed as the third argument.
        EXPECT_EQ(getHairstyle(first, first, 5), 5);
        for (int second = 1; second < first; ++second) {
            EXPECT_EQ(getHairstyle(first, second, 5), getHairstyle(second, first, 5));
            styles.insert(getHairstyle(first, second, 5));
        }
    }
    // Four buttons make six pairs when order does not matter.
    EXPECT_THAT(styles, testing::ElementsAre(6, 7, 8, 9, 10, 11));
}

TEST(SalonHair, WheelAnglesChooseDyes)
{
    // 360 and 0.1 lie on either side of the seam of the wheel and belong to different sectors.
    for (const auto& [angle, dye] : {std::pair(285.0f, 7), {105.0f, 1}, {360.0f, 9}, {0.1f, 10}})
        EXPECT_EQ(getDyeOfSector(getSector(angle)), dye) << angle;
}

TEST(SalonHair, DyeKeepsOnlyLightnessAndAlpha)
{
    // Pure green and pure blue are equally light, so both end as the same red.
    EXPECT_EQ(dyed({0, 255, 0, 90}, 1), (Color4{120, 37, 37, 90}));
    EXPECT_EQ(dyed({0, 0, 255, 90}, 1), (Color4{120, 37, 37, 90}));
    // A fully transparent pixel keeps even its colour.
    EXPECT_EQ(dyed({9, 8, 7, 0}, 1), (Color4{9, 8, 7, 0}));
    EXPECT_EQ(dyed({200, 200, 200, 255}, 4), Color4::White);

    const Color4 gray{100, 100, 100, 255};
    // With dye 0 the hairstyle decides: 8 looks like dye 10 and 9 like dye 12.
    EXPECT_EQ(dyed(gray, 0, 8), dyed(gray, 10));
    EXPECT_EQ(dyed(gray, 0, 9), dyed(gray, 12));
}

TEST(SalonVote, RivalsAreTheOtherPets)
{
    Random random(1);
    for (int pet = 1; pet <= PetCount; ++pet) {
        const auto rivals = drawRivals(pet, random);
        std::set everyone(rivals.begin(), rivals.end());
        everyone.insert(pet);
        EXPECT_THAT(everyone, testing::ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST(SalonVote, AJudgeLightsUpForEachStarAndTheChiefNeverSpeaksFirst)
{
    Random random(1);
    for (const auto& [rightVotes, stars] : {std::pair(0, 1), {1, 2}, {2, 2}, {3, 3}, {5, 3}}) {
        for (int show = 0; show < 20; ++show) {
            const auto verdicts = drawVerdicts(getStars(rightVotes), random);
            // The number of lit judges is fixed by the stars; chance only decides the rest.
            EXPECT_EQ(std::ranges::count(verdicts, true, &Verdict::lit), stars);
            EXPECT_NE(verdicts.back().judge, ChiefJudge);
        }
    }
}

}  // namespace
}  // namespace tavro::p001
