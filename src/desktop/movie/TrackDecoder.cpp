/*
 * Reads one track of a movie file through FFmpeg. open finds the track and prepares its codec;
 * next then pulls frames out, calling feed for more packets whenever the codec runs dry. One
 * packet and one frame are reused throughout.
 */
#include "desktop/movie/TrackDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace tavro {

std::unique_ptr<TrackDecoder> TrackDecoder::open(const std::string& path, Kind kind)
{
    av_log_set_level(AV_LOG_QUIET);

    // With the protocol and the format named, neither the path nor the content can lead to the network.
    auto decoder = std::make_unique<TrackDecoder>();
    // From here on a failure simply returns: the destructor frees whatever has been made so far,
    // and FFmpeg's free functions accept the pointers that are still null.
    if (avformat_open_input(&decoder->m_file, ("file:" + path).c_str(), av_find_input_format("mp4"), nullptr) < 0)
        return nullptr;

    const AVCodec* codec = nullptr;
    const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
    decoder->m_track = av_find_best_stream(decoder->m_file, type, -1, -1, &codec, 0);
    if (decoder->m_track < 0)
        return nullptr;

    decoder->m_codec = avcodec_alloc_context3(codec);
    decoder->m_packet = av_packet_alloc();
    decoder->m_frame = av_frame_alloc();
    if (!decoder->m_codec || !decoder->m_packet || !decoder->m_frame ||
        avcodec_parameters_to_context(decoder->m_codec, decoder->m_file->streams[decoder->m_track]->codecpar) < 0 ||
        avcodec_open2(decoder->m_codec, codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

TrackDecoder::~TrackDecoder()
{
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_file);
}

const AVFrame* TrackDecoder::next()
{
    int status = 0;
    // One packet need not yield a frame, so the codec is fed until it gives one, ends or fails.
    while ((status = avcodec_receive_frame(m_codec, m_frame)) == AVERROR(EAGAIN) && feed()) {
    }
    return status == 0 ? m_frame : nullptr;
}

/// Hands the codec its next packet, or tells it that there are no more.
bool TrackDecoder::feed()
{
    do {
        av_packet_unref(m_packet);
        // At the end of the file a null packet makes the codec give out the frames it still holds
        // back.
        if (av_read_frame(m_file, m_packet) < 0)
            return avcodec_send_packet(m_codec, nullptr) == 0;
    } while (m_packet->stream_index != m_track);
    return avcodec_send_packet(m_codec, m_packet) == 0;
}

double TrackDecoder::getSeconds() const
{
    // Time stamps count in units of the track's time base: 45000 at 1/90000 is 0.5 s.
    return static_cast<double>(m_frame->best_effort_timestamp) * av_q2d(m_file->streams[m_track]->time_base);
}

}  // namespace tavro
