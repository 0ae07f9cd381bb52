#include "engine/render/JpegReader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

// It leans on the types that <cstdio> declares.
#include <jpeglib.h>

namespace tavro {

/// The decoder and what its calls back reach. libjpeg refuses a file by calling `error_exit`, which must not return:
/// ours jumps back into `attempt`. The steps that it runs hold nothing with a destructor, so the jump skips none.
struct JpegDecoding {
    std::string_view file;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf refused{};
    char words[JMSG_LENGTH_MAX] = {};
    bool created = false;
    std::string problem;
    long workDone = 0;
    long lastCount = 0;
    /// While rows are read: where they go, and one row of inks when the file holds those rather than light.
    Image* image = nullptr;
    std::vector<JSAMPLE> inks;
};

namespace {

JpegDecoding& decoderOf(j_common_ptr info)
{
    return *static_cast<JpegDecoding*>(info->client_data);
}

[[noreturn]] void refuse(j_common_ptr info)
{
    JpegDecoding& decoder = decoderOf(info);
    info->err->format_message(info, decoder.words);
    std::longjmp(decoder.refused, 1);
}

/// libjpeg's own advice is to take its warnings as fatal: each marks data that it patches over and decodes on, which
/// is how a few bytes come to cost minutes. Its traces say nothing wrong.
void warnOrTrace(j_common_ptr info, int level)
{
    if (level < 0)
        info->err->error_exit(info);
}

void countWork(j_common_ptr info)
{
    JpegDecoding& decoder = decoderOf(info);
    // The counter starts again with each pass.
    const long count = info->progress->pass_counter;
    decoder.workDone += std::max(count - decoder.lastCount, 0L);
    decoder.lastCount = count;
    if (decoder.info.input_scan_number <= JpegReader::MaxScans)
        return;
    std::snprintf(decoder.words, sizeof decoder.words, "it has more than %d scans", JpegReader::MaxScans);
    std::longjmp(decoder.refused, 1);
}

void create(JpegDecoding& decoder)
{
    jpeg_create_decompress(&decoder.info);
    decoder.created = true;
    decoder.info.mem->max_memory_to_use = JpegReader::MaxMemory;
    decoder.info.progress = &decoder.progress;
    jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(decoder.file.data()),
                 static_cast<unsigned long>(decoder.file.size()));
}

/// Files of inks keep them inverted, as the writers of such files do: 255 is no ink.
void lightFromInks(const JSAMPLE* inks, Color4* row, std::size_t width)
{
    const auto light = [](int ink, int black) { return static_cast<std::uint8_t>((ink * black + 127) / 255); };
    for (std::size_t x = 0; x < width; ++x, inks += 4)
        row[x] = {light(inks[0], inks[3]), light(inks[1], inks[3]), light(inks[2], inks[3]), Opaque};
}

void readRows(JpegDecoding& decoder)
{
    jpeg_decompress_struct& info = decoder.info;
    Image& image = *decoder.image;
    while (info.output_scanline < info.output_height) {
        Color4* row = &image.at(0, static_cast<int>(info.output_scanline));
        // Light comes as the four bytes of a pixel, its alpha opaque.
        JSAMPROW target = decoder.inks.empty() ? reinterpret_cast<JSAMPROW>(row) : decoder.inks.data();
        jpeg_read_scanlines(&info, &target, 1);
        if (!decoder.inks.empty())
            lightFromInks(decoder.inks.data(), row, static_cast<std::size_t>(image.getWidth()));
    }
    // Which reads on to the end, so that damage after the last row is refused too.
    jpeg_finish_decompress(&info);
}

}  // namespace

JpegReader::JpegReader(std::string_view file) : m_decoder(std::make_unique<JpegDecoding>())
{
    JpegDecoding& decoder = *m_decoder;
    decoder.file = file;
    decoder.info.client_data = &decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = refuse;
    decoder.errors.emit_message = warnOrTrace;
    decoder.errors.output_message = [](j_common_ptr) {};
    decoder.progress.progress_monitor = countWork;
    attempt(create);
}

JpegReader::~JpegReader()
{
    if (m_decoder->created)
        jpeg_destroy_decompress(&m_decoder->info);
}

bool JpegReader::attempt(void (*step)(JpegDecoding&))
{
    // After a refusal the decoder may only be destroyed.
    if (!m_decoder->problem.empty())
        return false;
    if (setjmp(m_decoder->refused) != 0) {
        m_decoder->problem = m_decoder->words;
        return false;
    }
    step(*m_decoder);
    return true;
}

std::optional<Image> JpegReader::read()
{
    // The decoder would complete a file that breaks off with grey.
    if (!m_decoder->file.ends_with("\xFF\xD9")) {
        m_decoder->problem = "it breaks off before its end";
        return std::nullopt;
    }
    const auto size = readHeader();
    if (!size)
        return std::nullopt;
    m_decoder->problem = Image::describeUnloadable(*size);
    // An arithmetic-coded scan may end early by right, and the decoder fills what is missing with zeros: a file that
    // breaks off in one cannot be told from a whole one.
    if (m_decoder->problem.empty() && m_decoder->info.arith_code)
        m_decoder->problem = "it is coded arithmetically, which cannot show that it is whole";
    return m_decoder->problem.empty() ? decode() : std::nullopt;
}

std::optional<PixelSize> JpegReader::readHeader()
{
    if (!attempt([](JpegDecoding& decoder) { jpeg_read_header(&decoder.info, TRUE); }))
        return std::nullopt;
    return PixelSize{m_decoder->info.image_width, m_decoder->info.image_height};
}

std::optional<Image> JpegReader::decode()
{
    jpeg_decompress_struct& info = m_decoder->info;
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
    if (!attempt([](JpegDecoding& decoder) { jpeg_start_decompress(&decoder.info); }))
        return std::nullopt;

    Image image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}, Alpha::Straight);
    if (inks)
        m_decoder->inks.resize(static_cast<std::size_t>(image.getWidth()) * 4);
    m_decoder->image = &image;
    const bool read = attempt(readRows);
    m_decoder->image = nullptr;
    if (!read)
        return std::nullopt;
    return image;
}

const std::string& JpegReader::getProblem() const
{
    return m_decoder->problem;
}

long JpegReader::getWorkDone() const
{
    return m_decoder->workDone;
}

}  // namespace tavro
