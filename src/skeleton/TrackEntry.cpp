#include "skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace tavro {

float TrackEntry::getTimeInLap() const
{
    return static_cast<float>(hasLaps() ? time - (getEndOfLap() - endTime) : std::min<double>(time, endTime));
}

double TrackEntry::getEndOfLap() const
{
    return hasLaps() ? (std::floor(time / endTime) + 1) * endTime : endTime;
}

}  // namespace tavro
