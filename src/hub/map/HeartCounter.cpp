#include "hub/map/HeartCounter.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float HeartsPerSecond = 2;

}  // namespace

void HeartCounter::readLevel()
{
    m_level = RoleLevelData::getInstance()->getOneHouseLv(m_pet);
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
        readLevel();

    if (const int hearts = std::min(m_pending, m_level.stepSize - m_target); hearts > 0) {
        RoleLevelData::getInstance()->addOneHouseNumber(m_pet, hearts);
        m_pending -= hearts;
        m_target += hearts;
    }
    return gainedLevel;
}

}  // namespace tavro
