/*
 * Loads pictures from PNG or JPEG data, saves them as either, and reshapes or measures their
 * pixels in memory. Loading picks the decoder by the first bytes, while saving picks the encoder
 * by the path's ending. The pixels lie row after row in one vector, and m_alpha records whether
 * their colours are multiplied by alpha; convertTo changes both together. Saving first encodes the
 * whole file into memory, so a failed encoding never touches the file on disk.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/render/JpegReader.h"
#include "engine/render/PngReader.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace tavro {

namespace {

constexpr int JpegQuality = 92;
/// Far more than any picture of the pack, and than a snapshot of the largest screen, yet little enough that decoding
/// one cannot take all memory.
constexpr std::int64_t MaxPixels = std::int64_t{1} << 25;

/// SDL_image loads its codecs at first use, which is not safe on several threads at once.
void prepareCodecs()
{
    // A local static is initialised once, and other threads that arrive meanwhile wait for it.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_JPG);
    // Surfaces share these. Held for good, none is ever made on one thread and then used or freed on another, which
    // SDL does behind a lock that ThreadSanitizer cannot see.
    [[maybe_unused]] static const SDL_PixelFormat* const formats[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                                      SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
}

/// A stream whose writes are appended to `bytes`.
SDL_RWops streamInto(Bytes& bytes)
{
    // Only write is set, so the stream can neither seek, read nor close. It points at `bytes`,
    // which must outlive it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        // Answering the full count tells the writer that everything was taken.
        return count;
    };
    return stream;
}

void appendBigEndian(Bytes& bytes, std::uint32_t value)
{
    // The highest byte goes first: 0x01020304 becomes 1, 2, 3, 4. The cast keeps the low eight
    // bits of each shift.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A PNG chunk is the length of its data alone, four letters of type, the data, and a checksum over
// type and data.
void appendChunk(Bytes& png, const char (&type)[5], const Bytes& data)
{
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // An offset rather than a pointer, because the inserts below may move the buffer.
    const std::size_t typeAt = png.size();
    // The array's fifth character is the terminating zero, which stays out of the file.
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const uLong crc = crc32_z(0, png.data() + typeAt, png.size() - typeAt);
    appendBigEndian(png, static_cast<std::uint32_t>(crc));
}

/// Saved pictures are mostly flat colour, which the quickest deflate level packs nearly as small as the default, and
/// in well under half its time. Each row is filtered by the one above it, and deflated as it is made, so that the
/// whole picture is never held twice. Empty when zlib fails.
Bytes encodePng(const Image& image, bool withAlpha)
{
    constexpr std::uint8_t ColorTypeRgb = 2;
    constexpr std::uint8_t ColorTypeRgba = 6;
    constexpr std::uint8_t FilterUp = 2;
    constexpr std::size_t OutputStep = 64 * 1024;
    const auto channels = static_cast<std::size_t>(withAlpha ? 4 : 3);
    const auto width = static_cast<std::size_t>(image.getWidth());
    // Rows in memory have four bytes a pixel, even when the file gets three.
    const std::size_t stride = width * sizeof(Color4);

    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return {};
    Bytes packed;
    Bytes output(OutputStep);
    const auto pack = [&](std::uint8_t* data, std::size_t size, int flush) {
        stream.next_in = data;
        stream.avail_in = static_cast<uInt>(size);
        int result = Z_OK;
        // Goes on while input is left or the output buffer came back full, which may mean that
        // more is waiting inside zlib.
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            result = deflate(&stream, flush);
            packed.insert(packed.end(), output.data(), stream.next_out);
        } while (result == Z_OK && (stream.avail_in > 0 || stream.avail_out == 0));
        return result;
    };

    // Color4 is the four bytes of a pixel in the file's order.
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(image.pixels().data());
    // Each row starts with the byte that names its filter.
    Bytes row(1 + width * channels);
    bool packing = true;
    for (std::size_t y = 0; packing && y < static_cast<std::size_t>(image.getHeight()); ++y) {
        const std::uint8_t* now = pixels + stride * y;
        const std::uint8_t* above = y > 0 ? now - stride : nullptr;
        std::uint8_t* out = row.data();
        *out++ = FilterUp;
        for (std::size_t at = 0; at < stride; at += sizeof(Color4)) {
            // The difference wraps at 256: 3 below 5 is stored as 254, and a reader gets 254 + 5 =
            // 259, which is 3 again. Without alpha, the fourth byte is skipped.
            for (std::size_t channel = at; channel < at + channels; ++channel)
                *out++ = static_cast<std::uint8_t>(now[channel] - (above ? above[channel] : 0));
        }
        // Z_BUF_ERROR is no failure here: it comes when the last call filled the output exactly
        // and the next finds nothing to do.
        packing = pack(row.data(), row.size(), Z_NO_FLUSH) != Z_STREAM_ERROR;
    }
    // Flushes what zlib still holds. Only Z_STREAM_END shows that the stream is complete.
    packing = packing && pack(nullptr, 0, Z_FINISH) == Z_STREAM_END;
    // Reached after a failure too, so that zlib's memory is freed either way.
    deflateEnd(&stream);
    if (!packing)
        return {};

    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.getWidth()));
    appendBigEndian(header, static_cast<std::uint32_t>(image.getHeight()));
    // Eight bits a channel; deflate, row filters and no interlacing, the only ones there are.
    header.insert(header.end(), {8, withAlpha ? ColorTypeRgba : ColorTypeRgb, 0, 0, 0});

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

// A pixel with zero alpha but some colour counts as used, since blending can still add that
// colour.
bool isUsed(Color4 pixel)
{
    return pixel != Color4::Transparent;
}

Color4 unpremultiplied(Color4 pixel)
{
    // Without alpha the colour cannot be restored, and the division below would be by zero.
    if (pixel.a == 0)
        return pixel;
    const auto restore = [&](int channel) {
        // Adding half the alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // A channel above its alpha would pass 255, so it is capped.
        return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    return {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
}

}  // namespace

std::string Image::describeUnloadable(PixelSize size)
{
    const auto width = static_cast<intmax_t>(size.width);
    const auto height = static_cast<intmax_t>(size.height);
    if (size.width < 1 || size.height < 1)
        return formatText("it is %jd x %jd pixels", width, height);
    // The sides are tested first, which keeps the product from overflowing on absurd headers. 8192
    // x 4096 is exactly MaxPixels and passes; 8192 x 8192 does not.
    if (size.width > MaxSide || size.height > MaxSide || size.width * size.height > MaxPixels)
        return formatText("its %jd x %jd pixels are more than any texture can hold", width, height);
    return {};
}

// Negative sides become 0. m_pixels is declared after the sides, so indexOf(0, m_height) already
// sees them and gives width times height.
Image::Image(int width, int height, Color4 fill, Alpha alpha)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_alpha(alpha), m_pixels(indexOf(0, m_height), fill)
{
}

std::optional<Image> Image::load(const std::string& file, Alpha alpha)
{
    const auto data = Files::instance().readData(file);
    if (!data)
        return std::nullopt;
    const std::string_view bytes = asText(*data);
    std::string problem;
    std::optional<Image> image;
    // These two bytes open every JPEG. Anything else goes to the PNG reader, whatever the file is
    // called.
    if (bytes.starts_with("\xFF\xD8")) {
        JpegReader reader(bytes);
        image = reader.read();
        problem = reader.getProblem();
    } else {
        image = readPng(bytes, problem);
    }
    if (!image) {
        Files::instance().tellRefused(file, "%s is not a valid picture: %s", file.c_str(), problem.c_str());
        return std::nullopt;
    }
    // Starts from the alpha that the reader declared. JPEG pixels are all opaque, so for them only
    // the flag changes.
    image->convertTo(alpha);
    return image;
}

bool Image::save(const std::string& path, bool withAlpha) const
{
    std::error_code error;
    return save(path, withAlpha, error);
}

bool Image::save(const std::string& path, bool withAlpha, std::error_code& error) const
{
    // The comparison is case-sensitive, and any other ending means PNG.
    const bool asJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    Bytes bytes;
    if (m_pixels.empty()) {
        // Neither format has an empty picture.
    } else if (!asJpeg) {
        bytes = encodePng(*this, withAlpha);
    } else {
        prepareCodecs();
        // RGB24 drops the alpha byte without touching the colours, so withAlpha makes no
        // difference to a JPEG.
        const Surface surface(SDL_ConvertSurfaceFormat(borrowAsSurface(*this).get(), SDL_PIXELFORMAT_RGB24, 0));
        SDL_RWops stream = streamInto(bytes);
        // The 0 keeps SDL_image from closing the stream, which lives on this stack.
        if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, 0, JpegQuality) != 0)
            bytes.clear();
    }
    // Empty bytes are the one sign of failure for both encoders, and for a picture without pixels.
    if (bytes.empty()) {
        logError("Cannot encode the picture %s", path.c_str());
        error = WriteFailure::Unencodable;
        return false;
    }
    return Files::writeAtomically(path, bytes, error);
}

void Image::convertTo(Alpha alpha)
{
    // Stores the new kind and compares it with the old in one step.
    if (alpha == std::exchange(m_alpha, alpha))
        return;
    for (Color4& pixel : m_pixels) {
        // Opaque pixels are the same in both forms.
        if (pixel.a != Opaque)
            pixel = alpha == Alpha::Premultiplied ? pixel.premultiplied() : unpremultiplied(pixel);
    }
}

void Image::flipVertically()
{
    // The middle row of an odd height stays: with 5 rows, 0 swaps with 4 and 1 with 3. A picture
    // without width has no pixel for at() to refer to.
    for (int y = 0; y < m_height / 2 && m_width > 0; ++y)
        std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

Image Image::halved() const
{
    Image half(std::max(m_width / 2, 1), std::max(m_height / 2, 1), {}, m_alpha);
    // A side of one pixel is taken twice.
    const int right = std::min(1, m_width - 1);
    const int below = std::min(1, m_height - 1);
    // An empty picture has nothing to read, so its half is one transparent pixel.
    for (int y = 0; y < half.m_height && !m_pixels.empty(); ++y) {
        for (int x = 0; x < half.m_width; ++x) {
            const Color4 pixels[] = {at(2 * x, 2 * y), at(2 * x + right, 2 * y), at(2 * x, 2 * y + below),
                                     at(2 * x + right, 2 * y + below)};
            const auto mean = [&](std::uint8_t Color4::*channel) {
                // Starting at 2 rounds to nearest: 1, 1, 2, 2 gives 8 / 4 = 2. All channels round
                // alike, so no premultiplied colour ends up above its alpha.
                int sum = 2;
                for (const Color4& pixel : pixels)
                    sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.at(x, y) = {mean(&Color4::r), mean(&Color4::g), mean(&Color4::b), mean(&Color4::a)};
        }
    }
    return half;
}

std::vector<Image> Image::makeMipmaps() const
{
    std::vector<Image> levels;
    // An 8 x 2 picture gives 4 x 1, 2 x 1 and 1 x 1, and one without pixels gives none. `last` is
    // taken anew after each push_back, which may move the levels.
    for (const Image* last = this; last->m_width > 1 || last->m_height > 1; last = &levels.back())
        levels.push_back(last->halved());
    return levels;
}

bool Image::isOpaque() const
{
    // A picture without pixels counts as opaque.
    return std::ranges::all_of(m_pixels, [](Color4 pixel) { return pixel.a == Opaque; });
}

Rect Image::getUsedBounds() const
{
    std::optional<Rect> bounds;
    for (int y = 0; y < m_height; ++y) {
        const auto row = pixels().subspan(indexOf(0, y), static_cast<std::size_t>(m_width));
        const auto first = std::ranges::find_if(row, isUsed);
        if (first == row.end())
            continue;
        // base() of the reverse search points just past the last used pixel. With pixels 2 and 5
        // used, that is 6 - 2 = 4 wide. The search must succeed, as `first` was found.
        const Rect used{first - row.begin(), y, std::find_if(row.rbegin(), row.rend(), isUsed).base() - first, 1};
        bounds = bounds ? bounds->unitedWith(used) : used;
    }
    // When no pixel is used, the answer is a default Rect.
    return bounds.value_or(Rect());
}

}  // namespace tavro
