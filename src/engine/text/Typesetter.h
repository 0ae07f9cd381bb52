#pragma once

#include "engine/text/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavro {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

struct TextStyle {
    /// A side of 0 follows the text. With a width, lines wrap at spaces and between Chinese characters, and a word
    /// that is longer than a line, such as a path, after a slash.
    Size dimensions;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Color4 color = Color4::White;
    int outlineWidth = 0;
    Color4 outlineColor;
    /// Y points up. The shadow shows unless its colour is transparent.
    Vec2 shadowOffset;
    Color4 shadowColor;
};

struct TypesetText {
    /// The box that the text is aligned in.
    Size size;
    /// Premultiplied, and larger than the box by `margin` on every side, for outline, shadow and overhanging glyphs.
    Image image;
    int margin = 0;
};

/// Lays out UTF-8 text and paints it.
TypesetText typeset(std::string_view text, Font& font, const TextStyle& style);
/// The lines that typeset draws, without the spaces at their ends.
std::vector<std::string> breakIntoLines(std::string_view text, Font& font, const TextStyle& style);

}  // namespace tavro
