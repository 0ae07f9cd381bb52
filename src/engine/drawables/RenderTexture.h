#pragma once

#include "engine/drawables/Sprite.h"

#include <optional>

namespace tavro {

/// A picture that can be drawn into at any time, also while frames go undrawn. As a node it has no size and shows only
/// its sprite, centred on its position. The texture's rows run bottom-up, so a plain sprite of it is upside down.
class RenderTexture final : public Node {
public:
    enum class Buffers { Color, ColorDepthStencil };
    enum class RowOrder { TopFirst, BottomFirst };

    RenderTexture(RefPtr<Texture> texture, Buffers buffers);
    ~RenderTexture() override;

    /// Starts transparent. Null for an empty or oversized picture.
    static RefPtr<RenderTexture> create(int width, int height, Buffers buffers = Buffers::Color,
                                        Texture::Storage storage = Texture::Storage::Plain);

    Sprite& getSprite() const { return *m_sprite; }
    const RefPtr<Texture>& getTexture() const { return m_texture; }

    /// Nodes that are visited between begin and end draw into the picture, one unit to the pixel. Pairs may nest.
    void begin();
    void beginWithClear(ColorF color = {});
    void end();
    void clear(ColorF color = {});
    /// Draws a node as if it had no parent.
    void paint(Node& node);

    /// With a colour, each frame clears the picture to it and draws this node's children into it.
    void setAutoDraw(std::optional<ColorF> clearColor) { m_autoDrawColor = clearColor; }

    /// Premultiplied.
    Image toImage(RowOrder order = RowOrder::TopFirst);
    /// Fills an existing image from the origin, bottom row first.
    void readImage(Image& image);
    /// Must follow Texture::replace on this picture's texture.
    void rebuildFramebuffer();

    /// Only stored: all drawing is immediate, so both modes give the same pixels.
    bool isQueueRenderMode() const { return m_queueRenderMode; }
    void setQueueRenderMode(bool queued) { m_queueRenderMode = queued; }

    void visit(Renderer& renderer, const Transform& parent) override;

private:
    void releaseFramebuffer();

    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    Buffers m_buffers;
    unsigned m_framebuffer = 0;
    unsigned m_depthStencil = 0;
    std::optional<ColorF> m_autoDrawColor;
    bool m_queueRenderMode = true;
};

}  // namespace tavro
