/*
 * Checks that a tile map built from a JSON file draws the right tile in the right cell, and that
 * bad files give null. The files are written first, then the map is created from them and compared
 * by pixels or by the count of logged problems.
 */
#include "engine/drawables/TileMap.h"
#include "support/EngineTest.h"

namespace tavro {
namespace {

using TileMapTest = EngineTest;

TEST_F(TileMapTest, DrawsItsCellsFromTheTopLeft)
{
    constexpr Color4 Red{255, 0, 0, 255};
    constexpr Color4 Blue{0, 0, 255, 255};
    Image tiles(16, 8, Red);
    // Paints the right half blue, so tile 1 is red and tile 2 is blue.
    for (int i = 0; i < 64; ++i)
        tiles.at(8 + i % 8, i / 8) = Blue;
    writePicture("maps/tiles.png", tiles);
    const Color4 empty = pixelAt({4, 4});

    // Cells run from the top left: 2 is blue, 0 is empty, 3 has no tile in the picture, 1 is red,
    // and the fifth number has no cell. Two sprites remain.
    const auto map = TileMap::create(writeFile("maps/map.json", R"({"picture": "tiles.png", "tileWidth": 8,
        "tileHeight": 8, "columns": 2, "rows": 2, "layers": [{"name": "ground", "tiles": [2, 0, 3, 1, 1]}]})"));
    ASSERT_TRUE(map);
    addToScene(map);

    EXPECT_EQ(map->getContentSize(), Size(16, 16));
    EXPECT_EQ(map->getChildByName("ground")->getChildCount(), 2);
    EXPECT_TRUE(isNear(pixelAt({4, 12}), Blue));
    EXPECT_TRUE(isNear(pixelAt({12, 4}), Red));
    EXPECT_TRUE(isNear(pixelAt({4, 4}), empty));
}

TEST_F(TileMapTest, ABadFileGivesNullAndOneLogLine)
{
    // Broken JSON, a missing tile size and a missing picture.
    for (const char* text : {"[", R"({"picture": "a.png", "columns": 1, "rows": 1})",
                             R"({"picture": "gone.png", "columns": 1, "rows": 1, "tileWidth": 1, "tileHeight": 1})"}) {
        problems.clear();
        EXPECT_FALSE(TileMap::create(writeFile("map.json", text))) << text;
        EXPECT_EQ(problems.size(), 1u) << text;
    }
}

}  // namespace
}  // namespace tavro
