#pragma once

#include "hub/room/PropInterface.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

class DScrollItem;

/// A prop that is a picture. It pulses when it is touched, and two fingers scale and turn it.
class PropSprite final : public KSSprite, public PropInterface {
public:
    /// What a pinch can make of its scale.
    static constexpr float SmallestScale = 0.5f;
    static constexpr float LargestScale = 1.5f;

    PropSprite(int house, int number) : PropInterface(static_cast<KSBase&>(*this), house, number) {}
    /// Null for an unknown house or prop, and for one without a picture.
    static RefPtr<PropSprite> create(int house, int number);
    static RefPtr<PropSprite> create(const DScrollItem& item);

    /// Allows the gestures of two fingers.
    void utilInit();

    void doTouchBegin() override;
    void doTouchEnd() override;
    void touchesMoved(const std::vector<Touch>& touches) override;

private:
    /// The scale without the pulse.
    float m_baseScale = 1;
};

}  // namespace tavro
