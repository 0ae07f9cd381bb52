/*
 * Gives the host its entry points: it builds the application, reads the number off the running
 * scene, and hands a change of screen to the loading screen.
 */
#include "app/Game.h"

#include "app/GameApp.h"
#include "app/Loading.h"
#include "app/scenes/PBase.h"
#include "data/GameUtil.h"
#include "engine/scene/Director.h"

namespace tavro {

std::unique_ptr<Application> createGame()
{
    return std::make_unique<GameApp>();
}

int getRunningGameNumber()
{
    const Scene* scene = Director::instance().getRunningScene();
    // The screen itself is the scene's first child, as Loading adds it; one that is no PBase gives
    // 0.
    const auto* screen =
        scene && scene->getChildCount() > 0 ? dynamic_cast<PBase*>(scene->getChildren().front().get()) : nullptr;
    return screen ? toNumber(screen->getGameNumber()) : 0;
}

void openGame(int gameNumber, int pet)
{
    // Set first, because the loading screen reads the pet while it is being built.
    GameUtil::getInstance()->setGamePersonTag(pet);
    Loading::gotoScene(static_cast<GameNumber>(gameNumber));
}

}  // namespace tavro
