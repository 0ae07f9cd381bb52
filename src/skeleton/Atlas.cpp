#include "skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "skeleton/SlotTextures.h"

#include <algorithm>
#include <cctype>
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

/// Letters and digits, as the names of a pixel format and of a filter are.
bool isWord(std::string_view text)
{
    return !text.empty() &&
           std::ranges::all_of(text, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

/// Splits "key: value" at its colon; false when there is none.
bool splitProperty(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::size_t colon = line.find(':');
    if (colon == line.npos)
        return false;
    key = trim(line.substr(0, colon));
    value = trim(line.substr(colon + 1));
    return true;
}

bool readRegionProperty(std::string_view line, AtlasRegion& region)
{
    std::string_view key;
    std::string_view value;
    if (!splitProperty(line, key, value))
        return false;
    if (key == "xy")
        return readPair(value, region.rect.x, region.rect.y);
    if (key == "size")
        return readPair(value, region.rect.width, region.rect.height);
    if (key == "orig")
        return readPair(value, region.original.width, region.original.height);
    if (key == "offset")
        return readPair(value, region.offset.x, region.offset.y);
    if (key == "index")
        return isWholeNumber(value);
    return key == "rotate" && value == "false";
}

/// The properties of a page are not used, since its texture, which others share, has its own, but they must be whole:
/// a size that the regions must lie in, and words for the rest.
bool readPageProperty(std::string_view line, Size& size)
{
    std::string_view key;
    std::string_view value;
    if (!splitProperty(line, key, value))
        return false;
    if (key == "size")
        return readPair(value, size.width, size.height) && !size.isEmpty();
    if (key == "format")
        return isWord(value);
    if (key == "filter") {
        const std::size_t comma = value.find(',');
        return comma != value.npos && isWord(trim(value.substr(0, comma))) && isWord(trim(value.substr(comma + 1)));
    }
    return key == "repeat" && (value == "none" || value == "x" || value == "y" || value == "xy");
}

/// UTF-8 without control characters but the tab, which only a damaged atlas holds.
bool isText(std::string_view line)
{
    for (std::size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t') || lead == 0x7F)
                return false;
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > line.size())
            return false;
        for (std::size_t next = at + 1; next < at + length; ++next) {
            if ((static_cast<unsigned char>(line[next]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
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
    if (!bytes)
        return nullptr;
    auto atlas = makeRef<Atlas>(file);
    const std::string problem = atlas->readLines(asText(*bytes), folderOf(file));
    if (problem.empty())
        return atlas;

    Files::instance().tellRefused(file, "%s is not an atlas: %s", file.c_str(), problem.c_str());
    return nullptr;
}

RefPtr<Atlas> Atlas::parse(std::string_view text, const std::string& folder, const std::string& nameForLog)
{
    auto atlas = makeRef<Atlas>(nameForLog);
    const std::string problem = atlas->readLines(text, folder);
    if (problem.empty())
        return atlas;

    logError("%s is not an atlas: %s", nameForLog.c_str(), problem.c_str());
    return nullptr;
}

RefPtr<Atlas> Atlas::create(const std::string& file)
{
    const auto atlas = read(file);
    return atlas && atlas->loadTextures() ? atlas : nullptr;
}

std::string Atlas::readLines(std::string_view text, const std::string& folder)
{
    enum class Place { BeforePage, InPage, InRegion };

    Place place = Place::BeforePage;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = takeLine(text);
        if (!isText(line))
            return formatText("line %d is not text", number);
        if (trim(line).empty()) {
            place = Place::BeforePage;
            continue;
        }
        if (place == Place::BeforePage) {
            m_pages.push_back({folder + std::string(line)});
            place = Place::InPage;
            continue;
        }

        bool isRead = true;
        if (Blanks.find(line.front()) != Blanks.npos)
            isRead = place == Place::InRegion && readRegionProperty(line, m_regions.back());
        else if (place == Place::InPage && line.find(':') != line.npos)
            isRead = readPageProperty(line, m_pages.back().size);
        else {
            m_regions.push_back({std::string(trim(line)), m_pages.size() - 1});
            place = Place::InRegion;
        }
        if (!isRead)
            return formatText("line %d is no property that it can have there", number);
    }
    return findIncomplete();
}

std::string Atlas::findIncomplete() const
{
    if (m_pages.empty())
        return "it has no page";
    for (std::size_t page = 0; page < m_pages.size(); ++page) {
        if (std::ranges::find(m_regions, page, &AtlasRegion::page) == m_regions.end())
            return formatText("the page %s has no region", m_pages[page].file.c_str());
    }
    for (const AtlasRegion& region : m_regions) {
        if (!isComplete(region))
            return formatText("the region \"%s\" lacks its size", region.name.c_str());
        const Size& page = m_pages[region.page].size;
        if (!page.isEmpty() && (region.rect.x < 0 || region.rect.y < 0 || region.rect.right() > page.width ||
                                region.rect.top() > page.height))
            return formatText("the region \"%s\" lies outside its page", region.name.c_str());
    }
    return {};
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
