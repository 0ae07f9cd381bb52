/*
 * Loads one texture and gives it to each sprite that it adds.
 */
#include "engine/drawables/SpriteBatch.h"

#include "engine/render/TextureCache.h"

namespace tavro {

RefPtr<SpriteBatch> SpriteBatch::create(const std::string& file)
{
    auto texture = TextureCache::instance().load(file);
    return texture ? makeRef<SpriteBatch>(std::move(texture)) : nullptr;
}

Sprite& SpriteBatch::addSprite()
{
    const auto sprite = Sprite::createWithTexture(m_texture);
    addChild(sprite);
    // The parent holds the sprite now, so the reference outlives the local pointer.
    return *sprite;
}

}  // namespace tavro
