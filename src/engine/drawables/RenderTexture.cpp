#include "engine/drawables/RenderTexture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace tavro {

RenderTexture::RenderTexture(RefPtr<Texture> texture, Buffers buffers)
    : m_texture(std::move(texture)), m_sprite(Sprite::createWithTexture(m_texture)), m_buffers(buffers)
{
    m_texture->forgetContent();
    m_sprite->setFlippedY(true);
    setInnerNode(m_sprite);
    rebuildFramebuffer();
}

RenderTexture::~RenderTexture()
{
    releaseFramebuffer();
}

RefPtr<RenderTexture> RenderTexture::create(int width, int height, Buffers buffers, Texture::Storage storage)
{
    // Cleared by drawing, which spares filling, scanning and sending a whole picture of nothing.
    auto texture = Texture::createBlank(width, height, storage);
    if (!texture)
        return nullptr;
    auto picture = makeRef<RenderTexture>(std::move(texture), buffers);
    picture->clear();
    return picture;
}

void RenderTexture::begin()
{
    m_texture->forgetContent();
    Renderer::instance().pushTarget(m_framebuffer, m_texture->getSize());
}

void RenderTexture::beginWithClear(ColorF color)
{
    begin();
    Renderer::instance().clear(color);
}

void RenderTexture::end()
{
    Renderer::instance().popTarget();
}

void RenderTexture::clear(ColorF color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::paint(Node& node)
{
    begin();
    node.visitAlone();
    end();
}

Image RenderTexture::toImage(RowOrder order)
{
    Image image(m_texture->getWidth(), m_texture->getHeight());
    readImage(image);
    if (order == RowOrder::TopFirst)
        image.flipVertically();
    return image;
}

void RenderTexture::readImage(Image& image)
{
    Renderer::instance().pushTarget(m_framebuffer, m_texture->getSize());
    Renderer::instance().readPixels(image);
    end();
}

void RenderTexture::rebuildFramebuffer()
{
    releaseFramebuffer();
    glGenFramebuffers(1, &m_framebuffer);

    begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getHandle(), 0);
    if (m_buffers == Buffers::ColorDepthStencil) {
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_texture->getWidth(), m_texture->getHeight());
        for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depthStencil);
    }
    end();
}

void RenderTexture::releaseFramebuffer()
{
    Renderer::instance().flush();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depthStencil);
}

void RenderTexture::visit(Renderer& renderer, const Transform& parent)
{
    if (!isVisible())
        return;

    const Transform world = parent * getNodeToParent();
    if (m_autoDrawColor) {
        beginWithClear(*m_autoDrawColor);
        for (const auto& child : getChildren())
            child->visit(renderer, world);
        end();
    }
    m_sprite->visit(renderer, world);
}

}  // namespace tavro
