#pragma once

#include "games/p005/DrinkRules.h"

namespace tavro::p005 {

/// The juicer's crank, which fills a glass from its empty level to the full one in five full turns, whichever way and
/// in however many moves it is turned.
class JuiceCrank final {
public:
    static constexpr double DegreesToFill = 5 * 360;
    /// Each move is an angle between two touches, rounded to a float, so five whole turns may sum to a hair less.
    static constexpr double RoundingOfMoves = 0.01;

    JuiceCrank() = default;
    explicit JuiceCrank(float emptyLevel) : m_emptyLevel(emptyLevel) {}

    /// Turns it so many degrees further, either way, and answers the level that it has filled to.
    float turn(float degrees);
    float getLevel() const;
    bool isFull() const { return getLevel() >= FullLevel; }

private:
    float m_emptyLevel = 0;
    /// Summed, rather than the level, so that no move's rounding is lost.
    double m_turnedDegrees = 0;
};

}  // namespace tavro::p005
