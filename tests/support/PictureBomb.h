#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace tavro {

/// A PNG of eight-bit RGBA whose header claims `width` by `height` pixels, and whose image data is `data`, deflated.
inline std::string pngOf(std::uint32_t width, std::uint32_t height, const std::string& data)
{
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& body) {
        const std::string typed = type + body;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        return bigEndian(static_cast<std::uint32_t>(body.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
    };
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", data) + chunk("IEND", "");
}

/// A PNG of a few dozen bytes whose header claims `width` by `height` pixels, which a decoder that believes it makes
/// room for before it finds the rows missing.
inline std::string pictureBomb(std::uint32_t width, std::uint32_t height)
{
    // One row's worth of deflated zeros.
    return pngOf(width, height, std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
}

}  // namespace tavro
