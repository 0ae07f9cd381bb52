#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>

namespace tavro {

// The order of each list is that of the numbers which stand for them.
enum class TRAniTypeChange { Squash, Bounce };
enum class TRAniTypeIdle { Breathe, Wobble };
enum class TRAniTypeShow { PopIn, FadeIn, ShrinkIntoPlace };
enum class TRAniTypeHide { ShrinkAway, FadeOut, GrowAndFade };
enum class TRAniTypeTip { Pulse, FadeBlink, TextureBlink, Dim, Shake, Swing };
enum class TRAniTypeMove { Quick, Slow, Linear, Medium, Drop, Overshoot, WindUp };
enum class TRAniTypeScore { Rising };

/// Ready-made animations around a toolkit node's saved scale and rotation; plain nodes can only be moved. A new one
/// replaces the running one of its family. `pace` stretches the usual durations, and the answer is how long it takes.
class InteractiveAnimation final {
public:
    using Callback = std::function<void()>;

    static float change(Node* node, TRAniTypeChange type, float wait, float pace, Callback onEnd);
    static float changeDefault(Node* node, TRAniTypeChange type) { return changeWithFunc(node, type, {}); }
    static float changeWithFunc(Node* node, TRAniTypeChange type, Callback onEnd)
    {
        return change(node, type, 0, 1, std::move(onEnd));
    }

    static void idle(Node* node, TRAniTypeIdle type, float wait, float pace, Callback onLap);
    static void idleDefault(Node* node, TRAniTypeIdle type) { idleWithFunc(node, type, {}); }
    static void idleWithFunc(Node* node, TRAniTypeIdle type, Callback onLap)
    {
        idle(node, type, 0, 1, std::move(onLap));
    }
    static void stopIdle(Node* node);

    static float show(Node* node, TRAniTypeShow type, float wait, float pace, float fadeSeconds, Callback onStart,
                      Callback onEnd);
    static float showDelay(Node* node, TRAniTypeShow type, float wait)
    {
        return show(node, type, wait, 1, FadeSeconds, {}, {});
    }
    static float showWithFunc(Node* node, TRAniTypeShow type, Callback onStart, Callback onEnd)
    {
        return show(node, type, 0, 1, FadeSeconds, std::move(onStart), std::move(onEnd));
    }
    static float showWithStartFunc(Node* node, TRAniTypeShow type, Callback onStart)
    {
        return showWithFunc(node, type, std::move(onStart), {});
    }
    static float showWithEndFunc(Node* node, TRAniTypeShow type, Callback onEnd)
    {
        return showWithFunc(node, type, {}, std::move(onEnd));
    }

    /// Without a target, a node shrinks away where it stands. All short forms but the first remove the node.
    static float hide(Node* node, TRAniTypeHide type, float wait, float pace, std::optional<Vec2> target, bool removes,
                      Callback onStart, Callback onEnd);
    static float hideNotCleanUp(Node* node, TRAniTypeHide type) { return hide(node, type, 0, 1, {}, false, {}, {}); }
    static float hideDelay(Node* node, TRAniTypeHide type, float wait)
    {
        return hide(node, type, wait, 1, {}, true, {}, {});
    }
    static float hideWithFunc(Node* node, TRAniTypeHide type, Callback onStart, Callback onEnd)
    {
        return hide(node, type, 0, 1, {}, true, std::move(onStart), std::move(onEnd));
    }
    static float hideWithStartFunc(Node* node, TRAniTypeHide type, Callback onStart)
    {
        return hideWithFunc(node, type, std::move(onStart), {});
    }
    static float hideWithEndFunc(Node* node, TRAniTypeHide type, Callback onEnd)
    {
        return hideWithFunc(node, type, {}, std::move(onEnd));
    }

    /// 0 times means the type's usual number.
    static void tip(Node* node, TRAniTypeTip type, float wait, int times, bool repeats, float interval, float pace,
                    Callback onStart);
    static void tipDelay(Node* node, TRAniTypeTip type, float wait)
    {
        tip(node, type, wait, 0, false, TipInterval, 1, {});
    }
    static void tipRepeat(Node* node, TRAniTypeTip type) { tip(node, type, 0, 0, true, TipInterval, 1, {}); }
    static void tipWithFunc(Node* node, TRAniTypeTip type, Callback onStart)
    {
        tip(node, type, 0, 0, false, TipInterval, 1, std::move(onStart));
    }
    static void stopTip(Node* node);

    /// A duration of 0 means the type's usual one.
    static float move(Node* node, TRAniTypeMove type, Vec2 target, float wait, float duration, Vec2 offset, float pace,
                      Callback onStart, Callback onEnd);
    static float moveWithFunc(Node* node, TRAniTypeMove type, Vec2 target, Callback onStart, Callback onEnd)
    {
        return move(node, type, target, 0, 0, {}, 1, std::move(onStart), std::move(onEnd));
    }
    static float moveWithStartFunc(Node* node, TRAniTypeMove type, Vec2 target, Callback onStart)
    {
        return moveWithFunc(node, type, target, std::move(onStart), {});
    }
    static float moveWithEndFunc(Node* node, TRAniTypeMove type, Vec2 target, Callback onEnd)
    {
        return moveWithFunc(node, type, target, {}, std::move(onEnd));
    }

    /// Lets `count` labels rise from a point, and calls back as each appears.
    static void score(Node* parent, Vec2 position, TRAniTypeScore type, const std::string& font,
                      const std::string& text, int count, const Callback& onEach);
    static void scoreWithFunc(Node* parent, const Callback& onEach)
    {
        score(parent, {}, TRAniTypeScore::Rising, "fonts/num.fnt", "+1", 1, onEach);
    }
    static void scoreDefault(Node* parent) { scoreWithFunc(parent, {}); }

private:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float TipInterval = 5;
};

}  // namespace tavro
