#pragma once

#include "engine/core/Geometry.h"

namespace tavro {

/// A line segment. Parallel ones, and those of no length, never cross.
class QMSegment final {
public:
    QMSegment(Vec2 start, Vec2 end) : m_start(start), m_end(end) {}
    QMSegment(float x1, float y1, float x2, float y2) : QMSegment({x1, y1}, {x2, y2}) {}

    /// Ends count.
    bool isIntersect(Vec2 from, Vec2 to) const { return intersectSegments(m_start, m_end, from, to).has_value(); }
    bool isIntersect(float x1, float y1, float x2, float y2) const { return isIntersect({x1, y1}, {x2, y2}); }

    /// Where the two lines meet, also beyond the segments' ends, or zero.
    Vec2 getIntersectPoint(Vec2 from, Vec2 to) const
    {
        const float determinant = (m_end - m_start).cross(to - from);
        return determinant == 0 ? Vec2() : mix(m_start, m_end, (from - m_start).cross(to - from) / determinant);
    }
    Vec2 getIntersectPoint(float x1, float y1, float x2, float y2) const
    {
        return getIntersectPoint({x1, y1}, {x2, y2});
    }

private:
    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace tavro
