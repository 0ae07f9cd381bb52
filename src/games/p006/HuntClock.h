#pragma once

#include "toolkit/layout/KSLayerJson.h"

namespace tavro {
class ProgressTimer;
}

namespace tavro::p006 {

/// The time that is left, as a number and as a bar whose shrinking end puts out the star marks that it passes.
class HuntClock final {
public:
    static constexpr float TotalSeconds = 180;

    /// For a hunt that is won with so much time left.
    static int getStars(float secondsLeft);
    /// Where a mark from 1 to 3 stands along the bar, from 0 to 1.
    static float getLevelPosPer(int mark);

    void attach(const KSLayerJson& layout);
    void advance(float seconds);
    float getSecondsLeft() const { return m_elapsed < TotalSeconds ? TotalSeconds - m_elapsed : 0; }

private:
    struct Display {
        Label* label = nullptr;
        ProgressTimer* bar = nullptr;
    };

    void show(const Display& display, bool visible) const;

    float m_elapsed = 0;
    Display m_calm;
    Display m_urgent;
    std::vector<KSSprite*> m_marks;
};

}  // namespace tavro::p006
