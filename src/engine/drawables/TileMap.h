#pragma once

#include "engine/scene/Node.h"

namespace tavro {

/// A grid of tiles from one picture, as docs/formats.md describes it. Each layer of the map is a child of that name.
class TileMap final : public Node {
public:
    /// Null when the file or its picture cannot be loaded.
    static RefPtr<TileMap> create(const std::string& file);

    void describe(NodeDescription& description) const override;

private:
    std::string m_file;
};

}  // namespace tavro
