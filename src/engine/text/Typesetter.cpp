/*
 * Lays text out and draws it into one image. The text is decoded to whole characters and broken
 * into lines, then the glyphs are painted untinted on one picture, from which applyStyle builds
 * shadow, outline and coloured letters. breakIntoLines stops after the breaking and takes the same
 * width as typeset, so both break at the same places. Dimensions and effects are bounded to limit
 * the image's size.
 */
#include "engine/text/Typesetter.h"

#include <SDL_stdinc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavro {

namespace {

constexpr int WidestEffect = 16;
constexpr int LongestSide = Image::MaxSide / 2;
// From here on come the scripts whose lines may break between any two characters.
constexpr char32_t FirstIdeograph = 0x2E80;

using Line = std::u32string;

/// Bytes that are not UTF-8 are skipped.
Line decode(std::string_view text)
{
    // One place per byte is enough, since UTF-8 takes at least one byte for each character.
    Line characters(text.size(), U'\0');
    const char* input = text.data();
    std::size_t unread = text.size();
    auto* output = reinterpret_cast<char*>(characters.data());
    std::size_t room = characters.size() * sizeof(char32_t);

    const SDL_iconv_t converter = SDL_iconv_open("UTF-32LE", "UTF-8");
    while (unread > 0) {
        SDL_iconv(converter, &input, &unread, &output, &room);
        // A byte at which the conversion stops is stepped over, so each pass leaves less to read
        // and the loop ends.
        if (unread > 0) {
            ++input;
            --unread;
        }
    }
    SDL_iconv_close(converter);
    // Cuts off the unused places: two bytes that make one character leave 4 bytes of room, so one
    // of the two places goes.
    characters.resize(characters.size() - room / sizeof(char32_t));
    return characters;
}

int widthOf(const Line& line, Font& font)
{
    int width = 0;
    for (const char32_t character : line)
        width = std::min(width + font.getGlyph(character).advance, Image::MaxSide);
    return width;
}

/// Of characters that decode gave, each of which UTF-8 can hold.
std::string encode(const Line& line)
{
    constexpr char32_t LastOfOne = 0x7F;
    constexpr char32_t LastOfTwo = 0x7FF;
    constexpr char32_t LastOfThree = 0xFFFF;
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    const auto continuation = [&byte](char32_t character, int shift) {
        return byte(0x80 | ((character >> shift) & 0x3F));
    };
    std::string text;
    for (const char32_t character : line) {
        if (character <= LastOfOne) {
            text += byte(character);
        } else if (character <= LastOfTwo) {
            // U+00E9 becomes C3 A9: its top bits, 3, go into the first byte and its low six, 0x29,
            // into the second.
            text += {byte(0xC0 | (character >> 6)), continuation(character, 0)};
        } else if (character <= LastOfThree) {
            text += {byte(0xE0 | (character >> 12)), continuation(character, 6), continuation(character, 0)};
        } else {
            text += {byte(0xF0 | (character >> 18)), continuation(character, 12), continuation(character, 6),
                     continuation(character, 0)};
        }
    }
    return text;
}

bool breaks(char32_t character)
{
    return character == U' ' || character >= FirstIdeograph;
}

/// Takes from a line that the character at `next` no longer fits into what has to move to the following line with
/// it. A word longer than the line, such as a path, breaks after its last slash, unless the name that would begin the
/// next line is longer than a line too: only such a name is cut, between two of its characters.
Line takeOverflow(Line& line, std::u32string_view next, Font& font, int maxWidth)
{
    // base() gives the position after the last breaking character, or the line's start if there is
    // none.
    const auto wordStart = std::find_if(line.rbegin(), line.rend(), breaks).base();
    Line word;
    // Moves the unfinished word, unless it fills the line. A space just before `next` leaves the
    // word empty, so the new line starts with `next` itself.
    if (!breaks(next.front()) && wordStart != line.begin()) {
        word.assign(wordStart, line.end());
        line.erase(wordStart, line.end());
    } else if (const std::size_t slash = line.rfind(U'/'); !breaks(next.front()) && slash != Line::npos) {
        // The name is measured whole, with the part still to come: "a/pa" before "th/b" gives up
        // its "pa" only if "path" fits into a line.
        const std::size_t nameEnd = next.find_first_of(U"/ \n");
        const Line name = line.substr(slash + 1) + Line(next.substr(0, nameEnd));
        if (widthOf(name, font) <= maxWidth) {
            word = line.substr(slash + 1);
            line.erase(slash + 1);
        }
    }
    // Spaces at the break are dropped, so that they do not count in the alignment. In a line of
    // nothing else, npos + 1 is 0 and clears it.
    line.erase(line.find_last_not_of(U' ') + 1);
    return word;
}

std::vector<Line> breakLines(const Line& text, Font& font, int maxWidth)
{
    std::vector<Line> lines(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        if (character == U'\n') {
            lines.emplace_back();
            continue;
        }
        // A width of 0 means no limit. Spaces may hang over the edge, and an empty line takes any
        // character, so that one wider than the line still finds a place.
        if (maxWidth > 0 && character != U' ' && !lines.back().empty() &&
            widthOf(lines.back() + character, font) > maxWidth)
            lines.push_back(takeOverflow(lines.back(), std::u32string_view(text).substr(at), font, maxWidth));
        lines.back() += character;
    }
    return lines;
}

/// Draws `source`, tinted, over `target`. All three are premultiplied.
void paint(Image& target, const Image& source, int left, int top, Color4 tint)
{
    for (int y = 0; y < source.getHeight(); ++y) {
        for (int x = 0; x < source.getWidth(); ++x) {
            const Color4 over = source.at(x, y);
            if (over.a == 0 || !target.contains(left + x, top + y))
                continue;
            Color4& under = target.at(left + x, top + y);
            // The share of the pixel below that still shows: a solid pixel with a half-transparent
            // tint leaves about half.
            const auto rest = static_cast<std::uint8_t>(Opaque - modulate(over.a, tint.a));
            for (const auto channel : {&Color4::r, &Color4::g, &Color4::b, &Color4::a})
                under.*channel =
                    static_cast<std::uint8_t>(modulate(over.*channel, tint.*channel) + modulate(under.*channel, rest));
        }
    }
}

/// The white silhouette of a picture, grown by `radius`.
Image silhouette(const Image& source, int radius)
{
    Image result(source.getWidth(), source.getHeight());
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Full within the radius, then fading over one pixel: at radius 2, a distance of 2
            // weighs 1, 2.24 weighs 0.76 and 2.83 weighs 0.17. At radius 0 the shape is only
            // copied in white.
            const float weight = std::min(static_cast<float>(radius) + 1 - Vec2(dx, dy).length(), 1.0f);
            // Leaves out a border as wide as the radius, so that the shifted writes stay inside
            // the result. The margin that typeset adds is wider than that.
            for (int y = radius; weight > 0 && y < source.getHeight() - radius; ++y) {
                for (int x = radius; x < source.getWidth() - radius; ++x) {
                    Color4& pixel = result.at(x + dx, y + dy);
                    const auto cover = std::max(pixel.a, static_cast<std::uint8_t>(source.at(x, y).a * weight));
                    pixel = {cover, cover, cover, cover};
                }
            }
        }
    }
    return result;
}

int toPixels(float length, int least, int most)
{
    return static_cast<int>(std::clamp<float>(std::round(length), static_cast<float>(least), static_cast<float>(most)));
}

/// How far into `room` something starts that is aligned to the start, the middle or the end.
template <class Alignment>
int indent(Alignment alignment, int room)
{
    // Counts on the enumerators being 0, 1 and 2: a room of 30 gives 0, 15 and 30.
    return room * static_cast<int>(alignment) / 2;
}

Image applyStyle(const Image& letters, const TextStyle& style)
{
    Image result(letters.getWidth(), letters.getHeight());
    const int outline = std::clamp(style.outlineWidth, 0, WidestEffect);
    const Image shape = outline > 0 || style.shadowColor.a > 0 ? silhouette(letters, outline) : Image();
    // Painted from back to front: shadow, outline, letters. The shadow takes the outlined shape,
    // and its y is negated because image rows count down.
    paint(result, shape, toPixels(style.shadowOffset.x, -WidestEffect, WidestEffect),
          toPixels(-style.shadowOffset.y, -WidestEffect, WidestEffect), style.shadowColor.premultiplied());
    if (outline > 0)
        paint(result, shape, 0, 0, style.outlineColor.premultiplied());
    paint(result, letters, 0, 0, style.color.premultiplied());
    return result;
}

}  // namespace

std::vector<std::string> breakIntoLines(std::string_view text, Font& font, const TextStyle& style)
{
    std::vector<std::string> lines;
    for (const Line& line : breakLines(decode(text), font, toPixels(style.dimensions.width, 0, LongestSide)))
        lines.push_back(encode(line));
    return lines;
}

TypesetText typeset(std::string_view text, Font& font, const TextStyle& style)
{
    // In either direction, 0 means as large as the text needs.
    int width = toPixels(style.dimensions.width, 0, LongestSide);
    int height = toPixels(style.dimensions.height, 0, LongestSide);
    if (text.empty())
        return {{width, height}};

    std::vector<Line> lines = breakLines(decode(text), font, width);
    const int lineHeight = std::max(font.getLineHeight(), 1);
    // Drops the lines that would reach beyond LongestSide. The line height of at least 1 keeps the
    // division valid.
    lines.resize(std::min(lines.size(), static_cast<std::size_t>(LongestSide / lineHeight)));
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    if (height == 0)
        height = textHeight;
    if (width == 0) {
        for (const Line& line : lines)
            width = std::clamp(widthOf(line, font), width, LongestSide);
    }

    // Room for what reaches beyond the text: line height 24, outline 2 and a shadow offset of (3,
    // 4) give 3 + 2 + 5 + 1 = 11.
    const int margin = lineHeight / 8 + std::clamp(style.outlineWidth, 0, WidestEffect) +
                       toPixels(style.shadowOffset.length(), 0, WidestEffect) + 1;
    Image letters(width + 2 * margin, height + 2 * margin);
    int top = margin + indent(style.vertical, height - textHeight);
    for (const Line& line : lines) {
        int pen = margin + indent(style.horizontal, width - widthOf(line, font));
        for (const char32_t character : line) {
            const Font::Glyph& glyph = font.getGlyph(character);
            // White leaves the glyph as it is, since the text colour comes in applyStyle. What
            // falls outside the image is skipped by paint.
            paint(letters, glyph.image, pen + glyph.left, top + glyph.top, Color4::White);
            pen = std::min(pen + glyph.advance, Image::MaxSide);
        }
        top += lineHeight;
    }
    return {{width, height}, applyStyle(letters, style), margin};
}

}  // namespace tavro
