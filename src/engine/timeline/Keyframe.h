#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace tavro {

class Node;
class TimelineAction;

/// One key of a timeline's track: what happens at a frame, and how the way to the next key is paced. The kinds are in
/// Keyframes.h.
class Keyframe : public Ref {
public:
    /// The curve whose parameters are the four points of a cubic curve. Every other curve is the number of an Ease.
    static constexpr int CubicCurve = -1;

    virtual RefPtr<Keyframe> clone() const = 0;

    int getIndex() const { return m_index; }
    void setIndex(int frame) { m_index = frame; }
    /// When off, the key's value holds until the next key.
    bool isTween() const { return m_tween; }
    void setTween(bool tween) { m_tween = tween; }
    int getCurve() const { return m_curve; }
    void setCurve(int curve) { m_curve = curve; }
    /// The x and y of each point in turn.
    const std::vector<float>& getCurveParameters() const { return m_curveParameters; }
    void setCurveParameters(std::vector<float> parameters) { m_curveParameters = std::move(parameters); }

    /// How far the value has come when the part `time` of the way to the next key has passed.
    float getProgress(float time) const;

    /// The key has become the one that rules its track, which may be at another frame than its own.
    virtual void onEnter(Node& /*node*/, const TimelineAction& /*timeline*/, int /*currentFrame*/) const {}
    virtual void tweenTowards(Node& /*node*/, const Keyframe& /*next*/, float /*progress*/) const {}

private:
    int m_index = 0;
    int m_curve = 0;
    bool m_tween = true;
    std::vector<float> m_curveParameters;
};

}  // namespace tavro
