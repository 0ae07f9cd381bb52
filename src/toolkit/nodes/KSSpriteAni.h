#pragma once

#include "engine/actions/Action.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// A sprite that plays a numbered series of picture files, and can go back to its own picture afterwards.
class KSSpriteAni final : public KSSprite {
public:
    static constexpr int AnimationTag = 1331;

    /// Null when the file cannot be loaded.
    static RefPtr<KSSpriteAni> create(const std::string& file);

    /// Stops all actions and loads the frames, whose files are named as by KSUtils::createFileList. With `restoreFrame`
    /// the animation ends on what was shown before it.
    void initAni(const std::string& prefix, int count, float delayPerUnit, int loops, bool restoreFrame, int firstIndex,
                 int digits);
    /// Null before initAni. It never runs itself; its clones do.
    const ActionPtr& getAnimation() const { return m_animation; }

    // Each first stops the running animation, and with `restore` goes back to the sprite's own picture.

    void playAni(bool endless, bool restore, bool reverse);
    void playAni(const ActionPtr& action, bool restore);
    void stopAni(bool restore);

    void restoreToOriginalFrame() { initWithFile(getSpriteFileName()); }

private:
    ActionPtr m_animation;
};

}  // namespace tavro
