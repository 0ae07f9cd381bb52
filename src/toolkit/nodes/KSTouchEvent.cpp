/*
 * Tells in which direction a finger drags, by one test that all directions share. Each direction
 * passes its own offset as the way along, negated for left and down, and the other axis as the way
 * across; the wider questions join these answers with "or". The click flag lives in the owner,
 * which must therefore be set.
 */
#include "toolkit/nodes/KSTouchEvent.h"

#include "toolkit/nodes/KSBase.h"

#include <cmath>

namespace tavro {

namespace {

bool goesOut(float along, float across, float mostAcross, float slope, float crossLimit, float distance)
{
    // With slope 50, limit 100 and distance 20, going 30 along and 40 across passes, as 3000 is
    // more than 2000; 70 across fails against 3500. Multiplying avoids dividing by an offset of
    // zero.
    return along > distance && mostAcross < crossLimit && std::abs(along) * crossLimit > std::abs(across) * slope;
}

}  // namespace

bool KSTouchEvent::isClick() const
{
    return owner->isClick();
}

void KSTouchEvent::setIsClick(bool click) const
{
    owner->setIsClick(click);
}

bool KSTouchEvent::isDragOutLeft(float slope, float crossLimit, float distance) const
{
    return goesOut(-worldOffsetX, worldOffsetY, maxWorldOffsetY, slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOutRight(float slope, float crossLimit, float distance) const
{
    return goesOut(worldOffsetX, worldOffsetY, maxWorldOffsetY, slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOutLeftRight(float slope, float crossLimit, float distance) const
{
    return isDragOutLeft(slope, crossLimit, distance) || isDragOutRight(slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOutUp(float slope, float crossLimit, float distance) const
{
    return goesOut(worldOffsetY, worldOffsetX, maxWorldOffsetX, slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOutDown(float slope, float crossLimit, float distance) const
{
    return goesOut(-worldOffsetY, worldOffsetX, maxWorldOffsetX, slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOutUpDown(float slope, float crossLimit, float distance) const
{
    return isDragOutUp(slope, crossLimit, distance) || isDragOutDown(slope, crossLimit, distance);
}

bool KSTouchEvent::isDragOut(float slope, float crossLimit, float distance) const
{
    return isDragOutLeftRight(slope, crossLimit, distance) || isDragOutUpDown(slope, crossLimit, distance);
}

}  // namespace tavro
