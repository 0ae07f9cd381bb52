#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace tavro {

/// The pictures of one typeface at one size.
class Font {
public:
    struct Glyph {
        /// Premultiplied.
        Image image;
        /// From the pen at the top of the line to the picture's top left corner; y counts down.
        int left = 0;
        int top = 0;
        int advance = 0;
    };

    virtual ~Font() = default;

    // Each answers null, with a log line, when the file cannot be loaded.

    /// The game's own typeface.
    static std::shared_ptr<Font> system(float size);
    /// In place of the game's own typeface, for a platform side that must tell that the pack, or its typeface, is
    /// missing or damaged. It is called before any label is made.
    static void replaceSystemFile(std::string file);
    /// White glyphs. Those that the file lacks come from the game's fallback typeface.
    static std::shared_ptr<Font> trueType(const std::string& file, float size);
    static std::shared_ptr<Font> bitmap(const std::string& file);

    virtual int getLineHeight() const = 0;
    /// An empty glyph for a character that the font lacks.
    virtual const Glyph& getGlyph(char32_t character) = 0;
};

}  // namespace tavro
