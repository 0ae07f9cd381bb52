#pragma once

#include "engine/core/Transform.h"

#include <cmath>

namespace tavro {

/// Where a bone lies on its parent, or an attachment on its bone. The rotation is in degrees, counter-clockwise.
struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    /// Scales, then turns, then moves.
    Transform toTransform() const
    {
        const float cosine = std::cos(toRadians(rotation));
        const float sine = std::sin(toRadians(rotation));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }
};

}  // namespace tavro
