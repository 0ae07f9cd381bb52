#pragma once

#include "engine/scene/Layer.h"

namespace tavro {

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color);

    /// As large as the window.
    static RefPtr<ColorLayer> create(Color4 color);
    static RefPtr<ColorLayer> create(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& world) final;

protected:
    /// The colour at a corner, with straight alpha. Corners are given as -1 or 1 on each axis.
    virtual Color4 getCornerColor(Vec2 corner) const;
};

}  // namespace tavro
