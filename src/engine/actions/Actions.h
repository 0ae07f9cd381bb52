#pragma once

// The vocabulary of actions. Durations are seconds and angles are degrees, clockwise:
//
//     node->runAction(sequence(delay(1), easeBackOut(scaleTo(0.3f, 1)), call([this] { showHint(); })));

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"

#include <functional>
#include <vector>

namespace tavro {

// Moves add to whatever else changes the position meanwhile.

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Along the cubic curve from where the node stands; all three points are in its parent's space.
ActionPtr bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float x, float y);
/// Multiplies the scale.
ActionPtr scaleBy(float duration, float factor);
ActionPtr scaleBy(float duration, float x, float y);

/// Goes the short way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateTo(float duration, float x, float y);
ActionPtr rotateBy(float duration, float degrees);

// Fades start from the present opacity.

ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color3 color);

ActionPtr delay(float duration);
/// Calls `apply` every frame with a progress from 0 to exactly 1.
ActionPtr tween(float duration, std::function<void(Node&, float)> apply);

// Instant actions

ActionPtr place(Vec2 position);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
/// An empty function does nothing.
ActionPtr call(std::function<void()> function);
ActionPtr callWithNode(std::function<void(Node&)> function);

// Actions made of others. Null parts are left out.

/// One after the other; the last may be endless. Instant actions that stand side by side all happen, even when one of
/// them stops the sequence or removes its node.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// All at once, until the longest has ended.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
/// Applies `action` to another node, which it keeps alive and which need not be in the scene.
ActionPtr targeted(RefPtr<Node> node, ActionPtr action);

template <class... More>
ActionPtr sequence(ActionPtr first, More&&... more)
{
    return sequence(std::vector<ActionPtr>{std::move(first), ActionPtr(std::forward<More>(more))...});
}

template <class... More>
ActionPtr spawn(ActionPtr first, More&&... more)
{
    return spawn(std::vector<ActionPtr>{std::move(first), ActionPtr(std::forward<More>(more))...});
}

/// Calls `function` after a delay.
ActionPtr after(float duration, std::function<void()> function);

// Eases

ActionPtr ease(Ease curve, ActionPtr action, float elasticPeriod = DefaultElasticPeriod);
/// Progress is time to the power of `rate`; 1 is linear.
ActionPtr easeIn(ActionPtr action, float rate);
/// Progress is time to the power of 1 / `rate`.
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeInOut(ActionPtr action, float rate);

ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr easeSineInOut(ActionPtr action);
ActionPtr easeBackIn(ActionPtr action);
ActionPtr easeBackOut(ActionPtr action);
ActionPtr easeBounceOut(ActionPtr action);

}  // namespace tavro
