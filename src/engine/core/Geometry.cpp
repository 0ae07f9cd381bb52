/*
 * Does the plane geometry that needs roots, trigonometry or the smaller and larger of two values.
 * The rectangle methods build on clamp() for nearest points and on spanning() for a result from
 * two corners.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace tavro {

float Vec2::length() const
{
    return std::sqrt(dot(*this));
}

Vec2 Vec2::normalized() const
{
    const float size = length();
    return size > 0 ? *this / size : Vec2();
}

float Vec2::angle() const
{
    return std::atan2(y, x);
}

Vec2 Vec2::rotated(float radians) const
{
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

Rect Rect::spanning(Vec2 a, Vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Rect::intersectsCircle(Vec2 middle, float radius) const
{
    // A middle inside the rectangle is its own nearest point, at distance 0, so it passes for any
    // radius from 0 up.
    return clamp(middle).distanceTo(middle) <= radius;
}

Vec2 Rect::clamp(Vec2 point) const
{
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, top()))};
}

Rect Rect::unitedWith(const Rect& other) const
{
    // Empty rectangles count too: uniting with the default one stretches the result to the origin.
    return spanning({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(right(), other.right()), std::max(top(), other.top())});
}

Rect Rect::intersection(const Rect& other) const
{
    if (!intersects(other))
        return {};
    // Spans of 0 to 10 and 5 to 20 share 5 to 10; rectangles that only touch give a width or
    // height of 0.
    return spanning(clamp(other.origin()), clamp({other.right(), other.top()}));
}

std::optional<Vec2> intersectSegments(Vec2 a, Vec2 b, Vec2 c, Vec2 d)
{
    const float determinant = (b - a).cross(d - c);
    // Parallel segments stop here, even when they overlap, since the divisions below need a
    // determinant other than 0.
    if (determinant == 0)
        return std::nullopt;

    // For (0,0)-(2,2) and (0,2)-(2,0) the determinant is -8 and both fractions are -4 / -8 = 0.5,
    // so they cross at (1,1).
    const float alongFirst = (c - a).cross(d - c) / determinant;
    const float alongSecond = (c - a).cross(b - a) / determinant;
    if (alongFirst < 0 || alongFirst > 1 || alongSecond < 0 || alongSecond > 1)
        return std::nullopt;
    return mix(a, b, alongFirst);
}

}  // namespace tavro
