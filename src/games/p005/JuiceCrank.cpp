/*
 * Adds up the turning in both directions and maps it to a level: 900 degrees from 16 give 46.5.
 */
#include "games/p005/JuiceCrank.h"

#include <cmath>

namespace tavro::p005 {

float JuiceCrank::turn(float degrees)
{
    m_turnedDegrees += std::abs(degrees);
    return getLevel();
}

float JuiceCrank::getLevel() const
{
    // Returning the constant itself keeps isFull() exact.
    if (m_turnedDegrees >= DegreesToFill - RoundingOfMoves)
        return FullLevel;
    const auto filled = static_cast<float>(m_turnedDegrees / DegreesToFill);
    return m_emptyLevel + filled * (FullLevel - m_emptyLevel);
}

}  // namespace tavro::p005
