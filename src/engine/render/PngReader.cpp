#include "engine/render/PngReader.h"

#include <csetjmp>
#include <memory>
#include <new>
#include <string_view>

#include <png.h>

namespace tavro {

namespace {

/// The decoder and what its calls back reach. libpng refuses a file by calling the error function, which must not
/// return: ours jumps back into `readPng`, past frames that hold nothing with a destructor.
struct PngDecoding {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf refused{};
    std::string problem;
    std::optional<Image> image;
    /// The pass that comes last: the seventh of an interlaced picture, whose rows each come once in every pass.
    int lastPass = 0;
    /// Whether the last row of the last pass came. The end chunk may stand after data that holds fewer.
    bool allRowsCame = false;
    /// Whether the compressed rows failed their check, which the decoder only warns of.
    bool checkFailed = false;
    bool ended = false;
};

/// libpng only warns when the compressed rows fail their check: before the last row came, and after it, where it also
/// takes data that does not inflate.
constexpr std::string_view ChecksumFailed = "ADLER32 checksum mismatch";
constexpr std::string_view DamagedAfterRows = "Truncated compressed data in IDAT";
/// The size is judged where the header is read, in words that name it, rather than by libpng's own limits.
constexpr png_uint_32 LargestSide = PNG_UINT_31_MAX;
/// libpng counts one more than the text and unknown chunks that it keeps: none, since none is read.
constexpr png_uint_32 KeptChunks = 1;
/// What a chunk other than the image data may claim. Those that are read, the palette and its transparency, hold
/// less than a kilobyte, and those that are skipped cost only their checksum.
constexpr png_alloc_size_t LargestChunk = png_alloc_size_t{16} << 20;

PngDecoding& decodingOf(png_structp png)
{
    return *static_cast<PngDecoding*>(png_get_progressive_ptr(png));
}

/// Nothing that the jump leaves may need a destructor: the words are kept first.
[[noreturn]] void refuse(PngDecoding& decoding, const char* problem)
{
    if (problem)
        decoding.problem = problem;
    std::longjmp(decoding.refused, 1);
}

/// Its header is read: the picture is checked, and the decoder asked for eight-bit RGBA whatever the file holds.
void prepare(png_structp png, png_infop info)
{
    PngDecoding& decoding = decodingOf(png);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    decoding.problem = Image::describeUnloadable({width, height});
    if (!decoding.problem.empty())
        refuse(decoding, nullptr);

    // Palettes and transparent colours become alpha, and grey becomes colour.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, Opaque, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    decoding.lastPass = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7 ? 6 : 0;
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * sizeof(Color4))
        refuse(decoding, "its pixels cannot be read as colours");
    bool room = true;
    try {
        decoding.image.emplace(static_cast<int>(width), static_cast<int>(height), Color4{}, Alpha::Straight);
    } catch (const std::bad_alloc&) {
        room = false;
    }
    if (!room)
        refuse(decoding, "there is no memory for its pixels");
}

/// Rows of an interlaced picture come again with each pass, to be combined with what came before; a row that a pass
/// does not reach comes empty.
void takeRow(png_structp png, png_bytep row, png_uint_32 number, int pass)
{
    PngDecoding& decoding = decodingOf(png);
    if (!decoding.image || number >= static_cast<png_uint_32>(decoding.image->getHeight()))
        return;
    if (row)
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&decoding.image->at(0, static_cast<int>(number))),
                                    row);
    decoding.allRowsCame =
        pass == decoding.lastPass && number + 1 == static_cast<png_uint_32>(decoding.image->getHeight());
}

/// Chunks that the picture does not need, such as text, are skipped unread, and limits are ours rather than those that
/// each build of libpng has. Every checksum is checked: a chunk's own, and that of the compressed rows.
void prepareDecoder(png_structp png)
{
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_user_limits(png, LargestSide, LargestSide);
    png_set_chunk_cache_max(png, KeptChunks);
    png_set_chunk_malloc_max(png, LargestChunk);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_set_option(png, PNG_IGNORE_ADLER32, 0);
}

}  // namespace

std::optional<Image> readPng(std::string_view file, std::string& problem)
{
    PngDecoding decoding;
    const auto fail = [](png_structp png, png_const_charp words) {
        refuse(*static_cast<PngDecoding*>(png_get_error_ptr(png)), words);
    };
    // Mostly of what is not read, such as data left over after the last row; but compressed rows that fail their check
    // are damage.
    const auto warn = [](png_structp png, png_const_charp words) {
        const std::string_view warning = words ? words : "";
        if (warning.ends_with(ChecksumFailed) || warning == DamagedAfterRows)
            static_cast<PngDecoding*>(png_get_error_ptr(png))->checkFailed = true;
    };
    decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, fail, warn);
    decoding.info = decoding.png ? png_create_info_struct(decoding.png) : nullptr;
    const std::unique_ptr<PngDecoding, void (*)(PngDecoding*)> destroyed(&decoding, [](PngDecoding* done) {
        if (done->png)
            png_destroy_read_struct(&done->png, done->info ? &done->info : nullptr, nullptr);
    });
    if (!decoding.info) {
        problem = "there is no memory for its decoder";
        return std::nullopt;
    }
    if (setjmp(decoding.refused) != 0) {
        problem = decoding.problem;
        return std::nullopt;
    }
    prepareDecoder(decoding.png);
    png_set_progressive_read_fn(decoding.png, &decoding, prepare, takeRow,
                                [](png_structp png, png_infop) { decodingOf(png).ended = true; });
    // The whole file at once: the decoder takes what it needs, and calls back as it goes.
    png_process_data(decoding.png, decoding.info, reinterpret_cast<png_bytep>(const_cast<char*>(file.data())),
                     file.size());
    if (decoding.checkFailed) {
        problem = "its compressed data fails its check";
        return std::nullopt;
    }
    if (!decoding.ended || !decoding.allRowsCame) {
        problem = "it breaks off before its end";
        return std::nullopt;
    }
    return std::move(decoding.image);
}

}  // namespace tavro
