/*
 * Holds colours as bytes or as fractions and converts between the two. The byte types multiply
 * channels through modulate(), for tints and for premultiplied alpha, while ColorF may leave the
 * range 0 to 1 and is clamped only on its way back to bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavro {

constexpr std::uint8_t Opaque = 255;

/// The product of two channels that stand for 0 to 1.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second)
{
    // The product is an int, so 255 * 255 does not overflow. The division cuts: 128 and 128 give
    // 64, while 255 leaves the other channel as it was.
    return static_cast<std::uint8_t>(first * second / 255);
}

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    // Only declared here, because the type is still incomplete inside its own body; the values
    // follow the struct.
    static const Color3 White;
    static const Color3 Gray;
    static const Color3 Black;

    constexpr bool operator==(const Color3&) const = default;
    constexpr Color3 operator*(Color3 tint) const
    {
        return {modulate(r, tint.r), modulate(g, tint.g), modulate(b, tint.b)};
    }
};

inline constexpr Color3 Color3::White{255, 255, 255};
inline constexpr Color3 Color3::Gray{170, 170, 170};
inline constexpr Color3 Color3::Black{0, 0, 0};

/// Four bytes in the order of a pixel. The default is transparent black.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static const Color4 White;
    static const Color4 Black;
    static const Color4 Transparent;

    static constexpr Color4 from(Color3 color, std::uint8_t alpha = Opaque)
    {
        return {color.r, color.g, color.b, alpha};
    }

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    // {200, 100, 0, 128} becomes {100, 50, 0, 128}. At alpha 0 the colour is lost for good.
    constexpr Color4 premultiplied() const { return {modulate(r, a), modulate(g, a), modulate(b, a), a}; }
};

inline constexpr Color4 Color4::White{255, 255, 255, 255};
inline constexpr Color4 Color4::Black{0, 0, 0, 255};
inline constexpr Color4 Color4::Transparent{0, 0, 0, 0};

/// Reads the eight hexadecimal digits "rrggbbaa".
std::optional<Color4> parseColor(std::string_view text);

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr ColorF from(Color4 color)
    {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
    }

    constexpr bool operator==(const ColorF&) const = default;
    constexpr Color4 toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

private:
    static constexpr std::uint8_t toByte(float channel)
    {
        // The tests come before the cast, which is undefined for values that a byte cannot hold;
        // NaN fails both and gives 0. The added half rounds, so 0.5 gives 128.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

}  // namespace tavro
