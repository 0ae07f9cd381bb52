/*
 * Tests how pictures are saved, decoded, refused and cached. Most tests build a file's bytes with
 * libpng, zlib or the JPEG samples, write them out, load them through `Image`, `Sprite` or
 * `TextureCache`, and compare pixels or the complaints gathered in `problems`. As that list grows
 * with each complaint, loops clear it before each case. Crafted files are also held to a cost,
 * measured as processor time or as the JPEG reader's own count of work. The last tests follow the
 * cache, whose background loads answer either at once or in a later frame.
 */
#include "DrawingTest.h"
#include "JpegSamples.h"
#include "engine/files/Files.h"
#include "engine/render/JpegReader.h"
#include "engine/render/TextureCache.h"
#include "support/PictureBomb.h"

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <ctime>
#include <tuple>
#include <vector>

namespace tavro {
namespace {

using PictureTest = DrawingTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(PictureTest, SavesByEndingAndLoadsPremultipliedUnlessAskedNotTo)
{
    // Half-transparent glass tells the two forms apart: premultiplied, 200 * 128 / 255 is 100, and
    // 100 and 50 become 50 and 25.
    const std::string glass = writePicture("glass.png", Image(3, 2, {200, 100, 50, 128}, Alpha::Straight));
    EXPECT_EQ(Image::load(glass)->at(2, 1), (Color4{100, 50, 25, 128}));
    EXPECT_EQ(Image::load(glass, Alpha::Straight)->at(2, 1), (Color4{200, 100, 50, 128}));

    const std::string photo = writePicture("photo.jpg", paintQuarters());
    EXPECT_TRUE(Files::instance().readText(photo)->starts_with("\xFF\xD8"));
    // JPEG is lossy, so the colour only has to be near.
    EXPECT_TRUE(isNear(Image::load(photo)->at(2, 2), Red, 12));

    EXPECT_FALSE(paintQuarters().save(saves.path() + "no/such/folder.png"));
    EXPECT_FALSE(Image().save(saves.path() + "empty.png"));
}

TEST_F(PictureTest, APngComesBackPixelForPixelWithOrWithoutItsAlpha)
{
    // Every byte value in every channel, and rows that differ from the one above, so that a filter or channel fault
    // shows.
    Image noise(37, 23, {}, Alpha::Straight);
    for (int y = 0; y < noise.getHeight(); ++y) {
        for (int x = 0; x < noise.getWidth(); ++x) {
            // The casts below keep the low byte, so the channels wrap at different places and
            // neighbours differ.
            const int seed = (x * 131 + y * 71) * 7;
            noise.at(x, y) = Color4{static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(seed >> 3),
                                    static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - seed)};
        }
    }
    for (const bool withAlpha : {true, false}) {
        const std::string file = saves.path() + (withAlpha ? "alpha.png" : "flat.png");
        ASSERT_TRUE(noise.save(file, withAlpha));
        // Loaded straight, because premultiplying would round away colour wherever the alpha is
        // low.
        const auto loaded = Image::load(file, Alpha::Straight);
        ASSERT_TRUE(loaded);
        ASSERT_EQ(loaded->getSize(), noise.getSize());
        for (int y = 0; y < noise.getHeight(); ++y) {
            for (int x = 0; x < noise.getWidth(); ++x) {
                // Without its alpha the picture comes back opaque, but its colours must not have
                // been multiplied by the alpha dropped.
                Color4 expected = noise.at(x, y);
                if (!withAlpha)
                    expected.a = Opaque;
                ASSERT_EQ(loaded->at(x, y), expected) << x << "," << y << (withAlpha ? " with alpha" : "");
            }
        }
    }
}

TEST_F(PictureTest, ABrokenPictureGivesNullAndOneLine)
{
    for (const std::string& whole : {quarters, writePicture("photo.jpg", paintQuarters())}) {
        const std::string bytes = *Files::instance().readText(whole);
        // Nothing at all, barely more than a PNG's signature of 8 bytes, half the file, and all
        // but its tail. For a PNG, the last 30 bytes are the closing chunk of 12 and 18 before it.
        for (const std::size_t length : {std::size_t{0}, std::size_t{12}, bytes.size() / 2, bytes.size() - 30}) {
            // Each length overwrites the same file. It is decoded anew because it changed; an
            // unchanged one would be refused without a complaint.
            const std::string file = writeFile("broken_" + whole, bytes.substr(0, length));
            // Decoders may print warnings of their own, which `problems` would not show. One line
            // on the error stream means that just our complaint was written.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(Sprite::create(file)) << file << " of " << length;
            EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << "a decoder spoke too";
            EXPECT_TRUE(complainedOnceOf(file));
        }
    }
}

/// The same JPEG, with another size written into its frame header.
std::string withJpegSize(std::string jpeg, std::uint16_t width, std::uint16_t height)
{
    // FF C0 marks a baseline frame, so a progressive JPEG, whose frame has another marker, gives
    // an empty string.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame == std::string::npos)
        return {};
    // After the marker, the length and the precision comes the height, then the width, high bytes
    // first: 60000 is written as EA 60.
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

TEST_F(PictureTest, APictureLargerThanAnyTextureIsRefusedUndecodedByNameAndSize)
{
    const std::string photo = *Files::instance().readText(writePicture("photo.jpg", paintQuarters()));
    // The bounds are two: 8193 is one more than a side may have, while 8000 x 8000 keeps to the
    // sides but has too many pixels. The JPEG's height and width are tried apart from the PNG's,
    // since each format has its own header.
    for (const auto& [name, bytes, size] : {std::tuple{"bomb.png", pictureBomb(60000, 60000), "60000 x 60000"},
                                            {"wide.png", pictureBomb(Image::MaxSide + 1, 1), "8193 x 1"},
                                            {"many.png", pictureBomb(8000, 8000), "8000 x 8000"},
                                            {"bomb.jpg", withJpegSize(photo, 60000, 60000), "60000 x 60000"},
                                            {"wide.jpg", withJpegSize(photo, 20, Image::MaxSide + 1), "20 x 8193"}}) {
        SCOPED_TRACE(name);
        problems.clear();
        EXPECT_FALSE(Image::load(writeFile(name, bytes)));
        // ElementsAre takes exactly one complaint, which must hold both the name and the size.
        EXPECT_THAT(problems, ElementsAre(AllOf(HasSubstr(name), HasSubstr(size))));
    }

    // Up to the bounds, a picture loads.
    const Image longest(Image::MaxSide, 2, Red);
    EXPECT_EQ(Image::load(writePicture("longest.png", longest))->getSize(), longest.getSize());

    // One of no pixels holds nothing, rather than too much.
    problems.clear();
    // A height of zero must be called invalid; the word "texture" belongs to the refusal of
    // pictures that are too large.
    EXPECT_FALSE(Image::load(writeFile("flat.png", pictureBomb(16, 0))));
    EXPECT_THAT(problems,
                ElementsAre(AllOf(HasSubstr("flat.png is not a valid picture: "), Not(HasSubstr("texture")))));
}

/// Opaque red rows of a picture `side` pixels wide and high, deflated, after which the data goes on to inflate to
/// `extraMiB` more of zeros: blocks that each start afresh, so that one can stand for all.
std::string redRowsThenZeros(int side, int extraMiB)
{
    // One stream packs both parts, and the rows must go first: zlib puts its two-byte header
    // before the first output, and a repeated block may not contain it.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto pack = [&](const std::string& bytes) {
        // The extra 64 bytes leave room for the flush marker, so that one call of deflate is
        // enough.
        std::string packed(deflateBound(&stream, bytes.size()) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        // A full flush ends on a whole byte and forgets earlier data, so the block of zeros can be
        // repeated without referring back to what stood before it.
        deflate(&stream, Z_FULL_FLUSH);
        packed.resize(packed.size() - stream.avail_out);
        return packed;
    };
    std::string rows;
    for (int y = 0; y < side; ++y) {
        // Each row starts with its filter byte, here 0 for none. A side of 16 gives 16 * (1 + 64)
        // = 1040 bytes.
        rows += '\0';
        for (int x = 0; x < side; ++x)
            rows += std::string("\xFF\0\0\xFF", 4);
    }
    const std::string zeros(1 << 20, '\0');
    std::string data = pack(rows);
    const std::string block = pack(zeros);
    // The stream is dropped without being finished; its last block and its check are added by hand
    // below.
    deflateEnd(&stream);

    // The check covers the inflated bytes, not the packed ones.
    auto check = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    const auto zerosCheck = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(zeros.data()), zeros.size());
    for (int count = 0; count < extraMiB; ++count) {
        data += block;
        // Combining two checks needs only the length of the second part, so gigabytes of zeros are
        // accounted for without being run through.
        check = adler32_combine(check, zerosCheck, static_cast<z_off_t>(zeros.size()));
    }
    // An empty last block, and the check of all that came before.
    data += std::string("\x03\x00", 2);
    // The check is stored high byte first, unlike the bits of the deflated data.
    for (int shift = 24; shift >= 0; shift -= 8)
        data += static_cast<char>(check >> shift);
    return pngOf(static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side), data);
}

// Processor time of the calling thread alone, so that a busy machine does not fail a test. Work
// done on another thread would not be counted.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(PictureTest, APngIsReadToItsLastRowAndNoFurther)
{
    // Four GiB that a file of four MiB holds, which takes seconds to inflate.
    const std::string file = writeFile("long.png", redRowsThenZeros(16, 4096));
    const double start = threadSeconds();
    const auto image = Image::load(file);
    const double seconds = threadSeconds() - start;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getSize(), Size(16, 16));
    // The last pixel shows that the rows were read to their end before the reader stopped.
    EXPECT_EQ(image->at(15, 15), Red);
    EXPECT_LT(seconds, 1.0);
}

/// A PNG that libpng writes of the picture, in one of the forms that a file may take. Grey takes the red channel, and
/// a palette holds the picture's colours.
std::string encodePng(const Image& image, int colorType, int bitDepth, int interlace)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands its output over in pieces, and each is appended to `bytes` through the pointer
    // given here. In memory there is nothing to flush, hence the null.
    png_set_write_fn(
        png, &bytes,
        [](png_structp self, png_bytep data, std::size_t size) {
            static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    const auto width = static_cast<png_uint_32>(image.getWidth());
    png_set_IHDR(png, info, width, static_cast<png_uint_32>(image.getHeight()), bitDepth, colorType, interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < image.getHeight(); ++y) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < image.getWidth(); ++x) {
            const Color4 pixel = image.at(x, y);
            if (colorType == PNG_COLOR_TYPE_PALETTE) {
                // Each pixel gets a palette entry of its own, even for a repeated colour, so its
                // index is the number of entries so far. A palette has room for 256, which limits
                // such a picture to 256 pixels.
                row.push_back(static_cast<png_byte>(palette.size()));
                palette.push_back({pixel.r, pixel.g, pixel.b});
                alphas.push_back(pixel.a);
                continue;
            }
            std::vector<png_byte> channels{pixel.r};
            // The colour type is a set of bits: grey alone has neither the colour nor the alpha
            // bit, and RGBA has both.
            if (colorType & PNG_COLOR_MASK_COLOR)
                channels.insert(channels.end(), {pixel.g, pixel.b});
            if (colorType & PNG_COLOR_MASK_ALPHA)
                channels.push_back(pixel.a);
            for (const png_byte channel : channels) {
                // Sixteen bits repeat the byte, which stripping gives back.
                row.push_back(channel);
                if (bitDepth == 16)
                    row.push_back(channel);
            }
        }
    }
    if (!palette.empty()) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        // A palette has no alpha itself; the transparency chunk gives one for each entry.
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // libpng keeps only these pointers, so `rows` has to stay alive and unchanged until the
    // picture is written.
    std::vector<png_bytep> rowPointers;
    for (auto& row : rows)
        rowPointers.push_back(row.data());
    png_set_rows(png, info, rowPointers.data());
    // Writes header, rows and end in one call, and splits the rows into passes when the picture is
    // interlaced.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST_F(PictureTest, EveryFormOfPngLoadsAsStraightColours)
{
    // Odd sizes, so that each pass of an interlaced one has rows of its own.
    Image painted(11, 7, {}, Alpha::Straight);
    // The factors keep each channel within a byte: at most 230, 222 and 60, and an alpha from 165
    // to 255.
    for (int y = 0; y < painted.getHeight(); ++y) {
        for (int x = 0; x < painted.getWidth(); ++x)
            painted.at(x, y) = {static_cast<std::uint8_t>(x * 23), static_cast<std::uint8_t>(y * 37),
                                static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(255 - x * 9)};
    }
    for (const auto& [name, colorType, bitDepth, interlace] : {
             std::tuple{"grey.png", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
             {"grey_alpha.png", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
             {"palette.png", PNG_COLOR_TYPE_PALETTE, 8, PNG_INTERLACE_NONE},
             {"deep.png", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE},
             {"interlaced.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7},
         }) {
        SCOPED_TRACE(name);
        const auto image =
            Image::load(writeFile(name, encodePng(painted, colorType, bitDepth, interlace)), Alpha::Straight);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->getSize(), painted.getSize());
        // A grey file holds the red channel alone, so red is expected in all three colours.
        const bool gray = (colorType & PNG_COLOR_MASK_COLOR) == 0;
        // The palette type lacks the alpha bit, yet its transparency chunk brings the alphas back.
        const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || colorType == PNG_COLOR_TYPE_PALETTE;
        for (int y = 0; y < painted.getHeight(); ++y) {
            for (int x = 0; x < painted.getWidth(); ++x) {
                const Color4 pixel = painted.at(x, y);
                const Color4 expected{pixel.r, gray ? pixel.r : pixel.g, gray ? pixel.r : pixel.b,
                                      alpha ? pixel.a : Opaque};
                ASSERT_EQ(image->at(x, y), expected) << x << "," << y;
            }
        }
    }

    // A small interlaced picture has passes without pixels, which are whole all the same.
    for (int width = 1; width <= 9; ++width) {
        for (int height = 1; height <= 9; ++height) {
            const Image small(width, height, Green, Alpha::Straight);
            const std::string name = formatText("small_%dx%d.png", width, height);
            const auto image =
                Image::load(writeFile(name, encodePng(small, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7)));
            ASSERT_TRUE(image) << name;
            EXPECT_EQ(image->at(width - 1, height - 1), Green) << name;
        }
    }
}

/// A PNG taken apart at its image data: the chunks before it, the data of all its IDAT chunks, and the chunks after.
struct PngParts {
    explicit PngParts(const std::string& png)
    {
        // A PNG starts with 8 bytes of signature. Each chunk then adds 12 bytes to its data:
        // length, type and check, of 4 each.
        constexpr std::size_t Signature = 8;
        constexpr std::size_t Framing = 12;
        before = png.substr(0, Signature);
        for (std::size_t at = Signature; at + Framing <= png.size();) {
            const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(png[at + offset]); };
            // The length is stored high byte first and counts the data alone.
            const std::size_t length = std::size_t{byte(0)} << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
            const std::string chunk = png.substr(at, Framing + length);
            // Only the data is kept of an IDAT chunk, so several become one run. The first one
            // that holds data also divides the chunks before from those after.
            if (png.compare(at + 4, 4, "IDAT") == 0)
                data += chunk.substr(8, length);
            else
                (data.empty() ? before : after) += chunk;
            at += chunk.size();
        }
    }

    /// Put together again with other image data, and with these chunks on either side of it.
    std::string with(const std::string& imageData, const std::string& around = "") const
    {
        // `pngChunk` frames the new data, so a test can change the contents without spoiling the
        // chunk. `around` appears twice, so that text is met both before and after the rows.
        return before + around + pngChunk("IDAT", imageData) + around + after;
    }

    /// The image data inflated: the rows, each after its filter byte, pass after pass.
    std::string rows() const
    {
        // Room for 1 MiB, which the small pictures of these tests stay far below.
        std::string inflated(1 << 20, '\0');
        auto size = static_cast<uLongf>(inflated.size());
        uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                   data.size());
        // uncompress has replaced the capacity in `size` by the number of bytes it wrote.
        inflated.resize(size);
        return inflated;
    }

    std::string before;
    std::string data;
    std::string after;
};

TEST_F(PictureTest, APngCostsWhatItsRowsCostWhateverTextItHolds)
{
    // Each inflates to 7 MiB, within what libpng would take of one, and a file of 8 MB holds a thousand.
    const std::string text = deflated(std::string(7 << 20, 'a'));
    std::string chunks;
    for (int count = 0; count < 100; ++count) {
        // The explicit length keeps the zeros: one ends the keyword, the other names the
        // compression method.
        chunks += pngChunk("zTXt", std::string("Comment\0\0", 9) + text);
        // After the keyword come the flag for compressed text, the method, and an empty language
        // and translated keyword, each closed by a zero.
        chunks += pngChunk("iTXt", std::string("Comment\0\1\0\0\0", 12) + text);
    }
    chunks += pngChunk("tEXt", "Comment" + std::string(1, '\0') + std::string(1 << 20, 'a'));
    const PngParts parts(encodePng(paintQuarters(), PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE));
    const std::string file = writeFile("text.png", parts.with(parts.data, chunks));

    // Only the loading is timed, not the building of the file.
    const double start = threadSeconds();
    const auto image = Image::load(file);
    const double seconds = threadSeconds() - start;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->at(19, 19), Color4::White);
    EXPECT_LT(seconds, 1.0);
}

TEST_F(PictureTest, APictureIsRefusedUnlessEachRowOfEachPassCameWhole)
{
    const Image painted = paintQuarters();
    const PngParts flat(encodePng(painted, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_NONE));
    const PngParts interlaced(encodePng(painted, PNG_COLOR_TYPE_RGB_ALPHA, 8, PNG_INTERLACE_ADAM7));
    // A filter byte and 20 pixels of 4 bytes make 81.
    const std::size_t rowBytes = 1 + painted.getWidth() * sizeof(Color4);
    const std::string rows = flat.rows();
    const std::string passes = interlaced.rows();
    // Makes sure that the rows were unpacked whole, as the cases below cut them at places worked
    // out from their size.
    ASSERT_EQ(rows.size(), rowBytes * painted.getHeight());
    // The check of the compressed rows comes last: with them, and in a chunk of its own after them.
    constexpr std::size_t Check = 4;
    // The rows inflate as before; one flipped bit in the last byte spoils only the check behind
    // them.
    std::string wrongCheck = flat.data;
    wrongCheck.back() = static_cast<char>(wrongCheck.back() ^ 1);
    // Here the rows are complete before the second chunk begins, so a reader that stops at the
    // last row would miss the wrong check.
    const std::string checkApart = flat.before + pngChunk("IDAT", wrongCheck.substr(0, wrongCheck.size() - Check)) +
                                   pngChunk("IDAT", wrongCheck.substr(wrongCheck.size() - Check)) + flat.after;
    // A chunk that is not read is checked all the same.
    std::string badCrc = pngChunk("tEXt", std::string("Comment\0text", 12));
    // A chunk ends with its own check, so this leaves its text intact.
    badCrc.back() = static_cast<char>(badCrc.back() ^ 1);
    const std::string arithmetic = encodeJpeg(painted, JpegKind::Arithmetic);
    // The cut sample keeps half of what follows this marker and gets an end marker. It must still
    // be refused for its coding, not for being short.
    const std::size_t scan = arithmetic.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const std::string breaksOff = "it breaks off before its end";

    // No words: it loads.
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"whole.png", flat.with(deflated(rows)), ""},
        {"whole_interlaced.png", interlaced.with(deflated(passes)), ""},
        {"half.png", flat.with(deflated(rows.substr(0, rows.size() / 2))), breaksOff},
        {"one_row.png", pngOf(1363, 768, deflated(std::string(1 + 1363 * sizeof(Color4), '\0'))), breaksOff},
        {"bomb.png", pictureBomb(8192, 4096), breaksOff},
        // The seventh pass holds the odd rows whole, and the last of them is missing.
        {"last_pass.png", interlaced.with(deflated(passes.substr(0, passes.size() - rowBytes))), breaksOff},
        {"adler.png", flat.with(wrongCheck), "its compressed data fails its check"},
        {"adler_apart.png", checkApart, "its compressed data fails its check"},
        {"crc.png", flat.with(flat.data, badCrc), "CRC error"},
        {"arithmetic.jpg", arithmetic, "coded arithmetically"},
        {"arithmetic_cut.jpg", arithmetic.substr(0, scan + (arithmetic.size() - scan) / 2) + "\xFF\xD9",
         "coded arithmetically"},
    };
    for (const auto& [name, bytes, words] : cases) {
        SCOPED_TRACE(name);
        problems.clear();
        const auto image = Image::load(writeFile(name, bytes));
        // The whole files show that taking a PNG apart and packing it again does no harm, so the
        // refusals come from the damage alone.
        if (words.empty()) {
            ASSERT_TRUE(image);
            EXPECT_EQ(image->at(19, 19), Color4::White);
            EXPECT_EQ(image->at(0, 0), Red);
            EXPECT_THAT(problems, testing::IsEmpty());
            continue;
        }
        EXPECT_FALSE(image);
        EXPECT_THAT(problems,
                    ElementsAre(AllOf(HasSubstr(std::string(name) + " is not a valid picture: "), HasSubstr(words))));
    }
}

TEST_F(PictureTest, EveryKindOfJpegLoadsAsItsDecoderReadsIt)
{
    const Image painted = paintQuarters();
    // Only a baseline sample can be taken apart in this way, as the frame header is recognised by
    // its baseline marker.
    const JpegParts parts(encodeJpeg(painted, JpegKind::Baseline));
    const std::string fill = "\xFF\xFF\xFF";
    for (const auto& [name, bytes] : {
             std::pair{"baseline.jpg", encodeJpeg(painted, JpegKind::Baseline)},
             {"progressive.jpg", encodeJpeg(painted, JpegKind::Progressive)},
             {"inks.jpg", encodeJpeg(painted, JpegKind::Inks)},
             // Fill bytes may stand before any marker.
             {"fill.jpg", "\xFF\xD8" + fill + parts.tables + fill + parts.frameHeader + fill + parts.scans},
             // Its size is that of the frame, not of bytes that look like one.
             {"comment.jpg",
              "\xFF\xD8" + jpegComment(parts.frame(60000, 60000)) + parts.tables + parts.frameHeader + parts.scans},
         }) {
        SCOPED_TRACE(name);
        const auto image = Image::load(writeFile(name, bytes));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getSize(), painted.getSize());
        // One pixel from each quarter, so that swapped channels, inverted inks or a flipped
        // picture would show.
        for (const auto& [x, y] : {std::pair{3, 3}, {16, 3}, {3, 16}, {16, 16}})
            EXPECT_TRUE(isNear(image->at(x, y), painted.at(x, y), 12)) << x << "," << y;
    }
    // Checked after the loop, so none of the five may have brought a complaint.
    EXPECT_THAT(problems, testing::IsEmpty());

    // As many scans as are allowed: a grey picture, each coefficient on its own.
    EXPECT_EQ(Image::load(writeFile("scans.jpg", encodeJpegInScans(64, 48, JpegReader::MaxScans)))->getSize(),
              Size(64, 48));
}

TEST_F(PictureTest, ACraftedJpegIsRefusedByNameBeforeItCostsMoreThanItsSize)
{
    const JpegParts parts(encodeJpeg(paintQuarters(), JpegKind::Baseline));
    const auto stuffed = [&](std::uint16_t side) {
        // The decoder skips the pair FF 00 as filler. Taken as a marker with a length, it jumps over the true frame
        // header into the comment, which holds one of one pixel.
        const std::string frame = parts.frame(side, side);
        // The false length counts its own 2 bytes, the 19 of the true header, and the marker and
        // length of the comment, 4 in all. That makes 25, which lands on the first byte of the
        // header inside the comment.
        const auto jump = static_cast<char>(2 + frame.size() + 4);
        return std::string("\xFF\xD8\xFF\0\0", 5) + jump + frame + jpegComment(parts.frame(1, 1)) + parts.tables +
               parts.scans;
    };
    const std::string progressive = encodeJpeg(paintQuarters(), JpegKind::Progressive);
    const std::string cut = progressive.substr(0, progressive.size() / 2);
    // Gives plain words the same matcher type as the combined condition of one case, so that all
    // fit in one table.
    const auto words = [](const std::string& text) { return testing::Matcher<const std::string&>(HasSubstr(text)); };

    // The last value says whether some decoding comes before the refusal. It does only where the
    // scans themselves are at issue; the other files must be turned away with no work done.
    const std::tuple<const char*, std::string, testing::Matcher<const std::string&>, bool> cases[] = {
        {"stuffed.jpg", stuffed(60000), words("extraneous bytes"), false},
        {"stuffed_less.jpg", stuffed(12000), words("extraneous bytes"), false},
        {"stray.jpg", "\xFF\xD8" + parts.tables + "\x12\x34" + parts.frameHeader + parts.scans,
         words("extraneous bytes"), false},
        {"filled.jpg", "\xFF\xD8" + parts.tables + "\xFF\xFF\xFF" + parts.frame(60000, 60000) + parts.scans,
         words("its 60000 x 60000 pixels are more than any texture can hold"), false},
        {"empty.jpg", "\xFF\xD8" + parts.tables + parts.frame(16, 0) + parts.scans,
         AllOf(HasSubstr("is not a valid picture: "), Not(HasSubstr("texture"))), false},
        {"cut.jpg", cut, words("breaks off"), false},
        // Each scan is a pass over the whole picture: valid ones of one coefficient each, and refinements of bits
        // already refined, as a file of a few kilobytes can hold by the thousand.
        {"scans.jpg", encodeJpegInScans(64, 48, JpegReader::MaxScans + 1),
         words(formatText("more than %d scans", JpegReader::MaxScans)), true},
        {"refined.jpg", repeatLastScan(progressive, 1000), words("progression"), true},
    };
    for (const auto& [name, bytes, refusal, decodesFirst] : cases) {
        SCOPED_TRACE(name);
        problems.clear();
        // The first check goes the way a game loads a picture, to see the complaint. The reader is
        // then run on the same bytes directly, as it alone tells how much work it did.
        EXPECT_FALSE(Image::load(writeFile(name, bytes)));
        EXPECT_THAT(problems, ElementsAre(AllOf(HasSubstr(std::string(name) + " is not a valid picture"), refusal)));

        JpegReader reader(bytes);
        EXPECT_FALSE(reader.read());
        EXPECT_EQ(reader.getWorkDone() > 0, decodesFirst) << reader.getWorkDone();
    }
}

TEST_F(PictureTest, APurgeKeepsWhatIsShownAndAMissingFileMayAppearLater)
{
    auto& cache = TextureCache::instance();
    // This failure must not be remembered, or the sprite below would not find the file once it is
    // written.
    EXPECT_FALSE(cache.load("late.png"));
    const auto shown = Sprite::create(writePicture("late.png", Image(4, 4)));
    ASSERT_TRUE(shown);

    // Counted while the sprite already holds its texture, so the sums below concern only the two
    // added after it.
    const std::size_t bytes = Texture::getTotalBytes();
    cache.load(quarters);
    cache.add("key", Image(8, 8));
    // The pictures of 20 by 20 and 8 by 8 are held by the cache alone, as their results are
    // dropped here.
    EXPECT_EQ(Texture::getTotalBytes(), bytes + (400 + 64) * sizeof(Color4));
    cache.removeUnused();
    EXPECT_EQ(Texture::getTotalBytes(), bytes);
    // The cache finds a texture by its full path, and the sprite's own survived the purge.
    EXPECT_EQ(cache.find(resources.path() + "late.png"), shown->getTexture());
}

TEST_F(PictureTest, EachBackgroundLoadCallsBackOnce)
{
    std::string heard;
    const auto load = [&](const std::string& file) {
        TextureCache::instance().loadInBackground(file, [&](const auto& texture) { heard += texture ? "+" : "-"; });
    };
    // A file that does not exist is answered at once, before any frame has run.
    load("missing.png");
    load(quarters);
    // Asked for twice before the first is done, the picture still has to answer each caller.
    load(quarters);
    EXPECT_EQ(heard, "-");
    runFrame();
    EXPECT_EQ(heard, "-++");

    // It is in the cache by now, so this callback comes at once; the broken file's waits for a
    // later frame.
    load(quarters);
    load(writeFile("broken.png", "no picture"));
    EXPECT_EQ(heard, "-+++");
    // Lets the last callback come while `heard`, which it writes to, still exists.
    runFor(0.1);
    EXPECT_EQ(heard, "-+++-");
}

TEST_F(PictureTest, ARefusedPictureIsReadAgainOnlyOnceItChanges)
{
    auto& cache = TextureCache::instance();
    // Holds the whole file despite its name; only half of it is written at first, and the whole
    // later.
    const std::string cut = *Files::instance().readText(quarters);
    const std::string file = writeFile("changing.png", cut.substr(0, cut.size() / 2));
    std::string heard;
    const auto loadInBackground = [&] {
        cache.loadInBackground(file, [&](const auto& texture) { heard += texture ? "+" : "-"; });
        // Runs frames until the answer is in, so that `heard` can be checked right after the call.
        runFor(0.1);
    };

    EXPECT_FALSE(cache.load(file));
    EXPECT_TRUE(complainedOnceOf(file));
    // The refusal holds for each way in: a direct load, a background load and a sprite give null
    // without decoding again.
    EXPECT_FALSE(cache.load(file));
    loadInBackground();
    EXPECT_FALSE(Sprite::create(file));
    EXPECT_EQ(heard, "-");
    EXPECT_THAT(problems, ElementsAre()) << "the unchanged file was decoded again";

    // Written anew, whole or damaged again, it is read again.
    writeFile("changing.png", cut);
    EXPECT_TRUE(cache.load(file));
    // Without this the good texture in the cache could answer for the damaged file written next.
    cache.remove(file);
    writeFile("changing.png", "no picture");
    loadInBackground();
    EXPECT_EQ(heard, "--");
    EXPECT_TRUE(complainedOnceOf(file));
}

}  // namespace
}  // namespace tavro
