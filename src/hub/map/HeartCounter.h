#pragma once

#include "data/progress/RoleLevelData.h"

namespace tavro {

/// Counts the hearts that one pet receives into its saved level, at the pace of the ring that shows them. Hearts beyond
/// a level wait until the ring has reached it. Hearts that were saved before they arrived, those of an opened gift,
/// are shown arriving but not saved again.
class HeartCounter final {
public:
    explicit HeartCounter(int pet);

    int getPet() const { return m_pet; }
    int getLevel() const { return m_level.level; }
    bool isAtTop() const { return m_level.isTop; }
    /// How full the ring is, from 0 to 1.
    float getFraction() const { return isAtTop() ? m_level.fraction : m_shown / static_cast<float>(m_level.stepSize); }
    /// Whether every heart has been saved and shown.
    bool isSettled() const { return isAtTop() || (m_pending == 0 && m_shown == static_cast<float>(m_target)); }

    void add(int hearts) { m_pending += hearts; }
    /// Answers whether the pet has gained a level.
    bool advance(float seconds);

private:
    void countLevel();
    void count(int hearts);

    int m_pet;
    /// All the hearts that the ring has taken in, and the level that they make.
    int m_counted = 0;
    RoleLevelData::Level m_level;
    /// Within the level: what the ring shows, and what it is moving to.
    float m_shown = 0;
    int m_target = 0;
    int m_pending = 0;
    /// Hearts that have been saved already, and are still to arrive.
    int m_ahead = 0;
};

}  // namespace tavro
