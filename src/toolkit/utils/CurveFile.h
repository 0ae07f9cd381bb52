#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace tavro {

class Action;

/// A point on a curve, with the controls of the segments that arrive at it and that leave it.
struct CurvePoint {
    Vec2 anchor;
    Vec2 inControl;
    Vec2 outControl;
};

/// A file of cubic curves: its points, and for each curve the indices of the points that it runs through. A curve that
/// needs a point outside the list is left out.
class CurveFile final {
public:
    using Actions = std::vector<RefPtr<Action>>;

    /// `offset` is added to every point. A file that cannot be read has no curves.
    explicit CurveFile(const std::string& file, Vec2 offset = {});

    const std::vector<CurvePoint>& getPoints() const { return m_points; }
    std::vector<std::vector<CurvePoint>> getCurves() const;
    /// For each curve, a placing at its first point and a move to each further one. A move leaves by the control of
    /// the point before its target in the file. When `closed`, the last move returns to the file's first point.
    std::vector<Actions> makeActions(float segmentSeconds, bool closed) const;

private:
    bool hasPoint(int index) const { return index >= 0 && index < std::ssize(m_points); }
    const CurvePoint& point(int index) const { return m_points[static_cast<std::size_t>(index)]; }
    RefPtr<Action> makeStep(const std::vector<int>& curve, std::size_t step, float seconds, bool closed) const;

    std::vector<CurvePoint> m_points;
    std::vector<std::vector<int>> m_curves;
};

}  // namespace tavro
