#include "engine/render/PngReader.h"

#include <csetjmp>
#include <memory>
#include <new>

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
    bool ended = false;
};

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

/// Rows of an interlaced picture come again with each pass, to be combined with what came before.
void takeRow(png_structp png, png_bytep row, png_uint_32 number, int)
{
    PngDecoding& decoding = decodingOf(png);
    if (row && decoding.image && number < static_cast<png_uint_32>(decoding.image->getHeight()))
        png_progressive_combine_row(png, reinterpret_cast<png_bytep>(&decoding.image->at(0, static_cast<int>(number))),
                                    row);
}

}  // namespace

std::optional<Image> readPng(std::string_view file, std::string& problem)
{
    PngDecoding decoding;
    const auto fail = [](png_structp png, png_const_charp words) {
        refuse(*static_cast<PngDecoding*>(png_get_error_ptr(png)), words);
    };
    // Such as data left over after the last row, which is not read.
    const auto warn = [](png_structp, png_const_charp) {};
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
    png_set_progressive_read_fn(decoding.png, &decoding, prepare, takeRow,
                                [](png_structp png, png_infop) { decodingOf(png).ended = true; });
    if (setjmp(decoding.refused) != 0) {
        problem = decoding.problem;
        return std::nullopt;
    }
    // The whole file at once: the decoder takes what it needs, and calls back as it goes.
    png_process_data(decoding.png, decoding.info, reinterpret_cast<png_bytep>(const_cast<char*>(file.data())),
                     file.size());
    if (!decoding.ended) {
        problem = "it breaks off before its end";
        return std::nullopt;
    }
    return std::move(decoding.image);
}

}  // namespace tavro
