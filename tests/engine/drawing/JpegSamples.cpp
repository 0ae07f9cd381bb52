/*
 * Builds JPEG byte strings in memory with libjpeg, some whole and some made to be cut up and
 * recombined. A `Compressor` is set up for one picture, adjusted by the encoding function, and
 * handed to `compress()`, which pulls rows from a callback and destroys the compressor. The
 * remaining functions work on finished bytes: they find segments by their markers and rely on the
 * big-endian length that follows a marker.
 */
#include "JpegSamples.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace tavro {

namespace {

constexpr int Quality = 90;
/// The lowest bit at which a coefficient of eight-bit samples may start.
constexpr int HighestBit = 10;

// Keeps the low sixteen bits, high byte first as JPEG stores them: 300 becomes 01 2C.
std::string bigEndian16(std::size_t value)
{
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

/// Writes the rows that `rowAt` gives, of `components` bytes a pixel.
template <class Rows>
std::string compress(jpeg_compress_struct& info, Rows rowAt)
{
    // Given a null buffer, jpeg_mem_dest allocates one with malloc, which outlives the compressor
    // and has to be freed here.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = rowAt(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last bytes and settles `bytes` and `size`, so both are read only after
    // it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, &std::free);
    return {reinterpret_cast<const char*>(bytes), size};
}

/// A compressor with libjpeg's default error handling, which ends the program on a fault of the test's own.
struct Compressor {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};

    Compressor(int width, int height, int components, J_COLOR_SPACE space)
    {
        // The order matters: creation already reports through `err`, and the defaults are derived
        // from `in_color_space`.
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        info.image_width = static_cast<JDIMENSION>(width);
        info.image_height = static_cast<JDIMENSION>(height);
        info.input_components = components;
        info.in_color_space = space;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, Quality, TRUE);
    }
};

}  // namespace

std::string encodeJpeg(const Image& image, JpegKind kind)
{
    const bool inks = kind == JpegKind::Inks;
    Compressor compressor(image.getWidth(), image.getHeight(), 4, inks ? JCS_CMYK : JCS_EXT_RGBA);
    if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&compressor.info);
    compressor.info.arith_code = kind == JpegKind::Arithmetic ? TRUE : FALSE;

    // One buffer serves all rows, since libjpeg has taken a row in before it asks for the next.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(image.getWidth()) * 4);
    return compress(compressor.info, [&](int y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const Color4 pixel = image.at(x, y);
            // Inverted inks with no black are the light itself.
            const JSAMPLE fourth = inks ? 255 : pixel.a;
            const JSAMPLE values[] = {pixel.r, pixel.g, pixel.b, fourth};
            std::copy(std::begin(values), std::end(values), row.begin() + x * 4);
        }
        return row.data();
    });
}

std::string encodeJpegInScans(int width, int height, int scans)
{
    Compressor compressor(width, height, 1, JCS_GRAYSCALE);
    // The first coefficient alone, and then each of the others alone, from its highest bit to its lowest.
    std::vector<jpeg_scan_info> script;
    for (int coefficient = 0; coefficient < 64; ++coefficient) {
        for (int bit = HighestBit; bit >= 0 && static_cast<int>(script.size()) < scans; --bit) {
            // A coefficient's first scan names no earlier bit; each later one must name the bit
            // just above its own. So bit 10 goes with 0, bit 9 with 10, and bit 0 with 1.
            const int above = bit == HighestBit ? 0 : bit + 1;
            script.push_back({1, {0}, coefficient, coefficient, above, bit});
        }
    }
    compressor.info.scan_info = script.data();
    compressor.info.num_scans = static_cast<int>(script.size());

    std::vector<JSAMPLE> row(static_cast<std::size_t>(width));
    return compress(compressor.info, [&](int y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(x * 7 + y * 3);
        return row.data();
    });
}

std::string repeatLastScan(const std::string& jpeg, int times)
{
    // Inside a scan's data a byte FF is followed by 00 or a restart marker, so the last FF DA does
    // start a scan. The two bytes left off at the end are the end marker.
    const std::size_t last = jpeg.rfind("\xFF\xDA");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    std::string repeated = jpeg.substr(0, jpeg.size() - 2);
    for (int time = 0; time < times; ++time)
        repeated += scan;
    return repeated + "\xFF\xD9";
}

JpegParts::JpegParts(const std::string& jpeg)
{
    constexpr unsigned char StartOfScan = 0xDA;
    constexpr unsigned char BaselineFrame = 0xC0;
    std::size_t at = 2;
    while (static_cast<unsigned char>(jpeg.at(at + 1)) != StartOfScan) {
        // The length counts its own two bytes but not the marker's two, hence the 2 added below.
        const std::size_t length =
            static_cast<unsigned char>(jpeg.at(at + 2)) * 256u + static_cast<unsigned char>(jpeg.at(at + 3));
        const std::string segment = jpeg.substr(at, 2 + length);
        (static_cast<unsigned char>(jpeg[at + 1]) == BaselineFrame ? frameHeader : tables) += segment;
        at += segment.size();
    }
    scans = jpeg.substr(at);
}

std::string JpegParts::frame(std::uint16_t width, std::uint16_t height) const
{
    // Marker, length and precision take five bytes; then come the height and, after it, the width.
    constexpr std::size_t HeightAt = 5;
    return frameHeader.substr(0, HeightAt) + bigEndian16(height) + bigEndian16(width) +
           frameHeader.substr(HeightAt + 4);
}

std::string jpegComment(const std::string& text)
{
    return "\xFF\xFE" + bigEndian16(2 + text.size()) + text;
}

}  // namespace tavro
