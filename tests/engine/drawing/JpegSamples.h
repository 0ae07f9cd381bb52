#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <string>

namespace tavro {

/// The ways in which a sample JPEG is written.
enum class JpegKind { Baseline, Progressive, Inks, Arithmetic };

/// The picture as libjpeg writes it, without its alpha. `Inks` gives the inverted CMYK of print files.
std::string encodeJpeg(const Image& image, JpegKind kind);
/// A grey picture in a valid progression of so many scans, at most 704, each of one coefficient and one bit.
std::string encodeJpegInScans(int width, int height, int scans);
/// The same progressive JPEG with its last scan repeated, which refines bits that are already there.
std::string repeatLastScan(const std::string& jpeg, int times);

/// A JPEG of libjpeg's taken apart at its segments, to be put together again with crafted ones.
struct JpegParts {
    explicit JpegParts(const std::string& jpeg);

    /// Its frame header with another size in it.
    std::string frame(std::uint16_t width, std::uint16_t height) const;

    /// The segments before the first scan but for the frame header, each whole with its marker.
    std::string tables;
    std::string frameHeader;
    /// From the first scan to the end.
    std::string scans;
};

/// A comment segment holding these bytes.
std::string jpegComment(const std::string& text);

}  // namespace tavro
