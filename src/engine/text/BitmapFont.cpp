#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

namespace tavro {

namespace {

/// The number after " key=" in a record, or 0.
int field(const std::string& record, const std::string& key)
{
    int value = 0;
    if (const auto at = record.find(" " + key + "="); at != std::string::npos)
        std::from_chars(record.data() + at + key.size() + 2, record.data() + record.size(), value);
    return value;
}

int length(const std::string& record, const std::string& key)
{
    return std::clamp(field(record, key), -Image::MaxSide, Image::MaxSide);
}

class BitmapFont final : public Font {
public:
    /// False when the text is not a font, or a glyph lies outside the page.
    bool read(const std::string& text, const Image& page)
    {
        std::istringstream lines(text);
        for (std::string record; std::getline(lines, record);) {
            if (record.starts_with("common "))
                m_lineHeight = length(record, "lineHeight");
            else if (record.starts_with("char ") && !readGlyph(record, page))
                return false;
        }
        return m_lineHeight > 0 && !m_glyphs.empty();
    }

    int getLineHeight() const override { return m_lineHeight; }
    const Glyph& getGlyph(char32_t character) override { return m_glyphs[character]; }

private:
    bool readGlyph(const std::string& record, const Image& page)
    {
        const int left = length(record, "x");
        const int top = length(record, "y");
        const int width = length(record, "width");
        const int height = length(record, "height");
        if (left < 0 || top < 0 || left + width > page.getWidth() || top + height > page.getHeight())
            return false;

        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.at(x, y) = page.at(left + x, top + y);
        }
        m_glyphs[static_cast<char32_t>(field(record, "id"))] = {std::move(image), length(record, "xoffset"),
                                                                length(record, "yoffset"), length(record, "xadvance")};
        return true;
    }

    int m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
};

}  // namespace

std::shared_ptr<Font> Font::bitmap(const std::string& file)
{
    const auto text = Files::instance().readText(file);
    const auto page = text ? Image::load(file.substr(0, file.rfind('.')) + ".png") : std::nullopt;
    if (!page)
        return nullptr;

    auto font = std::make_shared<BitmapFont>();
    if (font->read(*text, *page))
        return font;
    logError("%s is not a valid bitmap font", file.c_str());
    Files::instance().tellDamaged(file);
    return nullptr;
}

}  // namespace tavro
