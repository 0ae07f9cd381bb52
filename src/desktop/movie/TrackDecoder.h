#pragma once

#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace tavro {

/// Decodes the pictures or the sound of a movie file, a frame at a time.
class TrackDecoder final {
public:
    enum class Kind { Pictures, Sound };

    /// Null when the file is no movie, or has no such track.
    static std::unique_ptr<TrackDecoder> open(const std::string& path, Kind kind);

    TrackDecoder() = default;
    TrackDecoder(const TrackDecoder&) = delete;
    ~TrackDecoder();

    /// Valid until the next call. Null at the end, which is also where the file is damaged.
    const AVFrame* next();
    /// When the latest frame is due.
    double getSeconds() const;

private:
    bool feed();

    AVFormatContext* m_file = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    int m_track = -1;
};

}  // namespace tavro
