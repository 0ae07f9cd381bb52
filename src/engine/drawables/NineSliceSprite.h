#pragma once

#include "engine/drawables/Sprite.h"

namespace tavro {

/// A sprite that stretches to its content size. While slicing is on, its corners keep their size.
class NineSliceSprite final : public Sprite {
public:
    static RefPtr<NineSliceSprite> create();
    /// Null when the file cannot be loaded.
    static RefPtr<NineSliceSprite> create(const std::string& file);

    bool isSlicing() const { return m_slicing; }
    void setSlicing(bool slicing) { m_slicing = slicing; }

    /// The part of the picture that stretches, from its top left corner. The zero rectangle means its middle third.
    Rect getCapInsets() const { return m_capInsets; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }

    void setGray(bool gray);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    bool m_slicing = true;
    Rect m_capInsets;
};

}  // namespace tavro
