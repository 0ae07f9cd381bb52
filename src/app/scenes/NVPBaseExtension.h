#pragma once

#include "app/scenes/PBase.h"

namespace tavro {

class Image;
class TipArrowSprite;

/// The base of the games that go through numbered steps, with the hints that they give a child who hesitates.
class NVPBaseExtension : public PBase {
public:
    NVPBaseExtension();

    /// The pet that was current when the screen was built.
    int getPet() const { return m_pet; }
    int getCurrentStep() const { return m_step; }
    /// From the design's right edge to the visible one, for timelines that slide things in from there.
    Vec2 getEdgeOffset() const { return m_edgeOffset; }

    /// Ends the current step, and sets up and begins another; the second form does so behind a flash of colour.
    void gotoStep(int step);
    void gotoStepFlash(int step, float duration, Color3 color);
    /// Covers the screen and uncovers it. Both callbacks may be empty.
    void flash(std::function<void()> onCovered, std::function<void()> onEnd, float duration, Color3 color);

    /// How the current step's hint is shown, and taken away.
    void setTip(std::function<void()> showTip) { m_showTip = std::move(showTip); }
    void setTipStop(std::function<void()> hideTip) { m_hideTip = std::move(hideTip); }
    bool isTipShowing() const { return m_tipShowing; }
    void beginTip();
    void stopTip();
    /// Starts the wait for the hint anew, unless it shows already.
    void delayTip(float seconds);
    void stopDelayTip();

    /// The arrow beckons until removeTipArrows; the first form leaves adding it to the caller.
    TipArrowSprite* createTipArrow(Vec2 position, float rotation);
    TipArrowSprite* showTipArrow(Node* parent, Vec2 position, float rotation);
    void removeTipArrows();

    /// Adds a transparent finger to the layout.
    KSSkeletonAnimation* createTipFinger();
    KSSkeletonAnimation* getTipFinger() const { return m_finger; }
    void tipFingerRepeatTapFromTo(Vec2 from, Vec2 to);
    void tipFingerFadeOut();

    /// For a toolkit node.
    void beginShakeTip(Node* node);
    void stopShakeTip(Node* node);

    static AudioId playSound(const std::string& key) { return Common::sound.play(key); }
    /// With `blockSelf`, the key never overlaps itself again, for the rest of the run.
    static AudioId playSound(const std::string& key, bool loop, bool blockSelf);
    static AudioId playSound(const std::string& key, float wait);
    static void stopSound(const std::string& key) { Common::sound.stop(key); }

    /// Flies an entry back to its saved place, removes the node that it carries as its user object, and lets the list
    /// scroll again.
    static void backToScroll(Node* entry, KSScrollLayer* list);
    static int getImageNonTransparentPixelNum(const Image& image);

protected:
    bool initSceneJson(const std::string& file) override;

    virtual void stepInit(int /*step*/) {}
    /// Overrides call these two first.
    virtual void stepBegin(int step) { m_step = step; }
    virtual void stepEnd(int step);

private:
    int m_pet;
    int m_step = 0;
    Vec2 m_edgeOffset;
    bool m_tipShowing = false;
    std::function<void()> m_showTip;
    std::function<void()> m_hideTip;
    std::vector<RefPtr<TipArrowSprite>> m_arrows;
    RefPtr<KSSkeletonAnimation> m_finger;
};

}  // namespace tavro
