#pragma once

#include "engine/render/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavro {

/// The decoder's state, which only the reader's own file knows.
struct JpegDecoding;

/// Decodes a JPEG file in memory with the decoder's own reading of its segments, so that the size a caller checks is
/// the size that decodes. A file that the decoder warns of, whose decoding would take far more work or memory than any
/// real picture of its size, or that is coded arithmetically, which gives no sign of a cut, is refused. One reader is
/// for one file, on one thread; readers on others are apart.
class JpegReader final {
public:
    /// Far more than any encoder writes: a progressive picture has ten scans, or eighteen in inks, and a tuned one
    /// rarely twenty. Each scan is a pass over the whole picture, so that a file of thousands would cost minutes, and
    /// fifty of a large picture cost about what decoding it takes.
    static constexpr int MaxScans = 50;
    /// What the decoder may hold at once: the coefficients of the largest picture that is loaded (2^25 pixels in four
    /// full-size channels of two bytes a pixel, 256 MiB) and room for its tables and rows.
    static constexpr long MaxMemory = 320L << 20;

    /// The file must outlive the reader.
    explicit JpegReader(std::string_view file);
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    /// The picture, opaque and top row first, or nothing when the file is refused. Its size is checked from the frame
    /// header before a row is decoded.
    std::optional<Image> read();

    /// Why the file was refused, mostly in the decoder's words, to follow "is not a valid picture: "; empty while it is
    /// not.
    const std::string& getProblem() const;
    /// The rows and scans that the decoder has been through, as its progress monitor counts them.
    long getWorkDone() const;

private:
    std::optional<PixelSize> readHeader();
    std::optional<Image> decode();
    bool attempt(void (*step)(JpegDecoding&));

    std::unique_ptr<JpegDecoding> m_decoder;
};

}  // namespace tavro
