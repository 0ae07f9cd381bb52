#pragma once

#include "engine/render/Image.h"
#include "framework/UIFrameSprite.h"
#include "games/p002/poster/StickerKind.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro {
class RenderTexture;
}

namespace tavro::p002 {

/// The sheet with the photo and its stickers, which the child moves about, and turns, scales and removes through an
/// editing frame. It stands by its middle, and clips what sticks out.
class Poster final : public KSLayer {
public:
    /// `photoPixels` has its bottom row first.
    Poster(const SpriteFrame& photo, Image photoPixels);

    /// The editing frame, which must not be clipped, is added to `stage` beside the poster.
    void addTo(Node& stage);

    KSSprite& getSheet() const { return *m_sheet; }
    KSSprite& getPhoto() const { return *m_photo; }
    UIFrameSprite& getFrame() const { return *m_frame; }

    /// For the lesson: the photo can be touched once, and then only the frame's handle.
    void watchFirstTouch(std::function<void()> onBegan, std::function<void()> onEnded);

    /// The sticker stays hidden until it lands. Without a place, in the world, it takes the usual one of its kind.
    RefPtr<KSSprite> addTargetSprite(StickerKind kind, int number, std::optional<Vec2> place);
    /// False when the sticker has been taken off the poster meanwhile.
    bool land(KSSprite& sticker, StickerKind kind);
    void hideFrame();
    /// Leaves only the photo, as it was at first.
    void recoverPoster();

    RefPtr<RenderTexture> print() const;

private:
    void createFrame();
    void registerTargetEvent(KSSprite& sticker);
    bool isTouchOn(const KSSprite& sticker, const Touch& touch) const;
    bool onTargetTouchAble(KSSprite& sticker, const Touch& touch);
    void grab(KSSprite& sticker, const Touch& touch);
    void showUI(KSSprite& sticker);
    void onTargetWillMoveTo(KSTouchEvent& event);
    /// A sticker that is dragged off the poster stays at its edge.
    void onTargetMoving(KSSprite& sticker, const Touch& touch) const;
    void onTargetTouchEnded(KSSprite& sticker);
    void removeTargetSp();
    void releaseFrame();
    Vec2 toStage(Vec2 onSheet) const;

    RefPtr<KSSprite> m_sheet;
    RefPtr<KSSprite> m_photo;
    Image m_photoPixels;
    RefPtr<KSSprite> m_dashed;
    RefPtr<KSSprite> m_handle;
    RefPtr<KSSprite> m_removeButton;
    RefPtr<UIFrameSprite> m_frame;
    std::function<void()> m_onFirstTouch;
    std::function<void()> m_onFirstRelease;
    int m_topZOrder = 1;
    float m_scaleBeforeTouch = 1;
};

}  // namespace tavro::p002
