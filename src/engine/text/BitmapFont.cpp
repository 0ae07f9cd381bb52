/*
 * Loads a font from a text file of records and a picture of the same name that holds its glyphs.
 * Each record's form is checked before its numbers are read, and one bad record refuses the whole
 * font. The glyphs are cut out into images of their own, so the page is not needed after loading.
 */
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

namespace tavro {

namespace {

/// The number after " key=" in a record, or 0.
int field(const std::string& record, const std::string& key)
{
    int value = 0;
    // The space and the equals sign keep "x" from matching "max=" or "xoffset=", and are the 2
    // that is skipped along with the key. A number too large for int leaves 0.
    if (const auto at = record.find(" " + key + "="); at != std::string::npos)
        std::from_chars(record.data() + at + key.size() + 2, record.data() + record.size(), value);
    return value;
}

int length(const std::string& record, const std::string& key)
{
    // Bounds a number from the file by an image's longest side, so that sums of such lengths stay
    // small.
    return std::clamp(field(record, key), -Image::MaxSide, Image::MaxSide);
}

bool isQuoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
           text.substr(1, text.size() - 2).find('"') == std::string_view::npos;
}

/// A word that the game knows, then `key=value` pairs apart by spaces, each value a whole number or a quoted text.
bool isRecord(std::string_view record)
{
    const std::size_t wordEnd = record.find(' ');
    const std::string_view word = record.substr(0, wordEnd);
    if (word != "common" && word != "page" && word != "char")
        return false;
    for (std::string_view rest = wordEnd == std::string_view::npos ? "" : record.substr(wordEnd); !rest.empty();) {
        // After trailing spaces the search gives npos, which min turns into the length of the
        // rest; the pair is then empty and the loop ends.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const std::string_view pair = rest.substr(0, rest.find(' '));
        rest.remove_prefix(pair.size());
        const std::size_t equals = pair.find('=');
        if (pair.empty())
            continue;
        if (equals == 0 || equals == std::string_view::npos)
            return false;
        const std::string_view value = pair.substr(equals + 1);
        if (!isWholeNumber(value) && !isQuoted(value))
            return false;
    }
    return true;
}

class BitmapFont final : public Font {
public:
    /// False when the text is not a font, a record of it is damaged, or a glyph lies outside the page.
    bool read(const std::string& text, const Image& page)
    {
        std::istringstream lines(text);
        for (std::string record; std::getline(lines, record);) {
            if (record.ends_with('\r'))
                record.pop_back();
            if (record.empty())
                continue;
            if (!isRecord(record))
                return false;
            if (record.starts_with("common "))
                m_lineHeight = length(record, "lineHeight");
            else if (record.starts_with("char ") && !readGlyph(record, page))
                return false;
        }
        // A text without a positive line height or without any glyph is refused here, an empty one
        // included.
        return m_lineHeight > 0 && !m_glyphs.empty();
    }

    int getLineHeight() const override { return m_lineHeight; }
    // A character that the font lacks gets an empty entry when first asked for. Earlier references
    // stay valid, since a map does not move its entries.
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
        // The id is a character and not a length, so it is read without the bounds. A repeated id
        // replaces the earlier glyph.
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
    // "score.fnt" is paired with "score.png"; without the text, the picture is not tried.
    const auto page = text ? Image::load(file.substr(0, file.rfind('.')) + ".png") : std::nullopt;
    if (!page)
        return nullptr;

    auto font = std::make_shared<BitmapFont>();
    if (font->read(*text, *page))
        return font;
    Files::instance().tellRefused(file, "%s is not a valid bitmap font", file.c_str());
    return nullptr;
}

}  // namespace tavro
