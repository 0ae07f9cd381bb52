#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>

namespace tavro {

/// A rectangle of a texture, counted from its top left corner.
struct SpriteFrame {
    RefPtr<Texture> texture;
    Rect rect;

    static SpriteFrame whole(const RefPtr<Texture>& picture)
    {
        return {picture, {{}, picture ? picture->getSize() : Size()}};
    }
};

/// The named frames of the sprite sheets that have been loaded.
class SpriteFrameCache final {
public:
    static SpriteFrameCache& instance();

    /// Adds the frames of a sheet, as docs/formats.md describes it. False when it cannot be read. A `picture`
    /// takes the place of the one that the sheet names.
    bool addSheet(const std::string& file, const std::string& picture = {});
    void add(const std::string& name, SpriteFrame frame);
    /// Null when there is no such frame. The pointer is good until the cache changes.
    const SpriteFrame* find(const std::string& name) const;

    /// Drops the frames of textures that nothing shows.
    void removeUnused();

private:
    std::map<std::string, SpriteFrame> m_frames;
};

}  // namespace tavro
