/*
 * Feeds pending hearts into the saved level in portions: advance moves the shown value, and once
 * that reaches the target, count saves the next portion.
 */
#include "hub/map/HeartCounter.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float HeartsPerSecond = 2;

}  // namespace

HeartCounter::HeartCounter(int pet) : m_pet(pet)
{
    RoleLevelData& pets = *RoleLevelData::getInstance();
    // The saved number already includes the hearts ahead, so they are taken off and the ring
    // starts without them.
    m_ahead = pets.takeOneHouseNumberAhead(pet);
    m_counted = pets.getOneHouseNumber(pet) - m_ahead;
    countLevel();
}

void HeartCounter::countLevel()
{
    m_level = RoleLevelData::getLevelOf(m_counted);
    m_target = m_level.inStep;
    m_shown = static_cast<float>(m_target);
}

bool HeartCounter::advance(float seconds)
{
    m_shown = std::min(m_shown + HeartsPerSecond * seconds, static_cast<float>(m_target));
    if (isAtTop() || m_shown < static_cast<float>(m_target))
        return false;

    const bool gainedLevel = m_target == m_level.stepSize;
    if (gainedLevel)
        countLevel();

    // A portion ends at the level's edge: at 7 of 10 with 5 pending, 3 are counted now and 2 wait.
    if (const int hearts = std::min(m_pending, m_level.stepSize - m_target); hearts > 0)
        count(hearts);
    return gainedLevel;
}

void HeartCounter::count(int hearts)
{
    const int saved = std::min(hearts, m_ahead);
    m_ahead -= saved;
    RoleLevelData::getInstance()->addOneHouseNumber(m_pet, hearts - saved);
    m_pending -= hearts;
    m_target += hearts;
    m_counted += hearts;
}

}  // namespace tavro
