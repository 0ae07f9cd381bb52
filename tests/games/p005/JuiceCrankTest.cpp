#include "games/p005/JuiceCrank.h"

#include <gtest/gtest.h>

namespace tavro::p005 {
namespace {

TEST(JuiceCrank, FiveFullTurnsFillEveryGlassInMovesOfAnySizeAndEitherWay)
{
    struct Case {
        float degrees;
        int moves;
        bool backAndForth;
    };
    // No float is exactly 1.8, 0.1 or 1800 / 27. The first rounds down and the second up, and 27 moves of the last fall
    // short of five turns by more than a level in floats can tell from full.
    for (const Case& each :
         {Case{5, 360, false}, Case{7.5F, 240, false}, Case{-7.5F, 240, false}, Case{1.8F, 1000, false},
          Case{0.1F, 18000, true}, Case{1800.0F / 27, 27, false}, Case{120, 15, true}}) {
        for (int glass = 1; glass <= 6; ++glass) {
            SCOPED_TRACE(testing::Message() << each.moves << " moves of " << each.degrees << ", glass " << glass);
            JuiceCrank crank(emptyLevel(glass));
            EXPECT_FLOAT_EQ(crank.getLevel(), emptyLevel(glass));
            float level = crank.getLevel();
            for (int move = 1; move < each.moves; ++move) {
                const float degrees = each.backAndForth && move % 2 == 0 ? -each.degrees : each.degrees;
                const float next = crank.turn(degrees);
                ASSERT_GT(next, level) << "at move " << move;
                level = next;
            }
            EXPECT_FALSE(crank.isFull());
            EXPECT_NEAR(level, FullLevel - (FullLevel - emptyLevel(glass)) / each.moves, 1e-3F);
            EXPECT_EQ(crank.turn(each.degrees), FullLevel);
            EXPECT_TRUE(crank.isFull());
            EXPECT_EQ(crank.turn(each.degrees), FullLevel) << "a full glass stays full";
        }
    }
}

}  // namespace
}  // namespace tavro::p005
