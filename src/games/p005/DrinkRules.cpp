/*
 * Does the arithmetic for rings that roll, quick swipes, glass levels and the mixing of fruits,
 * without keeping state between calls.
 */
#include "games/p005/DrinkRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavro::p005 {
namespace {

constexpr std::int64_t LongestFlingMs = 299;
constexpr float ShortestFling = 30;
constexpr float CoastingMs = 200;

constexpr std::array EmptyLevels{16.0f, 18.5f, 10.6f, 42.5f, 12.0f, 12.0f};

// The table mirrors along its diagonal, so the order of the fruits is irrelevant: 2 with 5 and 5
// with 2 both give 18. A fruit with itself keeps its own number.
constexpr int FruitCount = 6;
// clang-format off
constexpr int JuiceColors[FruitCount][FruitCount] = {
    { 1,  7,  8,  9, 10, 11},
    { 7,  2, 12, 13, 18, 17},
    { 8, 12,  3, 15, 14, 16},
    { 9, 13, 15,  4, 21, 20},
    {10, 18, 14, 21,  5, 19},
    {11, 17, 16, 20, 19,  6},
};
// clang-format on

}  // namespace

float wrap(float position, int count)
{
    const auto length = static_cast<float>(count);
    // For six places, -1 becomes 5, while -6 becomes 6 and is brought to 0 below.
    const float wrapped = std::fmod(position, length) + (position < 0 ? length : 0);
    // A negative multiple of the length lands exactly on it, and so, in floats, does a position just below 0.
    return wrapped < length ? wrapped : 0;
}

std::optional<float> flingDistance(float offset, std::int64_t elapsedMs, float placeWidth)
{
    if (elapsedMs < 1 || elapsedMs > LongestFlingMs || std::abs(offset) <= ShortestFling)
        return std::nullopt;
    // A swipe of half a place in 100 ms carries the ring one place further.
    return offset / placeWidth * CoastingMs / static_cast<float>(elapsedMs);
}

float emptyLevel(int glass)
{
    return EmptyLevels.at(static_cast<std::size_t>(glass - 1));
}

std::optional<int> juiceColor(int fruit, int otherFruit)
{
    if (std::min(fruit, otherFruit) < 1 || std::max(fruit, otherFruit) > FruitCount)
        return std::nullopt;
    return JuiceColors[fruit - 1][otherFruit - 1];
}

}  // namespace tavro::p005
