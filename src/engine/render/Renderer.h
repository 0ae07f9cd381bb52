#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Blend.h"
#include "engine/render/Quad.h"
#include "engine/render/ShaderProgram.h"

#include <functional>
#include <optional>
#include <vector>

namespace tavro {

class Texture;
class View;

/// What a quad is drawn with. Without a program, that is the texture times the vertex colour, or that colour alone.
struct Material {
    const Texture* texture = nullptr;
    Blend blend;
    const ShaderProgram* program = nullptr;

    bool operator==(const Material&) const = default;
};

/// Draws at once, in the order of the calls. Quads that follow each other with the same material share a draw call;
/// their vertices are copied, so a node may change as soon as it has been visited.
class Renderer final {
public:
    static Renderer& instance();

    /// Makes the screen the target and clears it. Without `drawToScreen`, and between frames, whatever is aimed at the
    /// screen is dropped, while other targets are still drawn.
    void beginFrame(const View& view, bool drawToScreen);
    void endFrame();
    /// The game's part of the last drawn frame, top row first.
    Image readScreen(const View& view);

    /// Draws into a framebuffer, one unit to the pixel and unclipped, until the matching popTarget.
    void pushTarget(unsigned framebuffer, Size size);
    void popTarget();
    /// False while drawing is dropped, which a node may use to save the work of preparing it.
    bool isDrawing() const { return m_target.drawn; }
    /// From the target's space to clip space.
    const ShaderProgram::Matrix& getProjection() const { return m_target.projection; }

    /// Limits drawing to a box in the target's space, inside the limit so far, until the matching popClip.
    void pushClip(const Rect& box);
    void popClip();
    BlendEquation getBlendEquation() const { return m_equation; }
    void setBlendEquation(BlendEquation equation);

    /// Clears the target's colour, depth and stencil.
    void clear(ColorF color);
    /// Clears the colour inside the clip alone.
    void clearClip(ColorF color);
    /// Call it before drawing with the depth test. It clears the screen's depth the first time in a frame.
    void prepareDepth();
    /// A quad that lies outside the target or the clip is skipped.
    void draw(Material material, const Quad& quad, const Transform& world);
    /// Runs direct GL drawing in its place among the draws. It must leave the depth test off, and unit 0 active.
    void drawCustom(const std::function<void()>& drawing);
    /// Draws loose vertices at once, as a GL primitive such as GL_LINES.
    void drawPrimitives(unsigned mode, std::span<const Vertex> vertices, const Material& material);
    /// In a picture's space, a box around all that has been drawn into it since pushTarget; empty for the screen.
    const Rect& getDrawnArea() const { return m_target.drawnArea; }
    /// Fills the image from the target's pixels, bottom row first.
    void readPixels(Image& image, Vec2 origin = {});
    void flush();

    /// Both count the last drawn frame.
    int getDrawCalls() const { return m_lastCounts.drawCalls; }
    int getDrawnQuads() const { return m_lastCounts.quads; }

private:
    struct Target {
        unsigned framebuffer = 0;
        bool drawn = false;
        Rect viewport;
        Size size;
        ShaderProgram::Matrix projection{};
        /// In the target's space; the last one holds.
        std::vector<Rect> clips{Rect()};
        Rect drawnArea;
    };
    struct Counts {
        int drawCalls = 0;
        int quads = 0;
    };

    static Target makeTarget(unsigned framebuffer, const Rect& viewport, Size size, const Rect& visible);
    void applyTarget() const;
    void applyClip() const;
    void addDrawnArea(const Rect& box);
    bool coversWhatIsBehind(const Material& material, const Quad& quad) const;
    void prepareDraw(const Material& material, const void* vertices, std::size_t bytes);
    void createBuffers();

    Target m_target;
    std::vector<Target> m_outerTargets;
    BlendEquation m_equation = BlendEquation::Add;
    Material m_material;
    std::vector<Quad> m_batch;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    bool m_screenDepthCleared = false;
    Counts m_counts;
    Counts m_lastCounts;
};

}  // namespace tavro
