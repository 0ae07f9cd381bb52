#pragma once

#include "games/p006/hoverLayer.h"

#include <span>

namespace tavro::p006 {

/// Where a straight line first and last meets a region, in the world.
struct movePath {
    const hoverLayer* region = nullptr;
    Vec2 entry;
    Vec2 exit;
};

/// The way from the pet to a tapped point. It follows the middles of the regions round the reef, and may end early at
/// the wall of the last one. All points are in the world.
class Route final {
public:
    /// The regions are in the order of their numbers.
    Route(std::span<const hoverLayer> regions, Vec2 start, Vec2 target);

    const std::vector<Vec2>& getPoints() const { return m_points; }
    bool endsAtWall() const { return m_endsAtWall; }

    /// The side that the segment meets first: 1 bottom, 2 left, 3 right, 4 top. For 0, the two points stay as they are.
    static int isSegmentIntersectRect(Vec2 from, Vec2 to, const Rect& rect, Vec2& nearest, Vec2& farthest);

private:
    void getNullMovePathArray(const hoverLayer* home);
    void getMoreMovePathArray(std::span<const hoverLayer> regions, const hoverLayer* home,
                              std::vector<movePath> crossings);
    void endAt(Vec2 point, bool atWall);

    Vec2 m_start;
    Vec2 m_target;
    float m_angle;
    std::vector<Vec2> m_points;
    bool m_endsAtWall = false;
};

}  // namespace tavro::p006
