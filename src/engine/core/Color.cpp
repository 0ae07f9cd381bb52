/*
 * Turns hexadecimal text into a colour, or nothing when any character does not fit.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace tavro {

std::optional<Color4> parseColor(std::string_view text)
{
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 8 || std::from_chars(text.data(), end, bits, 16).ptr != end)
        return std::nullopt;

    const auto channel = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    // The first digits are the highest byte: "ff8000cc" gives 255, 128, 0, 204.
    return Color4{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace tavro
