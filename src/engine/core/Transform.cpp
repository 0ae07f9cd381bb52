/*
 * Maps rectangles through an affine transform and inverts it, with a fixed answer for maps that
 * have no usable inverse.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {
constexpr float SmallestDeterminant = 1e-12f;
constexpr float FarAway = -1e7f;
}  // namespace

Rect Transform::apply(const Rect& rect) const
{
    // The two mapped edges start at the mapped corner, and a negative part moves the box's origin
    // back. Mirrored in x, a width of 10 at 0 gives x = -10 and width 10.
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

bool Transform::isInvertible() const
{
    return std::abs(a * d - b * c) > SmallestDeterminant;
}

Transform Transform::inverse() const
{
    if (!isInvertible())
        return {0, 0, 0, 0, FarAway, FarAway};

    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace tavro
