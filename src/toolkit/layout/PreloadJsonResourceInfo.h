#pragma once

#include "engine/render/TextureCache.h"

#include <map>
#include <set>
#include <string>

namespace tavro {

class Value;

/// What a layout or a skeleton needs, found by reading its files without building anything. Safe on any thread. A file
/// that cannot be read adds nothing.
class PreloadJsonResourceInfo final {
public:
    /// Takes a layout of either generation.
    void parseJson(const std::string& file);
    void parseSkeletonJson(const std::string& jsonFile, const std::string& atlasFile);
    /// Adds each page whose name follows a blank line.
    void parseAtlasFile(const std::string& atlasFile);
    /// Only when the file exists: a layout may name a sprite frame in its place.
    void addImage(const std::string& path);
    /// Has the workers decode every image into the texture cache, where a plain load finds it later. Main thread only.
    void decodeImagesInBackground(TextureCache::Mipmaps mipmaps = TextureCache::Mipmaps::Later) const;
    /// The same for the pages of one atlas.
    static void decodePagesInBackground(const std::string& atlasFile,
                                        TextureCache::Mipmaps mipmaps = TextureCache::Mipmaps::Later);

    std::set<std::string> images;
    /// The atlas of each skeleton file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> nestedLayouts;

private:
    void parseJsonPreloadRoot1x(const Value& root, const std::string& file);
    void parseJsonPreloadNode1x(const Value& widget, const std::string& file, bool skipImages);
    void parseJsonPreloadRoot2x(const Value& root);
    void parseJsonPreloadNode2x(const Value& node);
    void parseJsonPreloadNodeAnimations(const Value& timelines);
    void addFontPage(std::string fontFile);
};

}  // namespace tavro
