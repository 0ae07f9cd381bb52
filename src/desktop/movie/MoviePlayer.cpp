/*
 * Shows a movie's pictures by a clock that adds up the seconds passed to update, while the sound
 * plays on its own device. The picture in m_nextPicture waits in the decoder until it is due, then
 * goes through the converter into m_image and on to the texture. The end of the track, a skip and
 * the back key all lead to finish.
 */
#include "desktop/movie/MoviePlayer.h"

#include "engine/core/Log.h"
#include "engine/drawables/Sprite.h"
#include "toolkit/utils/KSUtils.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace tavro {

namespace {

/// A picture that is later than this is decoded but not shown, so that a slow machine keeps up with the sound.
constexpr double LatestPicture = 0.1;
/// No movie holds a picture for this long; a damaged time stamp would hold the game for as long as it liked.
constexpr double LongestPicture = 10;
/// The converter writes whole vectors, so the last may overrun its row.
constexpr int RowAlignment = 16;

}  // namespace

RefPtr<MoviePlayer> MoviePlayer::create(const std::string& path, std::function<void()> onEnd)
{
    auto pictures = TrackDecoder::open(path, TrackDecoder::Kind::Pictures);
    const AVFrame* first = pictures ? pictures->next() : nullptr;
    // The image gets up to RowAlignment more columns than the picture, so that much is kept free
    // below the largest side.
    if (!first || std::max(first->width, first->height) > Image::MaxSide - RowAlignment) {
        logWarning("The movie \"%s\" cannot be played", path.c_str());
        return nullptr;
    }

    auto player = makeRef<MoviePlayer>(std::move(pictures), *first, std::move(onEnd));
    if (!KSUtils::getIsBGMusicMute())
        player->m_sound.emplace(path);
    return player;
}

// `first` lives in the decoder, so moving the decoder's pointer leaves it valid until the next
// picture is asked for. The image is at least one column wider than the picture: 640 becomes 656,
// and 630 becomes 640. The sprite's texture rectangle cuts the spare columns off.
MoviePlayer::MoviePlayer(std::unique_ptr<TrackDecoder> pictures, const AVFrame& first, std::function<void()> onEnd)
    : Cover(Color4::Black),
      m_pictures(std::move(pictures)),
      m_nextPicture(&first),
      m_converter(nullptr, sws_freeContext),
      m_image((first.width / RowAlignment + 1) * RowAlignment, first.height, Color4::Black),
      m_texture(Texture::create(m_image)),
      m_onEnd(std::move(onEnd))
{
    const auto screen = Sprite::createWithTexture(m_texture);
    screen->setTextureRect({0, 0, first.width, first.height});
    addFitted(screen);
    showPicture(first);
    scheduleUpdate();
}

void MoviePlayer::addSkipButton(const std::string& file, const Rect& place)
{
    // Set before the button is loaded, so the back key skips even when its file is missing.
    m_canSkip = true;
    const auto button = Sprite::create(file);
    if (!button)
        return;

    button->setPosition(place.center());
    button->setScale(place.width / button->getContentSize().width);
    addChild(button);
    addButton(*button, [this] { finish(); });
}

void MoviePlayer::goBack()
{
    if (m_canSkip)
        finish();
}

void MoviePlayer::setPaused(bool paused)
{
    if (m_sound)
        m_sound->setPaused(paused);
}

void MoviePlayer::update(float seconds)
{
    m_seconds += seconds;
    // getSeconds speaks of the latest decoded picture, so it is read before next moves on. At 1.00
    // s a picture due at 0.85 is passed over, one due at 0.95 is shown, and one due at 1.05 waits.
    for (; m_nextPicture && m_pictures->getSeconds() <= m_seconds; m_nextPicture = m_pictures->next()) {
        if (m_seconds - m_pictures->getSeconds() < LatestPicture)
            showPicture(*m_nextPicture);
    }
    if (!m_nextPicture || m_pictures->getSeconds() > m_seconds + LongestPicture)
        finish();
}

void MoviePlayer::showPicture(const AVFrame& frame)
{
    const int width = std::min(frame.width, m_image.getWidth() - 1);
    // sws_getCachedContext reuses or frees the context it is given, so ownership is given up
    // before the call.
    m_converter.reset(sws_getCachedContext(m_converter.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), width, m_image.getHeight(),
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_converter)
        return;

    const int* colors = sws_getCoefficients(frame.colorspace);
    constexpr int Unchanged = 1 << 16;
    sws_setColorspaceDetails(m_converter.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, true, 0,
                             Unchanged, Unchanged);

    const std::array<std::uint8_t*, 4> planes{reinterpret_cast<std::uint8_t*>(m_image.pixels().data())};
    const std::array<int, 4> strides{m_image.getWidth() * static_cast<int>(sizeof(Color4))};
    sws_scale(m_converter.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
    m_texture->update(0, 0, m_image);
}

void MoviePlayer::finish()
{
    unscheduleUpdate();
    m_sound.reset();
    close();
    // The callback is taken out before it runs, so a second finish finds none to call.
    if (const auto onEnd = std::exchange(m_onEnd, {}))
        onEnd();
}

}  // namespace tavro
