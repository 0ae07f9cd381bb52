#pragma once

// The numbers and the draws of the surf race. Lengths are points, and speeds points per second.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tavro {
class Random;
}

namespace tavro::p003 {

constexpr float CourseLength = 41500;
constexpr float CruisingSpeed = 600;
constexpr float SlowedSpeed = 400;
constexpr float DashSpeed = 1000;
/// The child's lane is number 0, and the farthest away. Each nearer one is drawn a little further to the left.
constexpr int LaneCount = 3;
constexpr float LaneStagger = 40;

/// How hard a rival tries.
struct Pace {
    /// In percent.
    int jumpChance;
    /// The range of its target speed, in parts of the cruising speed.
    float lowestRatio;
    float highestRatio;
};

/// Type 0 is the stronger rival. Both hurry when they trail and dawdle when far ahead, which keeps the race close.
Pace getPace(int type, float leadOverPlayer);

/// Two different pets, neither of them the child's.
std::array<int, 2> chooseRivals(int pet, Random& random);

enum class ObstacleKind { Buoy, Shark, Inkfish, Rush };

/// By the word that the marker's name begins with; nothing for an unknown one.
std::optional<ObstacleKind> chooseObstacle(std::string_view markerName, Random& random);
/// What the two percentages leave is the chance of a rush.
ObstacleKind chooseObstacle(int buoyPercent, int sharkPercent, Random& random);

struct RivalObstacle {
    float x;
    /// The chance of a buoy, and also that of a shark.
    int percent;
};

/// Every fifth obstacle may be a rush, less and less often towards the finish.
std::vector<RivalObstacle> planRivalLane(int lane, Random& random);

}  // namespace tavro::p003
