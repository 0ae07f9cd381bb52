#include "app/Game.h"

#include "engine/core/Log.h"

namespace tavro {

std::unique_ptr<Application> createGame()
{
    return nullptr;
}

int getRunningGameNumber()
{
    return 0;
}

void openGame(int gameNumber, int /*pet*/)
{
    logError("There is no game %d", gameNumber);
}

}  // namespace tavro
