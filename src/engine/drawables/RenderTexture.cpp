/*
 * Draws nodes into a texture through a framebuffer. A begin makes it the renderer's target, and
 * the matching end reports the drawn area to the texture and restores the target before it.
 * Clearing, painting and composing are built on this pair. Composing also remembers each layer's
 * look and how much of its texture's changes it has seen, so that it can redraw a small box or
 * nothing at all.
 */
#include "engine/drawables/RenderTexture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// A layer that is not on whole pixels, or not at its size, is filtered, and a changed texel reaches the pixels that
// the texels beside it cover.
constexpr float FilterReach = 1;

// Rounds outward, so that a partly covered pixel counts: 1.2 to 3.5 becomes 1 to 4, and with a
// margin of 1 it becomes 0 to 5. An empty box stays empty whatever the margin.
Rect toWholePixels(const Rect& box, float margin = 0)
{
    if (box.isEmpty())
        return {};
    const float left = std::floor(box.left() - margin);
    const float bottom = std::floor(box.bottom() - margin);
    return {left, bottom, std::ceil(box.right() + margin) - left, std::ceil(box.top() + margin) - bottom};
}

/// How far, in the picture's pixels, one texel of a layer reaches along either axis, and never less than a pixel.
float filterReachOf(const Transform& transform)
{
    const float across = std::abs(transform.a) + std::abs(transform.c);
    const float upward = std::abs(transform.b) + std::abs(transform.d);
    // A layer at scale 3 gives 3, and one at scale 0.5 still gives 1.
    return FilterReach * std::max({1.0F, across, upward});
}

/// From the rows of a layer's texture to the space of the picture that it is drawn into.
Rect placeInPicture(const Sprite& layer, Rect texels)
{
    const Size size = layer.getTexture()->getSize();
    // An unflipped sprite shows the first row at its top, while node space counts from the bottom:
    // in a texture 100 high, rows 10 to 30 land at 70 to 90. This holds only for a layer that
    // shows its whole texture.
    if (!layer.isFlippedY())
        texels.y = size.height - texels.top();
    if (layer.isFlippedX())
        texels.x = size.width - texels.right();
    const Transform& transform = layer.getNodeToParent();
    return toWholePixels(transform.apply(texels), filterReachOf(transform));
}

}  // namespace

// The sprite is made from the member, since the parameter has been moved from by then. This relies
// on m_texture being declared before m_sprite.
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
    // Read before the target is popped, while the drawn area is still that of this picture.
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
    // An empty area means that the picture already holds the right pixels, so neither it nor its
    // version is touched.
    const Rect area = findChangedLayers(layers);
    if (area.isEmpty())
        return;

    beginWithClear({}, area);
    for (Sprite* layer : layers) {
        // Hidden layers are drawn too, so each is made visible for its visit and then gets its own
        // state back. Visibility is therefore no part of LayerLook.
        const bool shown = layer->isVisible();
        layer->setVisible(true);
        layer->visitAlone();
        layer->setVisible(shown);
    }
    end();
    // Taken after end, so that this composition's own drawing does not count as a foreign change
    // the next time.
    m_composedVersion = m_texture->getContentVersion();
}

RenderTexture::LayerLook RenderTexture::LayerLook::of(const Sprite& layer)
{
    return {layer.getTexture(),
            layer.getNodeToParent(),
            Color4::from(layer.getDisplayedColor(), layer.getDisplayedOpacity()),
            layer.getBlend(),
            layer.getProgram(),
            layer.getTextureRect(),
            layer.isFlippedX(),
            layer.isFlippedY()};
}

// Also replaces the remembered layers and takes their textures' changes. The caller must draw the
// returned area, or those changes are lost to later compositions.
Rect RenderTexture::findChangedLayers(std::initializer_list<Sprite*> layers)
{
    const Rect whole{{}, m_texture->getSize()};
    std::vector<ComposedLayer> composed;
    composed.reserve(layers.size());
    Rect area;
    for (const Sprite* layer : layers) {
        const std::size_t index = composed.size();
        auto& [look, seen] = composed.emplace_back(ComposedLayer{LayerLook::of(*layer)});
        // A layer without a texture still keeps its slot, so that indexes match those of the last
        // composition.
        if (!look.texture)
            continue;
        // Read for every layer, so that none is counted again at the next composition. A layer that shows another
        // texture than the last time has the picture composed whole anyway.
        if (index < m_composedLayers.size() && m_composedLayers[index].look.texture == look.texture)
            seen = m_composedLayers[index].seen;
        const Rect changed = look.texture->takeChangedArea(seen);
        // placeInPicture cannot place the texels of a partly shown texture, so such a layer has
        // everything redrawn, even when nothing changed.
        if (look.textureRect != Rect({}, look.texture->getSize())) {
            area = whole;
        } else if (!changed.isEmpty()) {
            const Rect placed = placeInPicture(*layer, changed);
            area = area.isEmpty() ? placed : area.unitedWith(placed);
        }
    }
    // Another number of layers also counts as a difference, so the first composition of any layers
    // is whole.
    const bool same = std::ranges::equal(composed, m_composedLayers, {}, &ComposedLayer::look, &ComposedLayer::look) &&
                      m_texture->getContentVersion() == m_composedVersion;
    m_composedLayers = std::move(composed);
    // The filter margin may hang over the picture's edge and is cut off here.
    return same ? area.intersection(whole) : whole;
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
    // Pushes the target directly, without the forgetContent that begin would call; end still pops
    // it.
    Renderer::instance().pushTarget(m_framebuffer, m_texture->getSize());
    Renderer::instance().readPixels(image);
    end();
}

void RenderTexture::rebuildFramebuffer()
{
    // On the first call both names are 0, which the GL delete functions ignore.
    releaseFramebuffer();
    glGenFramebuffers(1, &m_framebuffer);

    // The attachments go to the bound framebuffer, so the new one must be the target first.
    begin();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getHandle(), 0);
    if (m_buffers == Buffers::ColorDepthStencil) {
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_texture->getWidth(), m_texture->getHeight());
        // OpenGL ES 2 has no combined attachment point, so the one packed buffer is attached
        // twice.
        for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depthStencil);
    }
    end();
}

void RenderTexture::releaseFramebuffer()
{
    // Drawing that is still waiting must go out before its framebuffer is deleted.
    Renderer::instance().flush();
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depthStencil);
}

void RenderTexture::visit(Renderer& renderer, const Transform& parent)
{
    if (!isVisible())
        return;

    const Transform world = parent * getNodeToParent();
    // Children go into the picture before the sprite shows it. Without a colour they are not
    // visited here.
    if (m_autoDrawColor) {
        beginWithClear(*m_autoDrawColor);
        for (const auto& child : getChildren())
            child->visit(renderer, world);
        end();
    }
    m_sprite->visit(renderer, world);
}

}  // namespace tavro
