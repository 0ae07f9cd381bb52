#pragma once

#include "toolkit/nodes/KSLayer.h"

namespace tavro {

/// A grid of copies of one picture, edge to edge from the bottom left. Its content is the tiled area.
class KSLayerTile final : public KSLayer {
public:
    /// Null when the file cannot be loaded.
    static RefPtr<KSLayerTile> create(const std::string& file, float scale, int columns, int rows);

    const std::string& getTileSpriteFileName() const { return m_file; }
    float getOneTileWidth() const { return m_tileSize.width; }
    float getOneTileHeight() const { return m_tileSize.height; }
    float getTileWidth() const { return m_tileSize.width * static_cast<float>(m_columns); }
    float getTileHeight() const { return m_tileSize.height * static_cast<float>(m_rows); }

private:
    std::optional<Rect> initContentRectInWorldEdge() const override;

    std::string m_file;
    Size m_tileSize;
    int m_columns = 0;
    int m_rows = 0;
};

}  // namespace tavro
