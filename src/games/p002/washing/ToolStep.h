#pragma once

#include "games/p002/Step.h"
#include "pet/Role.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro::p002 {

/// A step at the tub. Its one tool slides in, follows the finger, flies home when it is let go, and asks to be used
/// when it has lain there for a while.
class ToolStep : public Step {
public:
    void begin() override;

protected:
    /// The tool's node, the timeline that brings it in, and the sound key that tells what to do with it.
    ToolStep(P002& scene, const char* toolName, std::string intro, std::string voice);

    KSSprite& tool() const { return *m_tool; }
    Node& stage() const { return *m_tool->getParent(); }
    Role& pet() const { return scene().getBathPet(); }

    /// For setUp: shows the tool, which takes no touches before its intro is over.
    void offerTool();
    void playIntro();
    virtual void onIntroOver() {}

    virtual void onPickUp(const Touch& /*touch*/) {}
    /// Before the tool moves.
    virtual void onStroke(const KSTouchEvent& /*event*/) {}
    /// Before the tool flies to its saved position.
    virtual void onRelease(const Touch& /*touch*/) {}
    /// By default the tool can be used again.
    virtual void onHome();
    virtual void followFinger(Vec2 way);
    virtual RefPtr<Action> createHint() const { return rocking(); }

    /// From the finger to the tool's child "p", in the world.
    Vec2 getTipOffset() const;
    /// Adds an invisible layer that marks where the tool works.
    KSLayer* addHitLayer(Size size, Vec2 position) const;

    /// The sparkle that rewards the finished work. Only the first call counts.
    void step1To5FinishPar();
    bool hasSparkled() const { return m_sparkled; }
    /// Plays an animation, after which the pet idles.
    void perform(const std::string& animation) const;

    void startIdleHint();
    /// Rocks the tool, or bobs it, until it is touched.
    void propUseHint();
    /// Takes the tool out of the child's reach for good.
    void lockTool();
    /// Locks the tool and flies it home, where it disappears and the voice stops.
    void putToolAway(std::function<void()> onGone = {});
    void stopVoice() const { P002::stopSound(m_voice); }

private:
    bool onTouchAble(Node* tool, KSTouchEvent* event);
    void onTouchEnded(Node* tool, KSTouchEvent* event);
    void stopIdleHint();

    RefPtr<KSSprite> m_tool;
    std::string m_intro;
    std::string m_voice;
    bool m_sparkled = false;
    bool m_locked = false;
};

}  // namespace tavro::p002
