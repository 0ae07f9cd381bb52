#pragma once

// All that the programs which host the game know of it.

#include "engine/scene/Application.h"

#include <memory>

namespace tavro {

std::unique_ptr<Application> createGame();

/// The game number of the running scene, or 0 on the splash, the movie and the loading screen.
int getRunningGameNumber();

/// Makes the pet current and starts the change to a screen, by way of the loading screen.
void openGame(int gameNumber, int pet);

}  // namespace tavro
