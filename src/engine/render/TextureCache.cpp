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

    const auto image = Image::load(file, alpha);
    return image ? store(Files::instance().fullPath(file), *image, file) : nullptr;
}

void TextureCache::loadInBackground(const std::string& file, Callback callback)
{
    const auto cached = find(file);
    const std::string path = cached ? "" : Files::instance().require(file);
    if (path.empty()) {
        callback(cached);
        return;
    }

    auto& callbacks = m_waiting[path];
    callbacks.push_back(std::move(callback));
    if (callbacks.size() > 1)
        return;

    const auto image = std::make_shared<std::optional<Image>>();
    BackgroundWork::instance().run([image, path] { *image = Image::load(path); },
                                   [this, image, path, file] { finishLoad(path, file, *image); });
}

void TextureCache::finishLoad(const std::string& path, const std::string& file, const std::optional<Image>& image)
{
    // A plain load may have overtaken the worker.
    RefPtr<Texture> texture = find(path);
    if (!texture && image)
        texture = store(path, *image, file);

    const auto waiting = m_waiting.extract(path);
    for (const Callback& callback : waiting.mapped())
        callback(texture);
}

RefPtr<Texture> TextureCache::add(const std::string& key, const Image& image)
{
    return store(key, image, key);
}

RefPtr<Texture> TextureCache::store(const std::string& key, const Image& image, const std::string& name)
{
    auto texture = Texture::create(image, name);
    const std::lock_guard lock(m_mutex);
    if (texture)
        m_textures[key] = texture;
    return texture;
}

RefPtr<Texture> TextureCache::find(const std::string& fileOrKey) const
{
    const std::string path = Files::instance().fullPath(fileOrKey);
    const std::lock_guard lock(m_mutex);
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
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace tavro
