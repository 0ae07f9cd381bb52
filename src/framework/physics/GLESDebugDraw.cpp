/*
 * Turns the calls that a Box2D world makes while drawing its debug view into vertices for the
 * renderer. Each operation reduces its shape to a list of points in metres and a colour, and
 * drawShape scales, transforms and draws them. The transform is a member because the library's
 * calls have no room for it; onDebugDraw sets it for the length of one pass. The world draws only
 * the kinds of things chosen with b2Draw::SetFlags, and none are chosen at first.
 */
#include "framework/physics/GLESDebugDraw.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <box2d/b2_world.h>

namespace tavro {

namespace {

constexpr std::size_t CirclePoints = 16;
constexpr float AxisLength = 0.4f;
constexpr float ParticleSizeFactor = 8;
constexpr float ParticleAlpha = 0.35f;

constexpr const char* VertexSource = R"(
uniform float u_pointSize;
void main() {
    gl_Position = u_projection * a_position;
    gl_PointSize = u_pointSize;
})";

constexpr const char* FragmentSource = R"(
uniform vec4 u_color;
void main() { gl_FragColor = u_color; })";

ColorF withAlpha(const b2Color& color, float alpha)
{
    // The channels are multiplied by the alpha: (1, 0.5, 0) at 0.5 becomes (0.5, 0.25, 0, 0.5).
    // The alpha in the b2Color itself is ignored.
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

std::span<const b2Vec2> listOf(const b2Vec2* points, int32 count)
{
    // Only a view of the caller's points, which must outlive it; the count must not be negative.
    return {points, static_cast<std::size_t>(count)};
}

std::array<b2Vec2, CirclePoints> circleAround(const b2Vec2& center, float radius)
{
    std::array<b2Vec2, CirclePoints> points;
    // The points are 22.5 degrees apart, so index 4 lies at 90 degrees, straight above the centre.
    // The first point is not repeated at the end, since a line loop closes itself.
    for (std::size_t index = 0; index < CirclePoints; ++index)
        points[index] = center + radius * b2Rot(2 * Pi * static_cast<float>(index) / CirclePoints).GetXAxis();
    return points;
}

}  // namespace

void GLESDebugDraw::draw(b2World& world, Renderer& renderer, const Transform& transform)
{
    if (renderer.isDrawing())
        onDebugDraw(world, transform);
}

void GLESDebugDraw::onDebugDraw(b2World& world, const Transform& transform)
{
    m_transform = transform;
    world.DebugDraw();
    // Back to the default, so that a drawing call made outside a pass does not use the transform
    // of an earlier one.
    m_transform = {};
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* points, int32 count, const b2Color& color)
{
    drawShape(GL_LINE_LOOP, listOf(points, count), withAlpha(color, 1));
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* points, int32 count, const b2Color& color)
{
    // The fan starts from the first point, which fills a convex shape correctly, and Box2D's
    // polygons are convex. The outline comes second so that it lies over the half-transparent
    // fill.
    drawShape(GL_TRIANGLE_FAN, listOf(points, count), withAlpha(color, 0.5f));
    DrawPolygon(points, count, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color)
{
    // The temporary array lives until the end of the whole statement, so the pointer stays good
    // during the call.
    DrawPolygon(circleAround(center, radius).data(), CirclePoints, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color)
{
    DrawSolidPolygon(circleAround(center, radius).data(), CirclePoints, color);
    // The axis has length 1, so this line ends on the rim and shows how the body is turned.
    DrawSegment(center, center + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color)
{
    drawShape(GL_LINES, std::array{from, to}, withAlpha(color, 1));
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform)
{
    DrawSegment(transform.p, transform.p + AxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + AxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color)
{
    // The size is not used: points get drawShape's default of 1.
    drawShape(GL_POINTS, listOf(&point, 1), withAlpha(color, 1));
}

void GLESDebugDraw::DrawAABB(const b2AABB& box, const b2Color& color)
{
    const auto& [low, high] = box;
    // The corners go round the box, or the outline would cross itself: (0, 0) and (2, 1) give (0,
    // 0), (2, 0), (2, 1), (0, 1).
    const std::array corners{low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)};
    DrawPolygon(corners.data(), corners.size(), color);
}

void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* points, int32 count, const b2Color& color)
{
    drawShape(GL_TRIANGLE_FAN, listOf(points, count), withAlpha(color, 1));
}

void GLESDebugDraw::DrawParticles(const b2Vec2* centers, float radius, const Color4* colors, int32 count)
{
    ColorF color{0.1f, 0.2f, 0.3f, ParticleAlpha};
    // The bytes are taken as they are, so every channel that is not 0 glows in full.
    if (colors && count > 0)
        color = {static_cast<float>(colors->r), static_cast<float>(colors->g), static_cast<float>(colors->b),
                 ParticleAlpha};
    // This colour is not multiplied by its alpha beforehand, because the blend does that; it then
    // adds to what is there, so overlapping dots grow brighter. A radius of 0.1 at 32 pixels to a
    // metre gives dots of 25.6 pixels.
    drawShape(GL_POINTS, listOf(centers, count), color, radius * m_ratio * ParticleSizeFactor,
              {BlendFactor::SourceAlpha, BlendFactor::One});
}

void GLESDebugDraw::drawShape(unsigned mode, std::span<const b2Vec2> points, ColorF color, float pointSize,
                              Blend blend) const
{
    ShaderProgram* program = ShaderProgram::add("uniformColor", FragmentSource, VertexSource);
    if (!program)
        return;

    std::vector<Vertex> vertices;
    // Metres become pixels before the transform is applied: at a ratio of 32 the point (2, 1)
    // enters it as (64, 32).
    for (const b2Vec2& point : points)
        vertices.push_back({m_transform.apply(Vec2(point.x, point.y) * m_ratio)});
    program->setUniform("u_color", {color.r, color.g, color.b, color.a});
    program->setUniform("u_pointSize", {pointSize});
    Renderer::instance().drawPrimitives(mode, vertices, {nullptr, blend, program});
}

}  // namespace tavro
