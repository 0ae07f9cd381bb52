#pragma once

#include "toolkit/nodes/KSBase.h"

namespace tavro {

/// How the game's buttons answer a finger: they shrink while it is down, and never move.
namespace PressFeedback {

void press(Node& button);
void lift(Node& button);

/// Gives a node all of that. `onPress` may be empty; `onLift` hears every end of a touch, and whether it was a click.
void install(KSBase& button, std::function<void()> onPress, std::function<void(bool clicked)> onLift);

}  // namespace PressFeedback

}  // namespace tavro
