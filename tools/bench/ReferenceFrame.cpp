/*
 * Draws a fixed load straight through GL: a backdrop, a blended veil and 300 blended sprites, in
 * one draw call each. The constructor prepares the textures, the two full-screen quads and all
 * indices, and draw() only moves the sprites and submits. It sets the GL state it depends on
 * itself, since the renderer has been drawing in between.
 */
#include "bench/ReferenceFrame.h"

#include "bench/TypicalFrame.h"
#include "engine/render/ShaderProgram.h"

#include <GLES2/gl2.h>

namespace tavro {

namespace {

// Quad 0 is the backdrop and quad 1 the veil, so the sprites start at quad 2.
constexpr int LayerCount = 2;
constexpr Rect WholeTexture{0, 0, 1, 1};
// Two triangles that share the edge between corners 1 and 2.
constexpr std::array QuadCorners{0, 1, 2, 3, 2, 1};

// clang-format off
constexpr ShaderProgram::Matrix Projection{
    2 / typical::Screen.width, 0,                          0, 0,
    0,                         2 / typical::Screen.height, 0, 0,
    0,                         0,                          1, 0,
    -1,                        -1,                         0, 1};
// clang-format on

void pointAttribute(GLuint index, GLint count, GLenum type, const void* first)
{
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour value of 255 reaches the shader as 1; floats are passed as
    // they are.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

}  // namespace

ReferenceFrame::ReferenceFrame()
    : m_backdrop(Texture::create(typical::paintBackdrop())),
      m_veil(Texture::create(typical::paintVeil())),
      m_sprite(Texture::create(typical::paintSprite())),
      m_quads(LayerCount + typical::SpriteCount, makeQuad({{}, typical::Screen}, WholeTexture, Color4::White))
{
    // Quad 2 gets 8, 9, 10, 11, 10, 9. The last of the 302 quads ends at 1207, well within an
    // unsigned short.
    for (std::size_t quad = 0; quad < m_quads.size(); ++quad) {
        for (const int corner : QuadCorners)
            m_indices.push_back(static_cast<unsigned short>(quad * std::tuple_size_v<Quad> + corner));
    }
}

void ReferenceFrame::draw()
{
    ++m_frame;
    for (int index = 0; index < typical::SpriteCount; ++index) {
        const Rect area = Rect::around(typical::placeSprite(index, m_frame), m_sprite->getSize());
        m_quads[LayerCount + index] = makeQuad(area, WholeTexture, Color4::White);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_backdrop->getWidth(), m_backdrop->getHeight());
    glDisable(GL_SCISSOR_TEST);
    // With no buffer bound, GL takes the pointers below as addresses in m_quads and m_indices.
    // Those vectors must not be resized before the draw calls.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // The matrix maps x from 0 to 1363 onto -1 to 1, and y from 0 to 768 likewise.
    ShaderProgram::textured().use(Projection);
    const Vertex& first = m_quads.front().front();
    pointAttribute(0, 3, GL_FLOAT, &first.position);
    pointAttribute(1, 4, GL_UNSIGNED_BYTE, &first.color);
    pointAttribute(2, 2, GL_FLOAT, &first.uv);

    const auto drawQuads = [this](const Texture& texture, std::size_t from, std::size_t count) {
        glBindTexture(GL_TEXTURE_2D, texture.getHandle());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadCorners.size()), GL_UNSIGNED_SHORT,
                       &m_indices[from * QuadCorners.size()]);
    };
    glDisable(GL_BLEND);
    drawQuads(*m_backdrop, 0, 1);
    glEnable(GL_BLEND);
    // The pictures are premultiplied, so the source colour is not multiplied by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawQuads(*m_veil, 1, 1);
    drawQuads(*m_sprite, LayerCount, typical::SpriteCount);
}

}  // namespace tavro
