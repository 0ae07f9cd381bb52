/*
 * Holds the rules of the race as functions without state of their own: each result depends on the
 * arguments and on draws from the Random passed in. getPace looks up a rival's effort by its lead,
 * chooseRivals picks the opponents, and planRivalLane lays out obstacles whose percentages fit the
 * second chooseObstacle.
 */
#include "games/p003/RaceRules.h"

#include "engine/core/Random.h"

#include <utility>

namespace tavro::p003 {

namespace {

struct PaceTable {
    Pace farBehind, behind, ahead, farAhead;
};

// Each entry gives the jump chance, then the lowest and highest speed ratio, in the order of the
// fields of PaceTable.
constexpr PaceTable StrongRival{{100, 1.25f, 1.35f}, {92, 1.1f, 1.2f}, {85, 1.05f, 1.2f}, {75, 0.8f, 0.9f}};
constexpr PaceTable WeakRival{{93, 1.2f, 1.3f}, {85, 0.95f, 1.05f}, {77, 1, 1.15f}, {70, 0.65f, 0.75f}};
constexpr float FarBehind = -300;
constexpr float FarAhead = 800;

constexpr float RivalLaneStart = 1448;
constexpr float RivalLaneEnd = 40200;
constexpr int ShortestGap = 1000;
constexpr int LongestGap = 1300;
constexpr int RushInterval = 5;

ObstacleKind oneOf(std::initializer_list<ObstacleKind> kinds, Random& random)
{
    return kinds.begin()[random.below(static_cast<int>(kinds.size()))];
}

}  // namespace

Pace getPace(int type, float leadOverPlayer)
{
    const PaceTable& table = type == 0 ? StrongRival : WeakRival;
    // The limits belong to the outer ranges: a lead of -300 is far behind and one of 800 far
    // ahead, while 0 still counts as behind.
    if (leadOverPlayer <= FarBehind)
        return table.farBehind;
    if (leadOverPlayer <= 0)
        return table.behind;
    return leadOverPlayer < FarAhead ? table.ahead : table.farAhead;
}

std::array<int, 2> chooseRivals(int pet, Random& random)
{
    // The child's pet gives its place to number 5: for pet 2 the list is 1, 5, 3, 4. For pet 5 it
    // stays as it is.
    std::array others{1, 2, 3, 4};
    for (int& other : others) {
        if (other == pet)
            other = 5;
    }
    // This is a Fisher-Yates shuffle. An index may be swapped with itself, which it needs for all
    // orders to be equally likely.
    for (int index = 1; index < std::ssize(others); ++index)
        std::swap(others[index], others[random.below(index + 1)]);
    return {others.front(), others.back()};
}

std::optional<ObstacleKind> chooseObstacle(std::string_view markerName, Random& random)
{
    using enum ObstacleKind;
    if (markerName.starts_with("int"))
        return Buoy;
    if (markerName.starts_with("ban"))
        return oneOf({Shark, Inkfish}, random);
    if (markerName.starts_with("shoes"))
        return Rush;
    if (markerName.starts_with("pos"))
        return oneOf({Buoy, Inkfish, Shark}, random);
    if (markerName.starts_with("shk"))
        return Shark;
    if (markerName.starts_with("ink"))
        return Inkfish;
    return std::nullopt;
}

ObstacleKind chooseObstacle(int buoyPercent, int sharkPercent, Random& random)
{
    // With 15 and 15, draws of 0 to 14 give a buoy, 15 to 29 a shark, and the other 70 a rush.
    // With 50 and 50 no rush can come.
    const int draw = random.below(100);
    if (draw < buoyPercent)
        return ObstacleKind::Buoy;
    return draw < buoyPercent + sharkPercent ? ObstacleKind::Shark : ObstacleKind::Rush;
}

std::vector<RivalObstacle> planRivalLane(int lane, Random& random)
{
    const auto drawGap = [&] { return static_cast<float>(ShortestGap + random.below(LongestGap - ShortestGap + 1)); };

    std::vector<RivalObstacle> plan;
    float x = RivalLaneStart - LaneStagger * static_cast<float>(lane) + drawGap();
    for (int number = 1; x < RivalLaneEnd; ++number) {
        // Number 5 gets 15 percent, which leaves 70 for a rush, and number 35 gets 45, which
        // leaves 10. The others get 50 and so never become one.
        plan.push_back({x, number % RushInterval == 0 ? number + 10 : 50});
        x += drawGap();
    }
    return plan;
}

}  // namespace tavro::p003
