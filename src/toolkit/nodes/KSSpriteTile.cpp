/*
 * Creates a sprite whose texture wraps round, so that a rectangle 256 pixels wide over a 64-pixel
 * picture shows four copies.
 */
#include "toolkit/nodes/KSSpriteTile.h"

namespace tavro {

RefPtr<KSSpriteTile> KSSpriteTile::create(const std::string& file, const Rect& rect)
{
    auto sprite = makeRef<KSSpriteTile>();
    if (!sprite->initWithFile(file, rect))
        return nullptr;

    sprite->getTexture()->setFilter(Texture::Filter::Linear);
    sprite->getTexture()->setWrap(Texture::Wrap::Repeat);
    return sprite;
}

}  // namespace tavro
