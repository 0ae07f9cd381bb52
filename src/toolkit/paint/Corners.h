#pragma once

#include "engine/core/Geometry.h"

#include <span>
#include <vector>

namespace tavro {

/// The angle between the ways from a corner to its neighbours: 180 on a straight line, and 0 at a spike.
float cornerDegrees(Vec2 before, Vec2 corner, Vec2 after);

/// Thins a finger's path to its two ends and the sharpest point of each turn.
std::vector<Vec2> findKeyPoints(std::span<const Vec2> path);

}  // namespace tavro
