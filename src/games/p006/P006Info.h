#pragma once

#include "games/p006/P006Trigger.h"

namespace tavro::p006 {

/// A hint: a badge with a pearl or a key, and an arrow that points to its item.
class P006Info final : public KSLayer {
public:
    explicit P006Info(P006Trigger& item) : m_item(item) {}

    /// Null when the arrow's picture cannot be loaded.
    static RefPtr<P006Info> create(P006Trigger& item);

    void setGuideWPosCallBack(std::function<Vec2()> source) { m_petPosition = std::move(source); }
    P006Trigger& getTrigger() const { return m_item; }
    bool needPositionTip() const { return m_item.needPositionTip(); }
    /// Whether the arrow shows the way from the pet, rather than from the badge.
    void setArrowVisible(bool fromPet) { m_pointsFromPet = fromPet; }
    /// Makes it faint, for when the pet is close.
    void setInScreenShow(bool faint);
    bool getTipping() const { return m_tipping; }
    void setTipping(bool tipping) { m_tipping = tipping; }

private:
    bool init();
    void addInMiddle(const RefPtr<KSSprite>& sprite, int zOrder);
    void updateArrowRotation(float seconds);

    P006Trigger& m_item;
    std::function<Vec2()> m_petPosition;
    RefPtr<KSSprite> m_arrow;
    bool m_pointsFromPet = false;
    bool m_tipping = false;
};

}  // namespace tavro::p006
