/*
 * Builds a node tree from a JSON tile map: create checks the sizes and loads the picture, then
 * makeLayer turns each layer into a sprite batch with one sprite for each filled cell. The same
 * Grid arithmetic serves the map and the picture, which is cut into tiles of the map's tile size.
 */
#include "engine/drawables/TileMap.h"

#include "engine/drawables/SpriteBatch.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"
#include "engine/render/TextureCache.h"

namespace tavro {

namespace {

struct Grid {
    int columns = 0;
    int rows = 0;
    Size tile;

    /// The cell's corner, counted row by row from the top left.
    Vec2 cornerOf(int cell) const
    {
        const int column = cell % columns;
        const int row = cell / columns;
        return {static_cast<float>(column) * tile.width, static_cast<float>(row) * tile.height};
    }
    // The columns are tested before the division, as a picture narrower than a tile gives 0 of
    // them.
    bool has(int cell) const { return cell >= 0 && columns > 0 && cell / columns < rows; }
    Size getSize() const { return {static_cast<float>(columns) * tile.width, static_cast<float>(rows) * tile.height}; }
};

RefPtr<Node> makeLayer(const Value& json, const Grid& map, const RefPtr<Texture>& picture)
{
    const Size size = picture->getSize();
    // The casts drop a partial tile at the edge: a picture 100 wide with tiles of 32 has 3
    // columns.
    const Grid tileSet{static_cast<int>(size.width / map.tile.width), static_cast<int>(size.height / map.tile.height),
                       map.tile};
    auto layer = makeRef<SpriteBatch>(picture);
    layer->setName(json["name"].asText());
    layer->setCascadingColor(true);
    layer->setCascadingOpacity(true);

    const Value& tiles = json["tiles"];
    for (int cell = 0; map.has(cell) && std::cmp_less(cell, tiles.size()); ++cell) {
        const int number = tiles.at(static_cast<std::size_t>(cell)).asInt();
        // Numbers count from 1, so 0 leaves the cell empty.
        if (number < 1 || !tileSet.has(number - 1))
            continue;

        const Vec2 corner = map.cornerOf(cell);
        Sprite& tile = layer->addSprite();
        tile.setTextureRect({tileSet.cornerOf(number - 1), map.tile});
        // Cells count down from the top, positions up from the bottom. With 3 rows of 32, a cell
        // in row 1 gets 96 - 32 = 64, the height of its top edge, hence the anchor at the top
        // left.
        tile.setAnchor({0, 1});
        tile.setPosition({corner.x, map.getSize().height - corner.y});
    }
    return layer;
}

}  // namespace

RefPtr<TileMap> TileMap::create(const std::string& file)
{
    const auto root = readJson(file);
    if (!root)
        return nullptr;

    const Value& json = *root;
    const Grid grid{
        json["columns"].asInt(), json["rows"].asInt(), {json["tileWidth"].asInt(), json["tileHeight"].asInt()}};
    // Must come before makeLayer, which divides by the tile size.
    if (grid.columns < 1 || grid.rows < 1 || grid.tile.isEmpty() || !json["picture"].isText()) {
        Files::instance().tellRefused(file, "The tile map %s lacks its sizes or its picture", file.c_str());
        return nullptr;
    }
    const auto picture = TextureCache::instance().load(folderOf(file) + json["picture"].asText());
    if (!picture)
        return nullptr;

    auto map = makeRef<TileMap>();
    map->m_file = file;
    map->setContentSize(grid.getSize());
    for (const Value& layer : json["layers"])
        map->addChild(makeLayer(layer, grid, picture));
    return map;
}

void TileMap::describe(NodeDescription& description) const
{
    Node::describe(description);
    description.file = m_file;
}

}  // namespace tavro
