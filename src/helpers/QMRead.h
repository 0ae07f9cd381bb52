#pragma once

#include "engine/actions/Action.h"
#include "toolkit/utils/CurveFile.h"

namespace tavro {

class QMRead final {
public:
    /// For each curve of a file, the actions that lead a node along it, `duration` seconds a segment. `firstPoint`
    /// gets the file's first point, if it has one.
    static std::vector<CurveFile::Actions> readBezierLine(const std::string& file, float duration, Vec2 offset,
                                                          bool closed, Vec2& firstPoint)
    {
        const CurveFile curves(file, offset);
        if (!curves.getPoints().empty())
            firstPoint = curves.getPoints().front().anchor;
        return curves.makeActions(duration, closed);
    }
};

}  // namespace tavro
