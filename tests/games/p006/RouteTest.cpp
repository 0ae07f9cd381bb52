/*
 * Builds routes over one row of square regions and compares their corner points and whether they
 * end at a wall, then checks the star limits of the hunt clock. Each case makes a fresh Route from
 * the shared regions, a start and a target, so the cases do not depend on each other.
 */
#include "games/p006/Route.h"
#include "games/p006/HuntClock.h"
#include "support/EngineTest.h"

namespace tavro::p006 {
namespace {

/// Regions 1 to 5 are squares of 100 in a row, 100 apart, from the origin to the right.
class RouteTest : public EngineTest {
protected:
    RouteTest()
    {
        // Region 3, for example, covers x from 400 to 500 and has its middle at (450, 50).
        for (int number = 1; number <= 5; ++number) {
            const auto layer = KSLayer::create();
            layer->setContentSize({100, 100});
            layer->setPosition({200 * (number - 1), 0});
            readCollisionAngle::read(regions.emplace_back(number, layer));
        }
    }

    std::vector<hoverLayer> regions;
};

TEST_F(RouteTest, FollowsTheRegionsAndStopsAtTheLastOnesWall)
{
    // A route bends at the middles of the regions between its ends. In the walled case the last
    // leg falls 30 over 300 from (650, 50), so it meets the right wall of region 5, x = 900, at y
    // = 25.
    const struct {
        const char* what;
        Vec2 start, target;
        std::vector<Vec2> points;
        bool bumps;
    } cases[] = {
        {"inside one region", {10, 50}, {90, 50}, {{90, 50}}, false},
        {"a closed end of a wall", {50, 50}, {150, 50}, {{100, 50}}, true},
        {"an open end of a wall", {50, 50}, {50, 300}, {{50, 300}}, false},
        {"into a region", {250, 90}, {850, 30}, {{450, 50}, {650, 50}, {850, 30}}, false},
        {"through a walled region", {250, 90}, {950, 20}, {{450, 50}, {650, 50}, {900, 25}}, true},
        {"backwards", {650, 20}, {250, 80}, {{450, 50}, {250, 80}}, false},
        {"from outside", {150, 20}, {550, 60}, {{250, 50}, {550, 60}}, false},
        {"from outside, through one", {450, 200}, {450, -100}, {{450, 0}}, true},
    };
    for (const auto& [what, start, target, points, bumps] : cases) {
        const Route route(regions, start, target);
        // A wrong count has to end the test here, since the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(route.getPoints().size(), points.size()) << what;
        for (std::size_t index = 0; index < points.size(); ++index)
            EXPECT_LT(route.getPoints()[index].distanceTo(points[index]), 0.01f) << what;
        EXPECT_EQ(route.endsAtWall(), bumps) << what;
    }
}

TEST(HuntClockTest, AStarIsKeptAtExactlyItsLimit)
{
    // Both limits, 100 and 40, belong to the higher number of stars, and running out of time still
    // leaves one.
    for (const auto& [left, stars] : {std::pair{100.0f, 3}, {99.9f, 2}, {40.0f, 2}, {39.9f, 1}, {0.0f, 1}})
        EXPECT_EQ(HuntClock::getStars(left), stars) << left;
}

}  // namespace
}  // namespace tavro::p006
