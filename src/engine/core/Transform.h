#pragma once

#include "engine/core/Geometry.h"

namespace tavro {

/// An affine map of the plane: x' = a x + c y + tx and y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Transform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr bool operator==(const Transform&) const = default;

    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// False when the map flattens the plane, as a scale of 0 does.
    bool isInvertible() const;
    /// A map that flattens the plane has no inverse. It answers one that sends every point far away, so that nothing
    /// at scale 0 is ever hit and no NaN arises.
    Transform inverse() const;
};

}  // namespace tavro
