/*
 * Colours each corner of a layer by its place along a direction and leaves the blending between
 * corners to the quad. The base layer starts out white, so that the tint leaves both colours as
 * given.
 */
#include "engine/drawables/GradientLayer.h"

#include <cmath>

namespace tavro {

GradientLayer::GradientLayer(Color4 start, Color4 end, Vec2 direction)
    : ColorLayer(Color4::White), m_start(start), m_end(end), m_direction(direction)
{
}

RefPtr<GradientLayer> GradientLayer::create(Color4 start, Color4 end, Vec2 direction)
{
    return makeRef<GradientLayer>(start, end, direction);
}

Color4 GradientLayer::getCornerColor(Vec2 corner) const
{
    // Measured so that the two outermost corners get exactly the two colours.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // For direction (0, -1), a top corner gives t = 0 and the start colour, a bottom corner t = 1
    // and the end colour. Without a usable direction, the start colour fills the layer.
    const float t = reach > 0 && std::isfinite(reach) ? (1 + corner.dot(m_direction) / reach) / 2 : 0;
    const Color3 color{mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t), mix(m_start.b, m_end.b, t)};
    return Color4::from(color * getDisplayedColor(), modulate(mix(m_start.a, m_end.a, t), getDisplayedOpacity()));
}

}  // namespace tavro
