#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace tavro::p002 {

constexpr int TuftCount = 5;
/// Each of the three draws that place the tufts lies below this.
constexpr int TuftDrawLimit = 4;

/// The numbers, from 1 to 8, of the bones that carry the tufts.
std::array<int, TuftCount> chooseTuftBones(int firstDraw, int secondDraw, int thirdDraw);

/// How a stroke leaves a tuft lying, in degrees counter-clockwise.
float getStrokeAngle(Vec2 stroke);

}  // namespace tavro::p002
