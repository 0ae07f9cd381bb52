#pragma once

#include "engine/drawables/Sprite.h"

namespace tavro {

/// A parent for many sprites of one texture, which the renderer then draws in a single call.
class SpriteBatch final : public Node {
public:
    explicit SpriteBatch(RefPtr<Texture> texture) : m_texture(std::move(texture)) {}

    /// Null when the file cannot be loaded.
    static RefPtr<SpriteBatch> create(const std::string& file);

    const RefPtr<Texture>& getTexture() const { return m_texture; }
    /// Adds a child that shows the whole texture.
    Sprite& addSprite();

private:
    RefPtr<Texture> m_texture;
};

}  // namespace tavro
