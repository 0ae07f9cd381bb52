#pragma once

#include "engine/drawables/Drawable.h"
#include "engine/drawables/SpriteFrameCache.h"

namespace tavro {

/// Shows a texture, or a rectangle of one, at its own size: the content size does not stretch it. Without a texture it
/// draws nothing. Its anchor starts in the middle.
class Sprite : public Drawable {
public:
    Sprite();

    static RefPtr<Sprite> create();
    /// Null when the file cannot be loaded.
    static RefPtr<Sprite> create(const std::string& file);
    /// Null for a null texture.
    static RefPtr<Sprite> createWithTexture(const RefPtr<Texture>& texture);
    static RefPtr<Sprite> createWithFrame(const SpriteFrame& frame);

    /// Starts afresh with a picture: anchor, colour, opacity, flips, blend and size are reset, while position, scale,
    /// children and actions stay.
    virtual void reset(const SpriteFrame& frame);

    const RefPtr<Texture>& getTexture() const { return m_frame.texture; }
    /// Keeps the rectangle, unless there was no texture before, and resets the blend function.
    void setTexture(RefPtr<Texture> texture);
    /// Shows the whole file and resets the blend function. False, with no change, when it cannot be loaded.
    bool setTextureFile(const std::string& file);

    Rect getTextureRect() const { return m_frame.rect; }
    /// Also sets the content size. Beyond a texture that repeats, it tiles.
    void setTextureRect(const Rect& rect);
    const SpriteFrame& getSpriteFrame() const { return m_frame; }
    void setSpriteFrame(const SpriteFrame& frame);

    /// Flips mirror the picture alone, not the children.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    virtual void setFlippedX(bool flipped) { m_flippedX = flipped; }
    virtual void setFlippedY(bool flipped) { m_flippedY = flipped; }

    void draw(Renderer& renderer, const Transform& world) override;
    void describe(NodeDescription& description) const override;

protected:
    /// Draws a part of the texture over `area`. The flips mirror the area within `extent`.
    void drawPart(Renderer& renderer, const Transform& world, const Rect& part, Rect area, Size extent) const;
    bool hasAnythingToDraw(const Renderer& renderer) const;

private:
    SpriteFrame m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace tavro
