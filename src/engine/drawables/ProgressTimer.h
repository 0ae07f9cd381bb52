#pragma once

#include "engine/actions/Action.h"
#include "engine/drawables/Sprite.h"

namespace tavro {

/// Shows a share of a sprite's picture: as a bar that grows, or as a clock hand uncovers it.
class ProgressTimer final : public Drawable {
public:
    enum class Kind { Radial, Bar };

    ProgressTimer(const Sprite& source, Kind kind);

    /// Takes the picture and the size of `source`, which stays where it is. It starts at 0 percent.
    static RefPtr<ProgressTimer> create(const Sprite& source, Kind kind);

    float getPercentage() const { return m_percentage; }
    /// Kept between 0 and 100.
    void setPercentage(float percentage);
    /// The point that a bar grows from, or that the hand turns about, in parts of the size.
    void setMidpoint(Vec2 midpoint) { m_midpoint = Rect(0, 0, 1, 1).clamp(midpoint); }
    /// For each axis of a bar, 1 when it grows along it and 0 when it is always whole.
    void setBarChangeRate(Vec2 rate) { m_barChangeRate = rate; }
    /// Makes the hand go counter-clockwise from twelve.
    void setReversed(bool reversed) { m_reversed = reversed; }

    void draw(Renderer& renderer, const Transform& world) override;
    void describe(NodeDescription& description) const override;

private:
    void drawBar(Renderer& renderer, const Transform& world) const;
    void drawRadial(Renderer& renderer, const Transform& world) const;
    void drawPiece(Renderer& renderer, const Transform& world, const std::array<Vec2, 4>& corners) const;
    Vec2 edgePointAt(float angle) const;

    SpriteFrame m_frame;
    bool m_flippedX;
    bool m_flippedY;
    Kind m_kind;
    float m_percentage = 0;
    Vec2 m_midpoint = AnchorCenter;
    Vec2 m_barChangeRate{1, 1};
    bool m_reversed = false;
};

/// Runs a ProgressTimer from one percentage to another.
ActionPtr progressFromTo(float duration, float from, float to);

}  // namespace tavro
