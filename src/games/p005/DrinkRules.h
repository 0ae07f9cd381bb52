#pragma once

#include <cstdint>
#include <optional>

/// The arithmetic of the iced-drink maker. Glasses, fruits and colours count from 1, and levels are percentages of the
/// height of a glass's picture.
namespace tavro::p005 {

constexpr float FullLevel = 77;

/// Brings a position on a ring of `count` places into [0, count).
float wrap(float position, int count);

/// How many places a quick swipe carries a ring beyond the finger. Nothing for a touch that is no fling.
std::optional<float> flingDistance(float offset, std::int64_t elapsedMs, float placeWidth);

/// Where the bowl of a glass begins.
float emptyLevel(int glass);

/// The juice of two fruits in either order, or of one that is given twice. Nothing for an unknown fruit.
std::optional<int> juiceColor(int fruit, int otherFruit);

}  // namespace tavro::p005
