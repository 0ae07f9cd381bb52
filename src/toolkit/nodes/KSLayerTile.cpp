/*
 * Fills a layer with a grid of scaled sprites that share one batch and texture, and reports the
 * grid's area as the layer's content.
 */
#include "toolkit/nodes/KSLayerTile.h"

#include "engine/drawables/SpriteBatch.h"

namespace tavro {

RefPtr<KSLayerTile> KSLayerTile::create(const std::string& file, float scale, int columns, int rows)
{
    const auto batch = SpriteBatch::create(file);
    if (!batch)
        return nullptr;

    auto layer = makeRef<KSLayerTile>();
    layer->m_file = file;
    layer->m_tileSize = batch->getTexture()->getSize() * scale;
    layer->m_columns = columns;
    layer->m_rows = rows;
    layer->addChild(batch);

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Sprite& tile = batch->addSprite();
            // With a zero anchor the position is the tile's bottom left corner: at a scaled width
            // of 64, column 2 starts at x 128.
            tile.setAnchor({});
            tile.setScale(scale);
            tile.setPosition({layer->getOneTileWidth() * static_cast<float>(column),
                              layer->getOneTileHeight() * static_cast<float>(row)});
        }
    }
    return layer;
}

std::optional<Rect> KSLayerTile::initContentRectInWorldEdge() const
{
    // The batch is a plain engine node, not a toolkit child, so the union in getContentRectInWorld
    // would miss the tiles without this.
    return getNodeToWorld().apply(Rect(0, 0, getTileWidth(), getTileHeight()));
}

}  // namespace tavro
