#pragma once

#include "engine/scene/Node.h"
#include "services/GameNumber.h"

namespace tavro {

/// Registers a screen under its game number. Each screen's source file holds one static object of this class; the
/// loading screen knows screens in no other way. The first registration of a number wins.
class PLoader final {
public:
    using CreateScene = RefPtr<Node> (*)(void* data);
    /// Queues the screen's resources on the preloader, and returns at once. It may be null.
    using LoadResources = void (*)();

    PLoader(GameNumber game, CreateScene createScene, LoadResources loadResources);
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    /// Null for a number that no screen has registered.
    static const PLoader* getLoader(GameNumber game);

    GameNumber getGameNumber() const { return m_game; }
    CreateScene getCreateSceneSelector() const { return m_createScene; }
    LoadResources getAsyncLoadSceneSelector() const { return m_loadResources; }

private:
    GameNumber m_game;
    CreateScene m_createScene;
    LoadResources m_loadResources;
};

}  // namespace tavro
