#pragma once

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/Blend.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <span>

class b2World;

namespace tavro {

class Renderer;

constexpr float smoothstep(float x)
{
    return x * x * (3 - 2 * x);
}

/// Draws the shapes, joints and boxes of a physics world. The drawing operations are named as the library names them.
class GLESDebugDraw final : public b2Draw {
public:
    /// `ratio` is the pixels to a metre.
    explicit GLESDebugDraw(float ratio = 1) : m_ratio(ratio) {}

    /// For a node's draw. The world must have been given this object as its debug view.
    void draw(b2World& world, Renderer& renderer, const Transform& transform);
    void onDebugDraw(b2World& world, const Transform& transform);

    void DrawPolygon(const b2Vec2* points, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* points, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

    void DrawAABB(const b2AABB& box, const b2Color& color);
    void DrawFlatPolygon(const b2Vec2* points, int32 count, const b2Color& color);
    /// The debug view shows no text.
    void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}
    /// Glowing dots, all in the first colour when there are colours.
    void DrawParticles(const b2Vec2* centers, float radius, const Color4* colors, int32 count);

private:
    void drawShape(unsigned mode, std::span<const b2Vec2> points, ColorF color, float pointSize = 1,
                   Blend blend = {}) const;

    float m_ratio;
    Transform m_transform;
};

}  // namespace tavro
