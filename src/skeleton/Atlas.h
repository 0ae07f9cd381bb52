#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavro {

/// A named part of an atlas page.
struct AtlasRegion {
    std::string name;
    std::size_t page = 0;
    /// In pixels, from the page's top left corner.
    Rect rect;
    /// The size of the picture that was cropped to `rect`; a negative side mirrors it.
    Size original;
    /// From that picture's bottom left corner to the rectangle's.
    Vec2 offset;
};

/// The pictures of a skeleton, as regions of pages. Any thread may read one, but only the main thread gives it its
/// textures. Whatever fails logs one line that names the file. An atlas is refused unless each of its lines is what
/// it may be in its place, it has a page, and each page has regions that lie inside it.
class Atlas final : public Ref {
public:
    /// Use read or parse.
    explicit Atlas(std::string file) : m_file(std::move(file)) {}

    /// Both give an atlas without textures, or null.
    static RefPtr<Atlas> read(const std::string& file);
    static RefPtr<Atlas> parse(std::string_view text, const std::string& folder, const std::string& nameForLog);
    /// Reads the file and loads its textures.
    static RefPtr<Atlas> create(const std::string& file);

    /// Takes each page from the slot textures, or else through the texture cache. False when one cannot be had.
    bool loadTextures();
    /// Whether loadTextures would have no file to read.
    bool arePagesCached() const;

    const AtlasRegion* findRegion(std::string_view name) const;
    /// Null until the textures are loaded.
    Texture* getTexture(const AtlasRegion& region) const { return m_pages[region.page].texture; }

    /// The name it was read by.
    const std::string& getFile() const { return m_file; }

private:
    struct Page {
        std::string file;
        /// As the atlas says, or empty.
        Size size;
        RefPtr<Texture> texture;
    };

    /// Both answer what is amiss, or nothing.
    std::string readLines(std::string_view text, const std::string& folder);
    std::string findIncomplete() const;

    std::string m_file;

    std::vector<Page> m_pages;
    std::vector<AtlasRegion> m_regions;
};

/// Cuts the first line off `text` and answers it, without its line feed or the carriage return before that.
std::string_view takeLine(std::string_view& text);

}  // namespace tavro
