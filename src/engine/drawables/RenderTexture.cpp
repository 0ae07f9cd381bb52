#include "engine/drawables/RenderTexture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cmath>

namespace tavro {

namespace {

// A layer that is not on whole pixels is filtered, and a changed pixel reaches the ones beside it.
constexpr float FilterReach = 1;

Rect toWholePixels(const Rect& box, float margin = 0)
{
    if (box.isEmpty())
        return {};
    const float left = std::floor(box.left() - margin);
    const float bottom = std::floor(box.bottom() - margin);
    return {left, bottom, std::ceil(box.right() + margin) - left, std::ceil(box.top() + margin) - bottom};
}

/// From the rows of a layer's texture to the space of the picture that it is drawn into.
Rect placeInPicture(const Sprite& layer, Rect texels)
{
    const Size size = layer.getTexture()->getSize();
    if (!layer.isFlippedY())
        texels.y = size.height - texels.top();
    if (layer.isFlippedX())
        texels.x = size.width - texels.right();
    return toWholePixels(layer.getNodeToParent().apply(texels), FilterReach);
}

}  // namespace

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

void RenderTexture::beginWithClear(ColorF color, const Rect& area)
{
    begin();
    Renderer::instance().pushClip(area);
    Renderer::instance().clearClip(color);
}

void RenderTexture::end()
{
    Renderer& renderer = Renderer::instance();
    m_texture->addChangedArea(toWholePixels(renderer.getDrawnArea()));
    renderer.popTarget();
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

void RenderTexture::compose(std::initializer_list<Sprite*> layers)
{
    const Rect area = findChangedLayers(layers);
    if (area.isEmpty())
        return;

    beginWithClear({}, area);
    for (Sprite* layer : layers) {
        const bool shown = layer->isVisible();
        layer->setVisible(true);
        layer->visitAlone();
        layer->setVisible(shown);
    }
    end();
    m_composedVersion = m_texture->getContentVersion();
}

Rect RenderTexture::findChangedLayers(std::initializer_list<Sprite*> layers)
{
    const Rect whole{{}, m_texture->getSize()};
    bool same = m_composedLayers.size() == layers.size() && m_texture->getContentVersion() == m_composedVersion;
    Rect area;
    std::size_t index = 0;
    for (const Sprite* layer : layers) {
        const RefPtr<Texture>& texture = layer->getTexture();
        same = same && texture == m_composedLayers[index];
        ++index;
        if (!texture)
            continue;
        // Taken from every layer, so that none is counted again at the next composition.
        const Rect changed = texture->takeChangedArea();
        if (layer->getTextureRect() != Rect({}, texture->getSize())) {
            area = whole;
        } else if (!changed.isEmpty()) {
            const Rect placed = placeInPicture(*layer, changed);
            area = area.isEmpty() ? placed : area.unitedWith(placed);
        }
    }
    if (!same) {
        m_composedLayers.clear();
        for (const Sprite* layer : layers)
            m_composedLayers.push_back(layer->getTexture());
        return whole;
    }
    return area.intersection(whole);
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
