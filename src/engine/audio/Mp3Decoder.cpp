/*
 * Decodes MP3 data in memory to interleaved float samples through mpg123, which fetches its input
 * by calling read and seek. The decoder only views the data, so the bytes must outlive it. If
 * opening fails, the other methods yield nothing.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>

namespace tavro {

Mp3Decoder::Mp3Decoder(std::span<const std::uint8_t> data)
    : m_data(data), m_handle(mpg123_new(nullptr, nullptr), mpg123_delete)
{
    mpg123_handle* handle = m_handle.get();
    constexpr long Flags = MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO | MPG123_FORCE_FLOAT | MPG123_SKIP_ID3V2;
    if (mpg123_param(handle, MPG123_ADD_FLAGS, Flags, 0) != MPG123_OK ||
        mpg123_param(handle, MPG123_FORCE_RATE, Rate, 0) != MPG123_OK ||
        mpg123_replace_reader_handle(handle, read, seek, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, this) != MPG123_OK)
        return;

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    m_isOpen = mpg123_getformat(handle, &rate, &channels, &encoding) == MPG123_OK && rate == Rate &&
               channels == Channels && encoding == MPG123_ENC_FLOAT_32;
}

std::optional<double> Mp3Decoder::measureSeconds()
{
    if (!m_isOpen)
        return std::nullopt;

    // Only an encoder's header states the length. Without one, the first figure is a guess from the file's size.
    long encoderDelay = -1;
    mpg123_getstate(m_handle.get(), MPG123_ENC_DELAY, &encoderDelay, nullptr);
    const auto statedFrames = encoderDelay >= 0 ? mpg123_framelength(m_handle.get()) : 0;
    // The scan counts the frames really there. If 1000 are stated and 600 found, the file is cut
    // short and has no valid length.
    if (mpg123_scan(m_handle.get()) != MPG123_OK || mpg123_framelength(m_handle.get()) < statedFrames)
        return std::nullopt;

    // Counted in samples per channel, so the number of channels does not enter.
    const auto length = mpg123_length(m_handle.get());
    return length > 0 ? std::optional(static_cast<double>(length) / Rate) : std::nullopt;
}

std::size_t Mp3Decoder::decode(std::span<float> samples)
{
    std::size_t bytes = 0;
    // The status is not needed: at the end or on an error the count is simply smaller, down to 0.
    if (m_isOpen)
        mpg123_read(m_handle.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(float);
}

bool Mp3Decoder::rewind()
{
    return m_isOpen && mpg123_seek(m_handle.get(), 0, SEEK_SET) == 0;
}

long Mp3Decoder::read(void* self, void* buffer, std::size_t size)
{
    Mp3Decoder& decoder = *static_cast<Mp3Decoder*>(self);
    // Needs a position no greater than the size, which seek ensures. At the end the piece is empty
    // and the returned 0 means end of input.
    const auto rest = decoder.m_data.subspan(decoder.m_position);
    const auto piece = rest.first(std::min(size, rest.size()));
    std::ranges::copy(piece, static_cast<std::uint8_t*>(buffer));
    decoder.m_position += piece.size();
    return std::ssize(piece);
}

long Mp3Decoder::seek(void* self, long offset, int origin)
{
    Mp3Decoder& decoder = *static_cast<Mp3Decoder*>(self);
    // Makes the offset absolute: -128 from the end of 1000 bytes is 872. A target outside the data
    // leaves the position as it was.
    if (origin != SEEK_SET)
        offset += static_cast<long>(origin == SEEK_CUR ? decoder.m_position : decoder.m_data.size());
    if (offset < 0 || offset > std::ssize(decoder.m_data))
        return -1;

    decoder.m_position = static_cast<std::size_t>(offset);
    return offset;
}

}  // namespace tavro
