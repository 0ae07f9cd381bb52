/*
 * Gathers quads into a batch and hands them to OpenGL ES 2 in the order they were drawn. Quads
 * queue up while their material stays the same. Whatever would change how they look, such as
 * another target, clip, blend equation or material, first flushes the batch, which must be drawn
 * with the state it was queued under. Targets nest on a stack, each with its own projection, clips
 * and drawn area. The screen is a target only between beginFrame and endFrame; outside them its
 * draws are dropped.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Immortal.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tavro {

namespace {

// At four corners each, a full batch has 16384 vertices, so its highest index, 16383, fits the
// 16-bit indices.
constexpr std::size_t MaxBatchQuads = 4096;
// Two triangles that share the edge from bottom right to top left and wind the same way. When the
// last two corners are equal, the second has no area.
constexpr std::array<GLushort, 6> QuadIndices{0, 1, 2, 3, 2, 1};
// How far 3-D models may reach in front of and behind the picture plane.
constexpr float DepthRange = 4096;

/// Hands a box to glViewport or glScissor, each edge rounded to the nearest pixel.
void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box)
{
    const auto pixel = [](float value) { return static_cast<GLint>(std::floor(value + 0.5f)); };
    // The size is the difference of the rounded edges, so that boxes that share an edge also meet
    // in pixels: from 0.4 to 10.6 gives 0 to 11, where rounding the width of 10.2 would stop at
    // 10.
    setter(pixel(box.x), pixel(box.y), pixel(box.right()) - pixel(box.x), pixel(box.top()) - pixel(box.y));
}

// Reads from the buffer that is bound to GL_ARRAY_BUFFER at the time of the call. Bytes are
// normalised, so a colour of 255 reaches the shader as 1.
void pointAttribute(GLuint index, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// Both diagonals are needed: in a square turned by 45 degrees, one of them is upright and spans no
// width.
Rect boundsOf(const Quad& quad)
{
    return Rect::spanning(quad[0].position, quad[3].position)
        .unitedWith(Rect::spanning(quad[1].position, quad[2].position));
}

}  // namespace

Renderer& Renderer::instance()
{
    return immortal<Renderer>();
}

// The matrix is column by column, so its last line is the translation. With a width of 800, x runs
// from 0 at -1 through 400 at 0 to 800 at 1. The sign of the depth is turned, so a greater depth
// is nearer to the viewer.
Renderer::Target Renderer::makeTarget(unsigned framebuffer, const Rect& viewport, Size size, const Rect& visible)
{
    // clang-format off
    const ShaderProgram::Matrix projection{
        2 / size.width, 0,               0,               0,
        0,              2 / size.height, 0,               0,
        0,              0,               -1 / DepthRange, 0,
        -1,             -1,              0,               1};
    // clang-format on
    return {framebuffer, true, viewport, size, projection, {visible}};
}

void Renderer::beginFrame(const View& view, bool drawToScreen)
{
    m_counts = {};
    m_screenDepthCleared = false;
    if (!drawToScreen)
        return;

    // On whole pixels, or every picture would be blurred by half of one where the design is centred.
    Rect viewport = view.getViewport();
    viewport = {std::floor(viewport.x + 0.5f), std::floor(viewport.y + 0.5f), viewport.width, viewport.height};
    const Rect frame = view.getFrameRect();
    // The frame in the design's units becomes the outermost clip. With the viewport at 100, the
    // frame at 0 and a scale of 2, it starts at -50.
    const Rect visible{(frame.origin() - viewport.origin()) / view.getScale(), frame.size() / view.getScale()};
    m_target = makeTarget(0, viewport, view.getWindowSize(), visible);
    applyTarget();
    clear({0, 0, 0, 1});
}

void Renderer::endFrame()
{
    flush();
    // A frame that was not drawn leaves the counts of the last one that was.
    if (m_target.drawn)
        m_lastCounts = m_counts;
    m_target.drawn = false;
}

Image Renderer::readScreen(const View& view)
{
    const Rect frame = view.getFrameRect();
    Image image(static_cast<int>(frame.width), static_cast<int>(frame.height));
    // glReadPixels reads the bound framebuffer, so the screen is bound for the reading, even
    // between frames, and the former target comes back after it.
    pushTarget(0, view.getSurfaceSize());
    readPixels(image, frame.origin());
    popTarget();

    image.flipVertically();
    // Blending may have left any alpha on the screen, which would make the saved picture
    // see-through.
    for (Color4& pixel : image.pixels())
        pixel.a = Opaque;
    return image;
}

void Renderer::pushTarget(unsigned framebuffer, Size size)
{
    // The waiting quads belong to the target so far.
    flush();
    const Rect whole{{}, size};
    m_outerTargets.push_back(std::exchange(m_target, makeTarget(framebuffer, whole, size, whole)));
    applyTarget();
}

// The drawn area leaves with its target, so getDrawnArea must be asked before this. A pop without
// a push does nothing.
void Renderer::popTarget()
{
    if (m_outerTargets.empty())
        return;

    // This must come before the target is replaced, since flush draws with the projection of
    // m_target.
    flush();
    m_target = std::move(m_outerTargets.back());
    m_outerTargets.pop_back();
    applyTarget();
}

void Renderer::applyTarget() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_target.framebuffer);
    setBox(glViewport, m_target.viewport);
    applyClip();
}

void Renderer::pushClip(const Rect& box)
{
    flush();
    // An inner clip can only narrow the outer one, never widen it.
    m_target.clips.push_back(m_target.clips.back().intersection(box));
    applyClip();
}

void Renderer::popClip()
{
    flush();
    // The first clip is the target's own visible area. It stays even after one pop too many,
    // because the last clip is read without a check.
    if (m_target.clips.size() > 1)
        m_target.clips.pop_back();
    applyClip();
}

void Renderer::applyClip() const
{
    if (!m_target.drawn)
        return;

    // The scissor counts framebuffer pixels, while clips are in the target's units. With a
    // viewport at 100 that shows 800 units in 1600 pixels, a clip from 50 to 150 becomes 200 to
    // 400.
    const Transform toPixels = Transform::translation(m_target.viewport.origin()) *
                               Transform::scaling(m_target.viewport.width / m_target.size.width,
                                                  m_target.viewport.height / m_target.size.height);
    glEnable(GL_SCISSOR_TEST);
    setBox(glScissor, toPixels.apply(m_target.clips.back()));
}

void Renderer::addDrawnArea(const Rect& box)
{
    // Only a picture's own framebuffer is composed by area; the screen is drawn whole each frame.
    if (m_target.framebuffer == 0 || box.isEmpty())
        return;
    Rect& area = m_target.drawnArea;
    area = area.isEmpty() ? box : area.unitedWith(box);
}

void Renderer::setBlendEquation(BlendEquation equation)
{
    if (equation == m_equation)
        return;

    flush();
    m_equation = equation;
    // The value of the equation is the index, so the order must follow that of BlendEquation.
    constexpr std::array<GLenum, 3> Names{GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT};
    glBlendEquation(Names[static_cast<std::size_t>(equation)]);
}

void Renderer::clear(ColorF color)
{
    if (!m_target.drawn)
        return;

    flush();
    // The scissor limits glClear too, so it is off until applyClip turns it on again.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    // The screen's depth waits for prepareDepth: few frames use it, and clearing takes time.
    glClear(GL_COLOR_BUFFER_BIT | (m_target.framebuffer != 0 ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    applyClip();
    addDrawnArea({{}, m_target.size});
}

void Renderer::clearClip(ColorF color)
{
    if (!m_target.drawn)
        return;

    // The scissor stays on here, and it is what confines glClear to the clip.
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    addDrawnArea(m_target.clips.back());
}

void Renderer::draw(Material material, const Quad& quad, const Transform& world)
{
    if (!m_target.drawn)
        return;

    Quad placed = quad;
    // Corners are placed here rather than in the shader, so quads with different transforms can
    // share a batch.
    for (Vertex& vertex : placed)
        vertex.position = world.apply(vertex.position);
    const Rect bounds = boundsOf(placed);
    if (!bounds.intersects(m_target.clips.back()))
        return;
    addDrawnArea(bounds.intersection(m_target.clips.back()));

    // This comes before the materials are compared, so that opaque quads are batched by the blend
    // they are really drawn with.
    if (coversWhatIsBehind(material, placed))
        material.blend = Blend::Replace;
    if (material != m_material || m_batch.size() == MaxBatchQuads)
        flush();
    // The batch holds only pointers to the texture and the program, so both must live until it is
    // flushed.
    m_material = material;
    m_batch.push_back(placed);
}

/// Such a quad needs no blending, which is most of the cost of a background.
bool Renderer::coversWhatIsBehind(const Material& material, const Quad& quad) const
{
    // With an alpha of one everywhere, both blends yield the source alone. A custom program could
    // put out another alpha, and the subtracting equations need what is behind.
    return (material.blend == Blend::Premultiplied || material.blend == Blend::Straight) && !material.program &&
           m_equation == BlendEquation::Add && (!material.texture || material.texture->isOpaque()) &&
           std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == Opaque; });
}

void Renderer::prepareDepth()
{
    flush();
    // For other framebuffers the exchange is not reached, so the flag speaks for the screen alone;
    // their depth is cleared by clear.
    if (m_target.framebuffer != 0 || std::exchange(m_screenDepthCleared, true))
        return;
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    applyClip();
}

void Renderer::drawCustom(const std::function<void()>& drawing)
{
    if (!m_target.drawn)
        return;

    flush();
    drawing();
    // Counts as one call, however many the function makes.
    ++m_counts.drawCalls;
    // It may have drawn anywhere.
    addDrawnArea(m_target.clips.back());
}

void Renderer::drawPrimitives(unsigned mode, std::span<const Vertex> vertices, const Material& material)
{
    // The vertices must already be in the target's space, since only the projection is applied to
    // them.
    drawCustom([&] {
        prepareDraw(material, vertices.data(), vertices.size_bytes());
        glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    });
}

void Renderer::readPixels(Image& image, Vec2 origin)
{
    // Quads still waiting would be absent from the pixels.
    flush();
    glReadPixels(static_cast<GLint>(origin.x), static_cast<GLint>(origin.y), image.getWidth(), image.getHeight(),
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
}

void Renderer::flush()
{
    if (m_batch.empty())
        return;

    prepareDraw(m_material, m_batch.data(), m_batch.size() * sizeof(Quad));
    // The null pointer is an offset into the bound index buffer. The indices always start with the
    // first quad, so 100 quads take the first 600.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batch.size() * QuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    ++m_counts.drawCalls;
    m_counts.quads += static_cast<int>(m_batch.size());
    m_batch.clear();
}

// Sets program, texture, blending and buffers anew for each draw, so custom drawing may leave
// others bound.
void Renderer::prepareDraw(const Material& material, const void* vertices, std::size_t bytes)
{
    if (m_vertexBuffer == 0)
        createBuffers();

    const ShaderProgram& standard = material.texture ? ShaderProgram::textured() : ShaderProgram::colored();
    (material.program ? *material.program : standard).use(m_target.projection);
    glBindTexture(GL_TEXTURE_2D, material.texture ? material.texture->getHandle() : 0);
    // Replacing needs no blending only when adding; the other equations still combine with the
    // target.
    if (material.blend == Blend::Replace && m_equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(static_cast<GLenum>(material.blend.source), static_cast<GLenum>(material.blend.target));
    }

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, GL_STREAM_DRAW);
    // Three floats from the position on take in the depth that follows it.
    pointAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    pointAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    pointAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void Renderer::createBuffers()
{
    std::vector<GLushort> indices;
    // The second quad gets 4, 5, 6, 7, 6, 5. The pattern never changes, so the buffer is filled
    // once, for the largest batch.
    for (std::size_t quad = 0; quad < MaxBatchQuads; ++quad) {
        for (const GLushort corner : QuadIndices)
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<Quad> + corner));
    }

    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace tavro
