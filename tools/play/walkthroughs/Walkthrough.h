#pragma once

#include "play/ScriptedPlayer.h"

namespace tavro {

/// Hears the name of each moment of a walkthrough that is worth a picture.
using StepObserver = std::function<void(const std::string&)>;

/// The button that ends a step of a step game.
inline Query nextButton()
{
    return withFile("common/next.png") && touchable();
}

}  // namespace tavro
