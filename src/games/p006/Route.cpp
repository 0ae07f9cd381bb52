/*
 * Works out the points of a way once, in the constructor. It picks the region that the start lies
 * in, then collects the other regions that the straight line crosses. Without crossings the way is
 * a single point; otherwise it steps through the region numbers towards the last one crossed. Both
 * cases finish in endAt, which adds the final point and notes whether a wall cut the way short.
 */
#include "games/p006/Route.h"

#include "engine/core/Log.h"
#include "helpers/QMSegment.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p006 {

Route::Route(std::span<const hoverLayer> regions, Vec2 start, Vec2 target)
    : m_start(start), m_target(target), m_angle(KSUtils::twoPointDegreeNormal(target, start))
{
    const auto distance = [start](const hoverLayer& region) {
        return start.distanceTo(region.getWorldRect().center());
    };
    const hoverLayer* home = nullptr;
    for (const hoverLayer& region : regions) {
        if (!region.getWorldRect().contains(start))
            continue;
        // Inside one region the way is direct, whatever walls it has.
        if (region.getWorldRect().contains(target)) {
            endAt(target, false);
            return;
        }
        // Where regions overlap, the one whose middle is nearest to the start wins, and the later
        // one on a tie.
        if (!home || distance(region) <= distance(*home))
            home = &region;
    }

    std::vector<movePath> crossings;
    for (const hoverLayer& region : regions) {
        movePath path{.region = &region, .entry = {}, .exit = {}};
        if (&region != home && isSegmentIntersectRect(start, target, region.getWorldRect(), path.entry, path.exit) > 0)
            crossings.push_back(path);
    }
    crossings.empty() ? getNullMovePathArray(home) : getMoreMovePathArray(regions, home, std::move(crossings));
}

int Route::isSegmentIntersectRect(Vec2 from, Vec2 to, const Rect& rect, Vec2& nearest, Vec2& farthest)
{
    const QMSegment sides[] = {{rect.left(), rect.bottom(), rect.right(), rect.bottom()},
                               {rect.left(), rect.bottom(), rect.left(), rect.top()},
                               {rect.right(), rect.top(), rect.right(), rect.bottom()},
                               {rect.right(), rect.top(), rect.left(), rect.top()}};
    int firstSide = 0;
    for (int number = 1; const QMSegment& side : sides) {
        if (side.isIntersect(from, to)) {
            const Vec2 point = side.getIntersectPoint(from, to);
            // The farthest point is tested before firstSide is set, so the first hit fills both
            // points. Through the bottom left corner, sides 1 and 2 tie, and the later one, 2, is
            // returned.
            if (firstSide == 0 || from.distanceTo(point) >= from.distanceTo(farthest))
                farthest = point;
            if (firstSide == 0 || from.distanceTo(point) <= from.distanceTo(nearest)) {
                nearest = point;
                firstSide = number;
            }
        }
        ++number;
    }
    return firstSide;
}

void Route::getNullMovePathArray(const hoverLayer* home)
{
    Vec2 entry;
    Vec2 exit;
    // A line from inside home meets its edge where it leaves, so exit is the point on the wall.
    const bool walled = home && isSegmentIntersectRect(m_start, m_target, home->getWorldRect(), entry, exit) > 0 &&
                        home->inAngleRange(m_angle);
    endAt(walled ? exit : m_target, walled);
}

void Route::getMoreMovePathArray(std::span<const hoverLayer> regions, const hoverLayer* home,
                                 std::vector<movePath> crossings)
{
    std::ranges::stable_sort(crossings, {}, [this](const movePath& path) { return m_start.distanceTo(path.entry); });
    const hoverLayer& last = *crossings.back().region;
    const int first = (home ? home : crossings.front().region)->getIndex();
    const int step = first < last.getIndex() ? 1 : -1;
    const auto trace = [&](int number) { logDebug("%s%d -> %d", home ? "" : "!", step > 0 ? 1 : 2, number); };

    // From home 2 to last 5 this adds the middles of 3 and 4; without a home, that of 2 as well.
    // The middle of the last region is left out, as endAt supplies the final point.
    for (int number = first; number != last.getIndex(); number += step) {
        const auto region = std::ranges::find(regions, number, &hoverLayer::getIndex);
        if (region == regions.end())
            continue;
        trace(number);
        if (&*region != home)
            m_points.push_back(region->getWorldRect().center());
    }
    first == last.getIndex() ? logDebug("!33333333333333333") : trace(last.getIndex());

    // The walls of the last region count just when the target lies outside it.
    const bool walled = last.inAngleRange(m_angle) && !last.getWorldRect().contains(m_target);
    endAt(walled ? crossings.back().exit : m_target, walled);
}

void Route::endAt(Vec2 point, bool atWall)
{
    m_points.push_back(point);
    m_endsAtWall = atWall;
}

}  // namespace tavro::p006
