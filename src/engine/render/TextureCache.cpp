/*
 * Keeps one texture for each full path or key, so that later requests share it. A request looks
 * there first, then among the refused files, and only then decodes, either at once or on a worker;
 * both ways end in store. The mutex guards the textures and the refusals, because lookups may come
 * from workers, and it is not held while a picture is decoded or uploaded. The waiting callbacks
 * are handled without it, on the main thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"

namespace tavro {

TextureCache& TextureCache::instance()
{
    return immortal<TextureCache>();
}

RefPtr<Texture> TextureCache::load(const std::string& file, Alpha alpha)
{
    if (auto cached = find(file))
        return cached;

    const std::string path = Files::instance().fullPath(file);
    if (wasRefused(path))
        return nullptr;
    const auto stamp = Files::stampOf(path);
    const auto image = Image::load(file, alpha);
    if (!image) {
        noteRefused(path, stamp);
        return nullptr;
    }
    return store(path, *image, file, image->getCoverage());
}

void TextureCache::loadInBackground(const std::string& file, Callback callback, Mipmaps mipmaps)
{
    const auto cached = find(file);
    const std::string path = cached ? "" : Files::instance().require(file);
    // The path is also empty for a cached picture, so one branch answers both cases: the callback
    // gets the texture, or null for a missing or refused file.
    if (path.empty() || wasRefused(path)) {
        if (callback)
            callback(cached);
        return;
    }

    auto& callbacks = m_waiting[path];
    // Even an empty callback is queued, because the list's length shows whether a worker is on its
    // way: a second request makes it 2 and just waits.
    callbacks.push_back(std::move(callback));
    if (callbacks.size() > 1)
        return;

    const auto decoded = std::make_shared<Decoded>();
    // Asked here because the query needs the GL context, which the worker lacks.
    const bool withMipmaps = mipmaps == Mipmaps::Made && Texture::canMakeMipmaps();
    BackgroundWork::instance().run(
        [decoded, path, withMipmaps] {
            decoded->stamp = Files::stampOf(path);
            decoded->image = Image::load(path);
            if (!decoded->image)
                return;
            decoded->coverage = decoded->image->getCoverage();
            if (withMipmaps)
                decoded->mipmaps = decoded->image->makeMipmaps();
        },
        [this, decoded, path, file] { finishLoad(path, file, *decoded); });
}

void TextureCache::finishLoad(const std::string& path, const std::string& file, const Decoded& decoded)
{
    // A plain load may have overtaken the worker.
    RefPtr<Texture> texture = find(path);
    if (!texture && decoded.image)
        texture = store(path, *decoded.image, file, decoded.coverage, decoded.mipmaps);
    else if (!texture)
        noteRefused(path, decoded.stamp);

    // The entry is taken out before the callbacks run, so one that requests the same file again
    // starts a new list and does not alter the one being walked.
    const auto waiting = m_waiting.extract(path);
    for (const Callback& callback : waiting.mapped()) {
        if (callback)
            callback(texture);
    }
}

RefPtr<Texture> TextureCache::add(const std::string& key, const Image& image)
{
    return store(key, image, key, image.getCoverage());
}

RefPtr<Texture> TextureCache::store(const std::string& key, const Image& image, const std::string& name,
                                    const Image::Coverage& coverage, std::span<const Image> mipmaps)
{
    auto texture = Texture::create(image, name, coverage, mipmaps);
    const std::lock_guard lock(m_mutex);
    if (texture) {
        m_textures[key] = texture;
        m_refused.erase(key);
    }
    return texture;
}

bool TextureCache::wasRefused(const std::string& path) const
{
    std::optional<FileStamp> refused;
    {
        // The stamp is copied out so that the file is looked up without the lock. A file that has
        // since vanished has no stamp, matches nothing and is tried again.
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_refused.find(path); found != m_refused.end())
            refused = found->second;
    }
    return refused && refused == Files::stampOf(path);
}

void TextureCache::noteRefused(const std::string& path, const std::optional<FileStamp>& stamp)
{
    // A missing file has nothing to compare with; it is looked for again.
    if (!stamp)
        return;
    const std::lock_guard lock(m_mutex);
    m_refused[path] = *stamp;
}

RefPtr<Texture> TextureCache::find(const std::string& fileOrKey) const
{
    const std::string path = Files::instance().fullPath(fileOrKey);
    const std::lock_guard lock(m_mutex);
    // A name that leads to no file is taken as a key of its own.
    const auto found = m_textures.find(path.empty() ? fileOrKey : path);
    return found == m_textures.end() ? nullptr : found->second;
}

bool TextureCache::contains(const std::string& fileOrKey) const
{
    const std::string path = Files::instance().fullPath(fileOrKey);
    const std::lock_guard lock(m_mutex);
    return m_textures.contains(path.empty() ? fileOrKey : path);
}

void TextureCache::remove(const std::string& fileOrKey)
{
    // This reference outlasts the lock taken in the call below, so if it is the last one, the
    // texture's GL cleanup runs after the mutex is free.
    const auto texture = find(fileOrKey);
    remove(texture);
}

void TextureCache::remove(const Texture* texture)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused()
{
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the map's own reference. Since find copies its reference under the same
    // mutex, it cannot hand out a texture between this test and the removal.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace tavro
