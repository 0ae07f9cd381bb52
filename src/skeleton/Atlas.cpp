#include "skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "skeleton/SlotTextures.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavro {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool readPixels(std::string_view text, float& pixels)
{
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, pixels);
    return error == std::errc() && stop == end && std::abs(pixels) <= Image::MaxSide;
}

bool readPair(std::string_view text, float& first, float& second)
{
    const std::size_t comma = text.find(',');
    return comma != text.npos && readPixels(trim(text.substr(0, comma)), first) &&
           readPixels(trim(text.substr(comma + 1)), second);
}

bool readProperty(std::string_view line, AtlasRegion& region)
{
    const std::size_t colon = line.find(':');
    if (colon == line.npos)
        return false;

    const std::string_view key = trim(line.substr(0, colon));
    const std::string_view value = trim(line.substr(colon + 1));
    if (key == "xy")
        return readPair(value, region.rect.x, region.rect.y);
    if (key == "size")
        return readPair(value, region.rect.width, region.rect.height);
    if (key == "orig")
        return readPair(value, region.original.width, region.original.height);
    if (key == "offset")
        return readPair(value, region.offset.x, region.offset.y);
    return key != "rotate" || value == "false";
}

bool isComplete(const AtlasRegion& region)
{
    return !region.rect.isEmpty() && std::abs(region.original.width) >= 1 && std::abs(region.original.height) >= 1;
}

}  // namespace

std::string_view takeLine(std::string_view& text)
{
    std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

RefPtr<Atlas> Atlas::read(const std::string& file)
{
    const auto bytes = Files::instance().readData(file);
    auto atlas = bytes ? parse(asText(*bytes), folderOf(file), file) : nullptr;
    if (bytes && !atlas)
        Files::instance().tellDamaged(file);
    return atlas;
}

RefPtr<Atlas> Atlas::parse(std::string_view text, const std::string& folder, const std::string& nameForLog)
{
    auto atlas = makeRef<Atlas>();
    if (atlas->readLines(text, folder) && std::ranges::all_of(atlas->m_regions, isComplete))
        return atlas;

    logError("%s is not an atlas", nameForLog.c_str());
    return nullptr;
}

RefPtr<Atlas> Atlas::create(const std::string& file)
{
    const auto atlas = read(file);
    return atlas && atlas->loadTextures() ? atlas : nullptr;
}

bool Atlas::readLines(std::string_view text, const std::string& folder)
{
    enum class Place { BeforePage, InPage, InRegion };

    Place place = Place::BeforePage;
    while (!text.empty()) {
        const std::string_view line = takeLine(text);
        if (trim(line).empty()) {
            place = Place::BeforePage;
        } else if (place == Place::BeforePage) {
            m_pages.push_back({folder + std::string(line)});
            place = Place::InPage;
        } else if (Blanks.find(line.front()) != Blanks.npos) {
            if (place != Place::InRegion || !readProperty(line, m_regions.back()))
                return false;
        } else if (place == Place::InRegion || line.find(':') == line.npos) {
            m_regions.push_back({std::string(trim(line)), m_pages.size() - 1});
            place = Place::InRegion;
        }
        // What is left are a page's properties. They are not used: its texture, which others share, has its own.
    }
    return true;
}

bool Atlas::loadTextures()
{
    for (Page& page : m_pages) {
        page.texture = _getSlotAttachmentTexture(page.file);
        if (!page.texture)
            page.texture = TextureCache::instance().load(page.file);
        if (!page.texture)
            return false;
    }
    return true;
}

bool Atlas::arePagesCached() const
{
    return std::ranges::all_of(m_pages, [](const Page& page) { return TextureCache::instance().contains(page.file); });
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    const auto found = std::ranges::find(m_regions, name, &AtlasRegion::name);
    return found == m_regions.end() ? nullptr : &*found;
}

}  // namespace tavro
