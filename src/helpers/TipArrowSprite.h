#pragma once

#include "engine/actions/Action.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

enum class TRAniTypeArrow { Wiggle, Pulse, Slide, Turn };

/// A hint arrow that appears, beckons three times and hides again. It rests as it stood when it entered the scene.
class TipArrowSprite final : public KSSprite {
public:
    /// Both start hidden, and are null when the picture cannot be loaded.
    static RefPtr<TipArrowSprite> create(const std::string& file, Vec2 position, float rotation, float scale);
    /// Takes over the picture and the properties of a placeholder, which it removes from its parent.
    static RefPtr<TipArrowSprite> create(KSSprite& placeholder);

    void playTipAni(TRAniTypeArrow type, bool repeats, float firstDelay, float interval);
    void playTipAniRapeat(TRAniTypeArrow type, float firstDelay) { playTipAni(type, true, firstDelay, 3); }
    void playTipAniRapeatNotDelay(TRAniTypeArrow type, float firstDelay) { playTipAni(type, true, firstDelay, 0); }
    void stopTipAni();

    /// These change how it rests.
    void updatePosition(Vec2 position);
    void updateRotation(float degrees);
    void updateScale(float scale);

    /// When on, the first delay is skipped.
    bool getFirstTimeNotWait() const { return m_firstTimeNotWait; }
    void setFirstTimeNotWait(bool skips) { m_firstTimeNotWait = skips; }

    void onEnter() override;

private:
    void comeToRest();
    ActionPtr makeAnimation(TRAniTypeArrow type);

    bool m_firstTimeNotWait = false;
};

}  // namespace tavro
