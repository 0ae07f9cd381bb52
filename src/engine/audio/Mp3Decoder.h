#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct mpg123_handle_struct;

namespace tavro {

/// Turns MP3 bytes into stereo samples, a piece at a time. The silence that the encoder added at both ends is left out,
/// so that a loop has no gap.
class Mp3Decoder final {
public:
    // What comes out, whatever the data has.
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    /// The caller keeps `data` alive.
    explicit Mp3Decoder(std::span<const std::uint8_t> data);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// Walks the data without decoding it. Nothing when it is not MP3, or ends before its header says.
    std::optional<double> measureSeconds();

    /// Fills the front of `samples`, left and right in turn, and answers how many. None at the end.
    std::size_t decode(std::span<float> samples);
    bool rewind();

private:
    static long read(void* self, void* buffer, std::size_t size);
    static long seek(void* self, long offset, int origin);

    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> m_handle;
    bool m_isOpen = false;
};

}  // namespace tavro
