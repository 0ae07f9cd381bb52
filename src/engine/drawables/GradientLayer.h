#pragma once

#include "engine/drawables/ColorLayer.h"

namespace tavro {

/// A layer whose colour runs from one to another along a direction. The node's own colour and opacity tint both.
class GradientLayer final : public ColorLayer {
public:
    GradientLayer(Color4 start, Color4 end, Vec2 direction);

    static RefPtr<GradientLayer> create(Color4 start, Color4 end, Vec2 direction = {0, -1});

    Color4 getStartColor() const { return m_start; }
    void setStartColor(Color4 color) { m_start = color; }
    Color4 getEndColor() const { return m_end; }
    void setEndColor(Color4 color) { m_end = color; }
    Vec2 getDirection() const { return m_direction; }
    void setDirection(Vec2 direction) { m_direction = direction; }

private:
    Color4 getCornerColor(Vec2 corner) const override;

    Color4 m_start;
    Color4 m_end;
    Vec2 m_direction;
};

}  // namespace tavro
