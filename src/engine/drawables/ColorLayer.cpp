/*
 * Draws a rectangle of the node's content size with a colour for each corner. Subclasses change
 * the fill by overriding the corner colour alone, since drawing itself is final; here all four
 * corners get the displayed colour.
 */
#include "engine/drawables/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace tavro {

ColorLayer::ColorLayer(Color4 color)
{
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

RefPtr<ColorLayer> ColorLayer::create(Color4 color)
{
    return makeRef<ColorLayer>(color);
}

RefPtr<ColorLayer> ColorLayer::create(Color4 color, Size size)
{
    auto layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world)
{
    if (getDisplayedOpacity() == 0)
        return;

    Quad quad = makeQuad({{}, getContentSize()}, {}, {});
    // This order has to match the vertices of makeQuad, or a subclass's colours land on the wrong
    // corners.
    constexpr std::array<Vec2, 4> Corners{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    // Corner colours come with straight alpha and are premultiplied only here, so an override must
    // not do it.
    for (std::size_t index = 0; index < quad.size(); ++index)
        quad[index].color = getCornerColor(Corners[index]).premultiplied();
    renderer.draw({}, quad, world);
}

Color4 ColorLayer::getCornerColor(Vec2 /*corner*/) const
{
    return Color4::from(getDisplayedColor(), getDisplayedOpacity());
}

}  // namespace tavro
