/*
 * Places five tufts on eight bones by skipping up to three gaps, and turns a stroke into an angle.
 */
#include "games/p002/washing/TuftRules.h"

#include <algorithm>
#include <cmath>

namespace tavro::p002 {

namespace {
constexpr int BoneCount = 8;
}  // namespace

std::array<int, TuftCount> chooseTuftBones(int firstDraw, int secondDraw, int thirdDraw)
{
    const int firstGap = firstDraw + 1;
    const int secondGap = firstGap + secondDraw;
    const int thirdGap = std::min(secondGap + thirdDraw, BoneCount);

    std::array<int, TuftCount> bones{};
    int next = 1;
    for (int& bone : bones) {
        // The gaps never descend, so one pass also skips neighbours. Draws 1, 2, 3 give gaps 2, 4,
        // 7 and bones 1, 3, 5, 6, 8.
        for (const int gap : {firstGap, secondGap, thirdGap}) {
            if (next == gap)
                ++next;
        }
        bone = std::min(next, BoneCount);
        next = bone + 1;
    }
    return bones;
}

float getStrokeAngle(Vec2 stroke)
{
    const float slope = toDegrees(std::atan2(std::abs(stroke.y), std::abs(stroke.x)));
    if (stroke.x < 0)
        return slope + (stroke.y > 0 ? 90.0f : 180.0f);
    return stroke.y < 0 ? -slope : slope;
}

}  // namespace tavro::p002
