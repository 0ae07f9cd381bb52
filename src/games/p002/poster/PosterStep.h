#pragma once

#include "games/p002/Step.h"
#include "games/p002/poster/Poster.h"
#include "games/p002/poster/StickerList.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <deque>

namespace tavro::p002 {

class PhotoStep;

/// The last photo is made into a poster. A short lesson teaches moving and scaling it, then the sticker tabs appear.
/// The finished poster is saved for the loading screen, and flies onto a sign.
class PosterStep final : public Step {
public:
    PosterStep(P002& scene, const PhotoStep& photos) : Step(scene), m_photos(photos) {}

    void setUp() override;
    void begin() override;
    void end() override;

private:
    void addPoster();
    void addBlankLayer();
    void initResetButton();
    void addList(StickerKind kind, const char* startLike);

    void stepDecoTip();
    void stepUIFrameTip();
    void bringInTools();

    void blankLayOnClick();
    void uiTtemOnClick(StickerList& list);
    /// Slides the open list out, if there is one, and this one in.
    void retUiItem(StickerList& list);
    void slide(const StickerList& list, const char* suffix, std::function<void()> onDone);
    void countSticker();
    void offerNext();

    void posterCreate();
    void posterShow();
    void hangOnSign();

    const PhotoStep& m_photos;
    RefPtr<KSLayer> m_stage;
    RefPtr<KSLayer> m_tools;
    RefPtr<Node> m_easel;
    RefPtr<Poster> m_poster;
    RefPtr<KSSkeletonAnimation> m_handleFinger;
    RefPtr<KSSkeletonAnimation> m_sign;
    RefPtr<KSSprite> m_print;
    std::deque<StickerList> m_lists;
    StickerList* m_openList = nullptr;
    int m_stickerCount = 0;
    bool m_toolsAreIn = false;
    bool m_sliding = false;
};

}  // namespace tavro::p002
