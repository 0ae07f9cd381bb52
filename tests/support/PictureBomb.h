#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace tavro {

inline std::string bigEndian(std::uint32_t value)
{
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
}

/// A chunk of a PNG: its length, type, body and checksum.
inline std::string pngChunk(const std::string& type, const std::string& body)
{
    const std::string typed = type + body;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(body.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

/// The bytes as one whole zlib stream, with its check.
inline std::string deflated(const std::string& bytes)
{
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             bytes.size());
    packed.resize(size);
    return packed;
}

/// A PNG of eight-bit RGBA whose header claims `width` by `height` pixels, and whose image data is `data`, deflated.
inline std::string pngOf(std::uint32_t width, std::uint32_t height, const std::string& data)
{
    const std::string header = bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", data) +
           pngChunk("IEND", "");
}

/// A PNG of a few dozen bytes whose header claims `width` by `height` pixels, which a decoder that believes it makes
/// room for before it finds the rows missing.
inline std::string pictureBomb(std::uint32_t width, std::uint32_t height)
{
    // The filter byte of the first row, deflated.
    return pngOf(width, height, std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9));
}

}  // namespace tavro
