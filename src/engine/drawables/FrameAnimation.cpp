/*
 * Plays a list of sprite frames as a tween: progress from 0 to 1 picks the frame, and each frame
 * gets an equal share of the duration. The frame shown at the start is remembered, so that the end
 * can bring it back. On a target that is not a Sprite it does nothing.
 */
#include "engine/drawables/FrameAnimation.h"

#include "engine/drawables/Sprite.h"

#include <algorithm>

namespace tavro {

namespace {

class FrameAnimation final : public Tween {
public:
    FrameAnimation(std::vector<SpriteFrame> frames, float duration, bool restore)
        : Tween(duration), m_frames(std::move(frames)), m_restore(restore)
    {
    }

    ActionPtr clone() const override { return makeRef<FrameAnimation>(*this); }
    ActionPtr reverse() const override
    {
        return makeRef<FrameAnimation>(std::vector(m_frames.rbegin(), m_frames.rend()), getSeconds(), m_restore);
    }

private:
    void onStart(Node& target) override
    {
        if (const auto* sprite = dynamic_cast<Sprite*>(&target))
            m_before = sprite->getSpriteFrame();
    }

    void apply(Node& target, float progress) override
    {
        auto* sprite = dynamic_cast<Sprite*>(&target);
        // An empty list has to leave here, as the clamp below would get an upper bound of -1.
        if (!sprite || m_frames.empty())
            return;

        const auto count = static_cast<float>(m_frames.size());
        // With 4 frames, progress 0.5 gives index 2. Progress 1 would give 4 and is held at 3, the
        // last frame.
        const auto index = static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1));
        sprite->setSpriteFrame(progress == 1 && m_restore ? m_before : m_frames[index]);
    }

    std::vector<SpriteFrame> m_frames;
    bool m_restore;
    SpriteFrame m_before;
};

}  // namespace

ActionPtr animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore)
{
    // Worked out before the call, which moves the frames away.
    const float duration = secondsPerFrame * static_cast<float>(frames.size());
    return makeRef<FrameAnimation>(std::move(frames), duration, restore);
}

}  // namespace tavro
