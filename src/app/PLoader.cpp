/*
 * Keeps the table from game number to screen, which the loaders fill themselves as they are
 * constructed.
 */
#include "app/PLoader.h"

#include "engine/core/Immortal.h"

#include <map>

namespace tavro {

namespace {
using Registry = std::map<GameNumber, const PLoader*>;
}  // namespace

PLoader::PLoader(GameNumber game, CreateScene createScene, LoadResources loadResources)
    : m_game(game), m_createScene(createScene), m_loadResources(loadResources)
{
    // The table holds bare pointers, so a loader must live as long as lookups are made.
    immortal<Registry>().try_emplace(game, this);
}

const PLoader* PLoader::getLoader(GameNumber game)
{
    const auto found = immortal<Registry>().find(game);
    return found == immortal<Registry>().end() ? nullptr : found->second;
}

}  // namespace tavro
