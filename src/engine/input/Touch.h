#pragma once

#include "engine/core/Geometry.h"

namespace tavro {

/// One finger on the screen, in world points.
struct Touch {
    /// The lowest number from 0 up that was free when the finger came down.
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace tavro
