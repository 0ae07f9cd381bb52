#pragma once

#include "data/config/ConfigDataTemplate.h"

#include <array>

namespace tavro {

/// What the pieces "D001" to "D020" of the map's building show at each of their levels: a picture, a skeleton without
/// its extension, or "null".
struct MainBuildFile {
    std::string key;
    std::array<std::string, 3> levels;

    static void InitData();
};

/// Where that stands inside the piece's node, as "x,y".
struct MainBuildPos {
    std::string key;
    std::array<std::string, 3> levels;

    static void InitData();
};

/// The building at each sum of the five houses' levels, "L000" to "L015".
struct MainBuildLvUp {
    std::string key;
    /// The level of each piece, joined by ':'.
    std::string levels;
    /// The pieces that change on reaching this row.
    std::string changed;
    int index = 0;

    static void InitData();
};

}  // namespace tavro
