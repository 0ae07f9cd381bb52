#pragma once

#include "engine/files/Files.h"
#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tavro {

/// Shares the textures of picture files, by their full path, and those that are added under keys of their own. A file
/// that was refused is not decoded again, nor told again, until it changes.
class TextureCache final {
public:
    /// Receives null when the picture cannot be loaded.
    using Callback = std::function<void(const RefPtr<Texture>&)>;
    /// Whether a worker also makes the smaller copies of a picture (Texture::makeMipmaps), or nobody does yet.
    enum class Mipmaps { Later, Made };

    static TextureCache& instance();

    /// The cached texture, or the file loaded now; null when that fails. `alpha` matters only for a fresh load.
    RefPtr<Texture> load(const std::string& file, Alpha alpha = Alpha::Premultiplied);
    /// Decodes the file on a worker. The callback runs exactly once on the main thread, inside this call when the
    /// picture is cached or missing. Without one, a later load finds the picture cached. A picture that is cached or
    /// on its way already comes as it is.
    void loadInBackground(const std::string& file, Callback callback = {}, Mipmaps mipmaps = Mipmaps::Later);
    /// Replaces whatever had this key.
    RefPtr<Texture> add(const std::string& key, const Image& image);

    /// Neither loads anything, and both are safe on workers.
    RefPtr<Texture> find(const std::string& fileOrKey) const;
    bool contains(const std::string& fileOrKey) const;

    /// Those who show a removed texture keep it; the next load reads the file again.
    void remove(const std::string& fileOrKey);
    void remove(const Texture* texture);
    /// Drops every texture that only the cache holds.
    void removeUnused();

private:
    struct Decoded {
        /// Taken before the file is read, so that a file changed meanwhile is read again.
        std::optional<FileStamp> stamp;
        std::optional<Image> image;
        Image::Coverage coverage;
        std::vector<Image> mipmaps;
    };

    RefPtr<Texture> store(const std::string& key, const Image& image, const std::string& name,
                          const Image::Coverage& coverage, std::span<const Image> mipmaps = {});
    void finishLoad(const std::string& path, const std::string& file, const Decoded& decoded);
    /// Whether the file at the path was refused as it is now.
    bool wasRefused(const std::string& path) const;
    void noteRefused(const std::string& path, const std::optional<FileStamp>& stamp);

    mutable std::mutex m_mutex;
    std::map<std::string, RefPtr<Texture>> m_textures;
    std::map<std::string, std::vector<Callback>> m_waiting;
    std::map<std::string, FileStamp> m_refused;
};

}  // namespace tavro
