#pragma once

#include "support/EngineTest.h"
#include "toolkit/nodes/KSLayer.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// An engine with three plain pictures of 100 by 100, and a diary for hooks to write in.
class NodesTest : public EngineTest {
protected:
    static constexpr Color4 Red{255, 0, 0, 255};
    static constexpr Color4 Green{0, 255, 0, 255};
    static constexpr Color4 Blue{0, 0, 255, 255};
    static constexpr Vec2 Spot{300, 300};

    RefPtr<KSSprite> addSprite(Vec2 position = Spot, Node* parent = nullptr) const
    {
        auto sprite = KSSprite::create(red);
        sprite->setPosition(position);
        (parent ? parent : &scene())->addChild(sprite);
        return sprite;
    }

    /// A hook that notes its word.
    KSBase::TouchHook note(std::string word)
    {
        return [this, word](Node*, KSTouchEvent*) { m_diary += m_diary.empty() ? word : " " + word; };
    }

    /// The words noted since it was last asked.
    std::string heard() { return std::exchange(m_diary, {}); }

    const std::string red = writePicture("red.png", Image(100, 100, Red));
    const std::string green = writePicture("red_sel.png", Image(100, 100, Green));
    const std::string blue = writePicture("red_dis.png", Image(100, 100, Blue));

private:
    std::string m_diary;
};

}  // namespace tavro
