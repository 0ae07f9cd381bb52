/*
 * Checks the rules of the race without running one: the pace of rivals, who they are, which
 * obstacles a marker stands for, and how a rival's lane is planned. Where chance decides, a test
 * draws many times and gathers the results in a set, which must then match the possible outcomes.
 */
#include "games/p003/RaceRules.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace tavro::p003 {
namespace {

using testing::ElementsAre;
using enum ObstacleKind;

// Enough that missing one of 12 equally likely outcomes is very improbable.
constexpr int Draws = 200;

TEST(RaceRules, ARivalChangesItsPaceAtTheEdgesOfTheBands)
{
    // The edges lie on different sides: -300 and 0 still belong to the band below, while 800
    // already starts the one above.
    const std::pair<float, int> chances[] = {{-300, 100}, {-299, 92}, {0, 92}, {1, 85}, {799, 85}, {800, 75}};
    for (const auto& [lead, chance] : chances) {
        EXPECT_EQ(getPace(0, lead).jumpChance, chance) << lead;
        EXPECT_LT(getPace(1, lead).highestRatio, getPace(0, lead).highestRatio) << lead;
    }
}

TEST(RaceRules, AnyTwoOfTheOtherPetsMayBeTheRivals)
{
    Random random;
    for (int pet = 1; pet <= 5; ++pet) {
        std::set<std::array<int, 2>> pairs;
        for (int draw = 0; draw < Draws; ++draw)
            pairs.insert(chooseRivals(pet, random));

        // Order counts, so four other pets give 4 * 3 = 12 pairs.
        EXPECT_EQ(pairs.size(), 12);
        for (const auto [first, second] : pairs)
            EXPECT_EQ(std::set({pet, first, second}).size(), 3);
    }
}

TEST(RaceRules, AMarkerGivesTheKindsOfItsFirstWord)
{
    Random random;
    // The set sorts by enum value, so the expected kinds are listed in that order.
    const auto kindsOf = [&](std::string_view name) {
        std::set<std::optional<ObstacleKind>> kinds;
        for (int draw = 0; draw < Draws; ++draw)
            kinds.insert(chooseObstacle(name, random));
        return kinds;
    };
    // Only the part before the underscore counts; the "ink" behind it adds no Inkfish. "my_int"
    // therefore gives no kind.
    EXPECT_THAT(kindsOf("int_ink"), ElementsAre(Buoy));
    EXPECT_THAT(kindsOf("ink2"), ElementsAre(Inkfish));
    EXPECT_THAT(kindsOf("shk"), ElementsAre(Shark));
    EXPECT_THAT(kindsOf("shoes1"), ElementsAre(Rush));
    EXPECT_THAT(kindsOf("ban1"), ElementsAre(Shark, Inkfish));
    EXPECT_THAT(kindsOf("pos1"), ElementsAre(Buoy, Shark, Inkfish));
    EXPECT_THAT(kindsOf("my_int"), ElementsAre(std::nullopt));
}

TEST(RaceRules, ARivalsLaneEndsBeforeTheFinishAndOnlyEveryFifthObstacleMayBeARush)
{
    Random random;
    std::set<std::size_t> rushNumbers;
    for (int draw = 0; draw < Draws; ++draw) {
        const auto plan = planRivalLane(2, random);
        EXPECT_GE(plan.front().x, 2368);
        EXPECT_THAT(plan.back().x, testing::AllOf(testing::Ge(38900), testing::Lt(40200)));
        for (std::size_t index = 0; index < plan.size(); ++index) {
            // The obstacle's own percent serves as both bounds, so the choice depends on that
            // number alone.
            if (chooseObstacle(plan[index].percent, plan[index].percent, random) == Rush)
                rushNumbers.insert(index + 1);
        }
    }
    // These three must turn up in the draws. The other multiples of five may, and no other
    // position can.
    EXPECT_THAT(rushNumbers, testing::IsSupersetOf({5, 10, 30}));
    EXPECT_THAT(rushNumbers, testing::IsSubsetOf({5, 10, 15, 20, 25, 30, 35}));
}

}  // namespace
}  // namespace tavro::p003
