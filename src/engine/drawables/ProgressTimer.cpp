/*
 * Draws a share of a picture as one or more quads. The setter keeps the percentage in range, and
 * draw hands it to the bar or the radial path. Both work out corners in parts of the size, with y
 * upward, and drawPiece turns these into positions and texture coordinates. The tween at the end
 * drives the same setter.
 */
#include "engine/drawables/ProgressTimer.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {
constexpr float Full = 100;
}  // namespace

ProgressTimer::ProgressTimer(const Sprite& source, Kind kind)
    : m_frame(source.getSpriteFrame()), m_flippedX(source.isFlippedX()), m_flippedY(source.isFlippedY()), m_kind(kind)
{
    setAnchor(AnchorCenter);
    Node::setContentSize(m_frame.rect.size());
    Drawable::setBlend(source.getBlend());
}

RefPtr<ProgressTimer> ProgressTimer::create(const Sprite& source, Kind kind)
{
    return makeRef<ProgressTimer>(source, kind);
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN fails the comparison and becomes 0; 130 becomes 100 and -5 becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, Full) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world)
{
    if (!renderer.isDrawing() || !m_frame.texture || m_percentage == 0)
        return;
    m_kind == Kind::Bar ? drawBar(renderer, world) : drawRadial(renderer, world);
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& world) const
{
    const float share = m_percentage / Full;
    // A change rate of 1 gives the share and 0 gives the full side: at 25 percent, a rate of (1,
    // 0) makes a piece of 0.25 by 1. With the midpoint at (0, 0.5) its origin would be -0.125,
    // which is clamped to 0, so the bar grows from the left edge.
    const Size extent{mix(1.0f, share, m_barChangeRate.x), mix(1.0f, share, m_barChangeRate.y)};
    // Around the midpoint, but pushed back inside the picture.
    const Vec2 origin = Rect(0, 0, 1 - extent.width, 1 - extent.height).clamp(m_midpoint - extent.center());
    drawPiece(renderer, world,
              {origin, origin + Vec2(extent.width, 0), origin + Vec2(0, extent.height), origin + extent.toVec2()});
}

void ProgressTimer::drawRadial(Renderer& renderer, const Transform& world) const
{
    // A fan of triangles from twelve o'clock, which breaks at each corner that the hand has passed.
    const float sweep = 2 * Pi * m_percentage / Full;
    std::vector<float> angles{0, sweep};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 toCorner = corner - m_midpoint;
        // With x as the first argument, the angle runs clockwise from straight up. Adding a full
        // turn before the remainder brings negative angles into the range from 0 to 2 Pi.
        const float angle = std::fmod(std::atan2(m_reversed ? -toCorner.x : toCorner.x, toCorner.y) + 2 * Pi, 2 * Pi);
        if (angle < sweep)
            angles.push_back(angle);
    }
    // Neighbouring angles bound one triangle, so they must ascend. At 50 percent around the centre
    // they are 0, 45, 135 and 180 degrees, which makes three triangles.
    std::ranges::sort(angles);

    for (std::size_t index = 1; index < angles.size(); ++index) {
        const Vec2 end = edgePointAt(angles[index]);
        // The end is given twice, which folds the quad into a triangle.
        drawPiece(renderer, world, {m_midpoint, edgePointAt(angles[index - 1]), end, end});
    }
}

/// Where the hand leaves the picture, in parts of its size.
Vec2 ProgressTimer::edgePointAt(float angle) const
{
    const Vec2 direction{m_reversed ? -std::sin(angle) : std::sin(angle), std::cos(angle)};
    const auto reach = [](float from, float step) {
        constexpr float BeyondThePicture = 2;
        return step == 0 ? BeyondThePicture : ((step > 0 ? 1.0f : 0.0f) - from) / step;
    };
    return m_midpoint + direction * std::min(reach(m_midpoint.x, direction.x), reach(m_midpoint.y, direction.y));
}

/// The corners are in parts of the size.
void ProgressTimer::drawPiece(Renderer& renderer, const Transform& world, const std::array<Vec2, 4>& corners) const
{
    const Rect uv = m_frame.texture->toCoordinates(m_frame.rect);
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](Vec2 corner) {
        // Flips change only where the texture is read, so the bar or hand keeps its own direction.
        const Vec2 inPicture{m_flippedX ? 1 - corner.x : corner.x, m_flippedY ? corner.y : 1 - corner.y};
        return Vertex{{corner.x * m_frame.rect.width, corner.y * m_frame.rect.height},
                      0,
                      getVertexColor(m_frame.texture->getAlpha()),
                      {uv.x + inPicture.x * uv.width, uv.y + inPicture.y * uv.height}};
    });
    renderer.draw({m_frame.texture, getBlend(), getProgram()}, quad, world);
}

void ProgressTimer::describe(NodeDescription& description) const
{
    Drawable::describe(description);
    if (m_frame.texture)
        description.file = m_frame.texture->getName();
}

ActionPtr progressFromTo(float duration, float from, float to)
{
    return tween(duration, [from, to](Node& node, float progress) {
        // On any other kind of node the action runs without effect.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node))
            timer->setPercentage(mix(from, to, progress));
    });
}

}  // namespace tavro
