#pragma once

#include "desktop/Cover.h"
#include "desktop/movie/MovieSound.h"
#include "desktop/movie/TrackDecoder.h"
#include "engine/render/Texture.h"

struct SwsContext;

namespace tavro {

/// Plays an MP4 file over the game, by the game's clock.
class MoviePlayer final : public Cover {
public:
    /// Null, with a log line, when not even a first picture can be read. Otherwise `onEnd` is called exactly once.
    static RefPtr<MoviePlayer> create(const std::string& path, std::function<void()> onEnd);

    MoviePlayer(std::unique_ptr<TrackDecoder> pictures, const AVFrame& first, std::function<void()> onEnd);

    /// The back key then skips too.
    void addSkipButton(const std::string& file, const Rect& place);

    void goBack() override;
    void setPaused(bool paused) override;
    void update(float seconds) override;

private:
    void showPicture(const AVFrame& frame);
    void finish();

    std::unique_ptr<TrackDecoder> m_pictures;
    const AVFrame* m_nextPicture;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> m_converter;
    Image m_image;
    RefPtr<Texture> m_texture;
    std::optional<MovieSound> m_sound;
    std::function<void()> m_onEnd;
    double m_seconds = 0;
    bool m_canSkip = false;
};

}  // namespace tavro
