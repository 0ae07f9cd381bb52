#pragma once

#include "engine/actions/Action.h"

namespace tavro {

/// Takes a node round a circle from its top, a fixed angle each frame, so once in its duration at the usual frame rate.
class QMCircleBy final : public Tween {
public:
    QMCircleBy(float duration, Vec2 center, float radius, bool clockwise, bool centerInWorld);

    static ActionPtr create(float duration, Vec2 center, float radius, bool clockwise, bool centerInWorld);
    ActionPtr clone() const override { return makeRef<QMCircleBy>(*this); }

private:
    void apply(Node& target, float progress) override;

    Vec2 m_center;
    float m_radius;
    bool m_centerInWorld;
    /// In radians, counter-clockwise.
    float m_step = 0;
    float m_stepCount = 0;
};

}  // namespace tavro
