#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace tavro {

/// A PNG of a few dozen bytes whose header claims `width` by `height` pixels, which a decoder that believes it makes
/// room for before it finds the rows missing.
inline std::string pictureBomb(std::uint32_t width, std::uint32_t height)
{
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(static_cast<std::uint32_t>(crc));
    };
    // Eight bits a channel of RGBA, and one row's worth of deflated zeros.
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
    const std::string rows("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows) + chunk("IEND", "");
}

}  // namespace tavro
