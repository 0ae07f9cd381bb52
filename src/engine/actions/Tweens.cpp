/*
 * Changes a node's position, scale, rotation, opacity or colour gradually, or hands the progress
 * to a function. Each property tween reads the node's present state in onStart and computes every
 * later value in apply from that start, so onStart has to come first. Clones are plain copies,
 * whose copied start state is replaced when they start themselves. A reverse is null where the way
 * back cannot be known in advance, as for a move to a fixed place.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// Whether an action's value is the one to reach, or the change to make.
enum class Goal { To, By };

/// Leads a node along a path, to which it adds whatever else has moved the node meanwhile.
class PathTween : public Tween {
protected:
    PathTween(float duration, Goal goal, Vec2 value) : Tween(duration), m_goal(goal), m_value(value) {}

    /// The point at `progress` on the way from `from` to `to`.
    virtual Vec2 pointAt(Vec2 from, Vec2 to, float progress) const = 0;

    // Const members still let clone use the copy constructor, but rule out assignment.
    const Goal m_goal;
    const Vec2 m_value;

private:
    void onStart(Node& target) final
    {
        // Taken at the start and not on construction, so a relative move counts from where the
        // node is by then. Clearing the drift keeps an earlier run from shifting this one.
        m_from = m_lastSet = target.getPosition();
        m_drift = {};
    }

    void apply(Node& target, float progress) final
    {
        const Vec2 to = m_goal == Goal::To ? m_value : m_from + m_value;
        // The difference is what others have moved the node since the last step, so it must be
        // taken before m_lastSet changes. If this tween set x to 50 and the node is now at 57, 7
        // is added to every later point, and a move to 100 ends at 107. Two path tweens on one
        // node therefore add up.
        m_drift += target.getPosition() - m_lastSet;
        // At progress 1 the goal itself is used, so rounding in pointAt cannot shift the end.
        m_lastSet = (progress == 1 ? to : pointAt(m_from, to, progress)) + m_drift;
        target.setPosition(m_lastSet);
    }

    Vec2 m_from;
    Vec2 m_lastSet;
    Vec2 m_drift;
};

/// A straight move is a jump without any hops.
class Jump final : public PathTween {
public:
    Jump(float duration, Goal goal, Vec2 value, float height = 0, int jumps = 0)
        : PathTween(duration, goal, value), m_height(height), m_jumps(jumps)
    {
    }

    ActionPtr clone() const override { return makeRef<Jump>(*this); }
    ActionPtr reverse() const override
    {
        // The offset is negated but the height is not, so the hops go the same way up on the way
        // back. A jump to a fixed position does not know its start yet and has no reverse.
        return m_goal == Goal::By ? jumpBy(getSeconds(), -m_value, m_height, m_jumps) : nullptr;
    }

private:
    Vec2 pointAt(Vec2 from, Vec2 to, float progress) const override
    {
        // The fraction of the current hop, from 0 up to 1. With two jumps, progress 0.25 gives
        // 0.5, the top of the first hop, where 4 * 0.5 * 0.5 = 1 yields the full height. At whole
        // hops the added height is 0.
        const float hop = m_jumps > 0 ? std::fmod(progress * static_cast<float>(m_jumps), 1.0f) : 0;
        return mix(from, to, progress) + Vec2(0, m_height * 4 * hop * (1 - hop));
    }

    float m_height;
    int m_jumps;
};

// A curve whose control points are positions in the same space as the end, not offsets from the
// start.
class Bezier final : public PathTween {
public:
    Bezier(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end)
        : PathTween(duration, Goal::To, end), m_firstControl(firstControl), m_secondControl(secondControl)
    {
    }

    ActionPtr clone() const override { return makeRef<Bezier>(*this); }

private:
    Vec2 pointAt(Vec2 from, Vec2 to, float t) const override
    {
        return pointOnCubic(from, m_firstControl, m_secondControl, to, t);
    }

    Vec2 m_firstControl;
    Vec2 m_secondControl;
};

class Scale final : public Tween {
public:
    Scale(float duration, Goal goal, Vec2 value) : Tween(duration), m_goal(goal), m_value(value) {}

    ActionPtr clone() const override { return makeRef<Scale>(*this); }
    ActionPtr reverse() const override
    {
        // A factor of 0 has no reciprocal, so shrinking to nothing by a factor cannot be undone.
        // Factors 2 and 0.5 are undone by 0.5 and 2.
        if (m_goal == Goal::To || m_value.x == 0 || m_value.y == 0)
            return nullptr;
        return scaleBy(getSeconds(), 1 / m_value.x, 1 / m_value.y);
    }

private:
    void onStart(Node& target) override { m_from = {target.getScaleX(), target.getScaleY()}; }

    void apply(Node& target, float progress) override
    {
        // A relative scale multiplies each axis: a start of 1.5 with factor 2 reaches 3. Unlike a
        // path tween, this one overwrites what others do to the scale meanwhile.
        const Vec2 to = m_goal == Goal::To ? m_value : Vec2(m_from.x * m_value.x, m_from.y * m_value.y);
        const Vec2 scale = mix(m_from, to, progress);
        target.setScale(scale.x, scale.y);
    }

    Goal m_goal;
    Vec2 m_value;
    Vec2 m_from;
};

class Rotate final : public Tween {
public:
    Rotate(float duration, Goal goal, Vec2 value) : Tween(duration), m_goal(goal), m_value(value) {}

    ActionPtr clone() const override { return makeRef<Rotate>(*this); }
    // One angle is enough here, because rotateBy gives both axes the same value. Separate angles
    // would need y as well.
    ActionPtr reverse() const override { return m_goal == Goal::By ? rotateBy(getSeconds(), -m_value.x) : nullptr; }

private:
    /// The angle that looks like `from` and lies within half a turn of `to`.
    static float nearest(float from, float to) { return to - std::remainder(to - from, 360.0f); }

    void onStart(Node& target) override
    {
        m_from = {target.getRotationX(), target.getRotationY()};
        // Only a turn to a fixed angle takes the short way. A relative one keeps its full amount,
        // so 720 degrees are two whole turns.
        if (m_goal == Goal::To)
            m_from = {nearest(m_from.x, m_value.x), nearest(m_from.y, m_value.y)};
    }

    void apply(Node& target, float progress) override
    {
        const Vec2 rotation = mix(m_from, m_goal == Goal::To ? m_value : m_from + m_value, progress);
        target.setRotation(rotation.x, rotation.y);
    }

    Goal m_goal;
    Vec2 m_value;
    Vec2 m_from;
};

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress)
{
    // Back and elastic eases lead beyond 0 and 1, and converting a float outside the byte's range
    // is undefined. From 200 to 250 at 1.2 gives 260, which is held at 255. Fractions are cut off,
    // not rounded.
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, progress), 0.0f, 255.0f));
}

class Fade final : public Tween {
public:
    Fade(float duration, std::uint8_t opacity) : Tween(duration), m_to(opacity) {}

    ActionPtr clone() const override { return makeRef<Fade>(*this); }
    ActionPtr reverse() const override
    {
        // Only the two extremes have a counterpart. The reverse of a fade to 0 ends fully opaque,
        // whatever opacity the node had at first; any opacity in between gives null.
        return m_to == 0 ? fadeIn(getSeconds()) : m_to == Opaque ? fadeOut(getSeconds()) : nullptr;
    }

private:
    void onStart(Node& target) override { m_from = target.getOpacity(); }
    void apply(Node& target, float progress) override { target.setOpacity(mixChannel(m_from, m_to, progress)); }

    std::uint8_t m_to;
    std::uint8_t m_from = Opaque;
};

class Tint final : public Tween {
public:
    Tint(float duration, Color3 color) : Tween(duration), m_to(color) {}

    ActionPtr clone() const override { return makeRef<Tint>(*this); }

private:
    void onStart(Node& target) override { m_from = target.getColor(); }
    void apply(Node& target, float progress) override
    {
        // The channels are mixed separately and each is clamped by itself, so an overshoot in one
        // does not touch the others.
        target.setColor({mixChannel(m_from.r, m_to.r, progress), mixChannel(m_from.g, m_to.g, progress),
                         mixChannel(m_from.b, m_to.b, progress)});
    }

    Color3 m_to;
    Color3 m_from;
};

/// Without a function it is a delay.
class FunctionTween final : public Tween {
public:
    FunctionTween(float duration, std::function<void(Node&, float)> function)
        : Tween(duration), m_function(std::move(function))
    {
    }

    ActionPtr clone() const override { return makeRef<FunctionTween>(*this); }
    // A delay is the same backwards. What a function does over time cannot be turned round here.
    ActionPtr reverse() const override { return m_function ? nullptr : clone(); }

private:
    void apply(Node& target, float progress) override
    {
        if (m_function)
            m_function(target, progress);
    }

    std::function<void(Node&, float)> m_function;
};

}  // namespace

ActionPtr moveTo(float duration, Vec2 position)
{
    // Height and jumps stay 0, so pointAt adds nothing to the straight line.
    return makeRef<Jump>(duration, Goal::To, position);
}

ActionPtr moveBy(float duration, Vec2 offset)
{
    return makeRef<Jump>(duration, Goal::By, offset);
}

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps)
{
    return makeRef<Jump>(duration, Goal::To, position, height, jumps);
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps)
{
    return makeRef<Jump>(duration, Goal::By, offset, height, jumps);
}

ActionPtr bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end)
{
    return makeRef<Bezier>(duration, firstControl, secondControl, end);
}

ActionPtr scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float x, float y)
{
    return makeRef<Scale>(duration, Goal::To, Vec2(x, y));
}

ActionPtr scaleBy(float duration, float factor)
{
    return scaleBy(duration, factor, factor);
}

ActionPtr scaleBy(float duration, float x, float y)
{
    return makeRef<Scale>(duration, Goal::By, Vec2(x, y));
}

ActionPtr rotateTo(float duration, float degrees)
{
    return rotateTo(duration, degrees, degrees);
}

ActionPtr rotateTo(float duration, float x, float y)
{
    return makeRef<Rotate>(duration, Goal::To, Vec2(x, y));
}

ActionPtr rotateBy(float duration, float degrees)
{
    return makeRef<Rotate>(duration, Goal::By, Vec2(degrees, degrees));
}

ActionPtr fadeTo(float duration, std::uint8_t opacity)
{
    return makeRef<Fade>(duration, opacity);
}

ActionPtr fadeIn(float duration)
{
    // Starts from the opacity the node has, so it shows nothing new on a node that is already
    // opaque.
    return fadeTo(duration, Opaque);
}

ActionPtr fadeOut(float duration)
{
    return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color3 color)
{
    return makeRef<Tint>(duration, color);
}

ActionPtr delay(float duration)
{
    // The empty braces become an empty function, which apply skips.
    return tween(duration, {});
}

ActionPtr tween(float duration, std::function<void(Node&, float)> apply)
{
    return makeRef<FunctionTween>(duration, std::move(apply));
}

}  // namespace tavro
