/*
 * Shows a rectangle of a texture as one quad. The create functions lead to createWithFrame, which
 * refuses a null texture and lets reset set up the rest. Texture and rectangle are set apart, and
 * the rectangle decides the content size. Drawing trims empty margins where that cannot show, then
 * mirrors what is left.
 */
#include "engine/drawables/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace tavro {

Sprite::Sprite()
{
    setAnchor(AnchorCenter);
}

RefPtr<Sprite> Sprite::create()
{
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& file)
{
    return createWithTexture(TextureCache::instance().load(file));
}

RefPtr<Sprite> Sprite::createWithTexture(const RefPtr<Texture>& texture)
{
    return createWithFrame(SpriteFrame::whole(texture));
}

RefPtr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame)
{
    if (!frame.texture)
        return nullptr;

    auto sprite = create();
    sprite->reset(frame);
    return sprite;
}

void Sprite::reset(const SpriteFrame& frame)
{
    setAnchor(AnchorCenter);
    setColor(Color3::White);
    setOpacity(Opaque);
    setFlippedX(false);
    setFlippedY(false);
    setTexture(frame.texture);
    // Must follow setTexture, which gives a fresh sprite the whole texture's rectangle.
    setTextureRect(frame.rect);
}

void Sprite::setTexture(RefPtr<Texture> texture)
{
    // A rectangle that was set before the first texture is kept. The size and the alpha are read
    // before the pointer is moved away below.
    if (!m_frame.texture && m_frame.rect.isEmpty() && texture)
        setTextureRect({{}, texture->getSize()});
    setBlend(Blend::normalFor(texture ? texture->getAlpha() : Alpha::Premultiplied));
    m_frame.texture = std::move(texture);
}

bool Sprite::setTextureFile(const std::string& file)
{
    const auto texture = TextureCache::instance().load(file);
    if (!texture)
        return false;

    setTexture(texture);
    // setTexture keeps a rectangle from an earlier picture, so the whole one is set here.
    setTextureRect({{}, texture->getSize()});
    return true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    m_frame.rect = rect;
    setContentSize(rect.size());
}

void Sprite::setSpriteFrame(const SpriteFrame& frame)
{
    // Frames of the same texture leave a custom blend in place, which setTexture would reset.
    if (frame.texture != m_frame.texture)
        setTexture(frame.texture);
    setTextureRect(frame.rect);
}

bool Sprite::hasAnythingToDraw(const Renderer& renderer) const
{
    return renderer.isDrawing() && m_frame.texture && !isFadedOut();
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    if (!hasAnythingToDraw(renderer))
        return;

    // Empty margins would cost as much to draw as the picture. A program of its own may paint into them, though.
    const Rect& rect = m_frame.rect;
    const Rect whole{{}, m_frame.texture->getSize()};
    // A rectangle that reaches beyond the texture tiles, and trimming would cut the repeats off.
    const bool canTrim = !getProgram() && getBlend().ignoresEmptyPixels() && whole.intersection(rect) == rect;
    const Rect part = canTrim ? rect.intersection(m_frame.texture->getUsedBounds()) : rect;
    // Texture rows count down and the area counts up. In a rectangle of 100 by 50 at the origin,
    // used columns 10 to 90 and rows 5 to 30 give an area at (10, 20) of 80 by 25, just where they
    // would be untrimmed.
    drawPart(renderer, world, part, {{part.x - rect.x, rect.top() - part.top()}, part.size()}, rect.size());
}

void Sprite::drawPart(Renderer& renderer, const Transform& world, const Rect& part, Rect area, Size extent) const
{
    // Comes before the flips, which make sizes negative. A picture with no used pixels ends here.
    if (area.isEmpty())
        return;

    // The area starts at its mirrored edge and runs backwards: with an extent of 100, x 10 and
    // width 60 become 90 and -60, so it covers 30 to 90.
    if (m_flippedX)
        area = {extent.width - area.x, area.y, -area.width, area.height};
    if (m_flippedY)
        area = {area.x, extent.height - area.y, area.width, -area.height};

    const Texture& texture = *m_frame.texture;
    const Quad quad = makeQuad(area, texture.toCoordinates(part), getVertexColor(texture.getAlpha()));
    renderer.draw({&texture, getBlend(), getProgram()}, quad, world);
}

void Sprite::describe(NodeDescription& description) const
{
    Drawable::describe(description);
    if (m_frame.texture && !m_frame.texture->getName().empty())
        description.file = m_frame.texture->getName();
}

}  // namespace tavro
