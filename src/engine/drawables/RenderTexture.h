#pragma once

#include "engine/drawables/Sprite.h"

#include <initializer_list>
#include <optional>
#include <vector>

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
    /// Clears and draws only inside a box, in pixels from the bottom left, until end.
    void beginWithClear(ColorF color, const Rect& area);
    void end();
    void clear(ColorF color = {});
    /// Draws a node as if it had no parent.
    void paint(Node& node);
    /// Clears the picture and draws the layers into it, in order, shown or not, each as if it had no parent. When the
    /// layers show the same textures in the same place and look as the last time (transform, colour, opacity, blend,
    /// program, texture rectangle and flips), and nothing else has drawn into the picture since, only where those
    /// textures have changed is drawn anew, which gives the same pixels. A layer's children are not watched. Each layer
    /// keeps what it has seen of its texture's changes, which other layers and pictures may show as well.
    void compose(std::initializer_list<Sprite*> layers);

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
    /// What decides the pixels that a layer draws, besides its texture's content.
    struct LayerLook {
        RefPtr<Texture> texture;
        Transform transform;
        Color4 color;
        Blend blend;
        ShaderProgram* program = nullptr;
        Rect textureRect;
        bool flippedX = false;
        bool flippedY = false;

        static LayerLook of(const Sprite& layer);
        bool operator==(const LayerLook&) const = default;
    };
    struct ComposedLayer {
        LayerLook look;
        Texture::ChangeCount seen = 0;
    };

    /// In this picture's pixels, where the layers may look different from the last composition.
    Rect findChangedLayers(std::initializer_list<Sprite*> layers);
    void releaseFramebuffer();

    RefPtr<Texture> m_texture;
    RefPtr<Sprite> m_sprite;
    Buffers m_buffers;
    unsigned m_framebuffer = 0;
    unsigned m_depthStencil = 0;
    std::optional<ColorF> m_autoDrawColor;
    std::vector<ComposedLayer> m_composedLayers;
    int m_composedVersion = 0;
    bool m_queueRenderMode = true;
};

}  // namespace tavro
