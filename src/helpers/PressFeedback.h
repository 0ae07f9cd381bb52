#pragma once

#include "toolkit/nodes/KSBase.h"

namespace tavro {

/// How the game's buttons answer a finger: they shrink while it is down, and never move.
namespace PressFeedback {

void press(Node& button);
void lift(Node& button);

/// Gives a node all of that. `onPress` may be empty; `onLift` hears every end of a touch, and whether it was a click.
/// With `isAllowed`, the button refuses a finger unless that holds.
void install(KSBase& button, std::function<void()> onPress, std::function<void(bool clicked)> onLift,
             std::function<bool()> isAllowed = {});

}  // namespace PressFeedback

}  // namespace tavro
