/*
 * Keeps the frames of sprite sheets by name. addSheet loads the one texture that a sheet uses and
 * hands each rectangle to add, so the frames of a sheet share that texture. A name that comes
 * again replaces the earlier frame.
 */
#include "engine/drawables/SpriteFrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"
#include "engine/render/TextureCache.h"

namespace tavro {

SpriteFrameCache& SpriteFrameCache::instance()
{
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(const std::string& file, const std::string& picture)
{
    const auto sheet = readPropertyList(file);
    if (!sheet)
        return false;
    if (picture.empty() && !(*sheet)["texture"].isText()) {
        Files::instance().tellRefused(file, "The sprite sheet %s names no texture", file.c_str());
        return false;
    }
    const auto texture =
        TextureCache::instance().load(!picture.empty() ? picture : folderOf(file) + (*sheet)["texture"].asText());
    if (!texture)
        return false;

    for (const Value& frame : (*sheet)["frames"]) {
        const Rect rect{frame["x"].asInt(), frame["y"].asInt(), frame["width"].asInt(), frame["height"].asInt()};
        add(frame.key(), {texture, rect});
    }
    return true;
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame frame)
{
    // A frame without a texture is not stored, since removeUnused dereferences the texture of each
    // entry.
    if (frame.texture)
        m_frames[name] = std::move(frame);
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

void SpriteFrameCache::removeUnused()
{
    // Counts the references to each texture beyond those of its frames and the texture cache. A
    // cached texture with 3 frames and 4 references gives 4 - 1 - 3 = 0, so its frames go; with 5
    // it gives 1 and they stay.
    std::map<const Texture*, int> outsideHolders;
    for (const auto& [name, frame] : m_frames) {
        const int inTextureCache = TextureCache::instance().contains(frame.texture->getName()) ? 1 : 0;
        --outsideHolders.try_emplace(frame.texture.get(), frame.texture->getReferenceCount() - inTextureCache)
              .first->second;
    }
    std::erase_if(m_frames, [&](const auto& entry) { return outsideHolders[entry.second.texture.get()] <= 0; });
}

}  // namespace tavro
