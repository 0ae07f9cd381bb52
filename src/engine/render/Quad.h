#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>

namespace tavro {

/// Attribute 0 is the position with its depth, 1 the colour and 2 the texture coordinate.
struct Vertex {
    Vec2 position;
    float depth = 0;
    Color4 color = Color4::White;
    Vec2 uv;
};
static_assert(sizeof(Vertex) == 24);

/// Bottom left, bottom right, top left, top right. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

/// A quad over `area`. The origin of `uv` is the coordinate of its top left corner; a negative size mirrors.
constexpr Quad makeQuad(const Rect& area, const Rect& uv, Color4 color)
{
    return {{{{area.left(), area.bottom()}, 0, color, {uv.x, uv.y + uv.height}},
             {{area.right(), area.bottom()}, 0, color, {uv.x + uv.width, uv.y + uv.height}},
             {{area.left(), area.top()}, 0, color, {uv.x, uv.y}},
             {{area.right(), area.top()}, 0, color, {uv.x + uv.width, uv.y}}}};
}

}  // namespace tavro
