/*
 * Parses a property list into points and index lists, then turns these into curves or into
 * actions. Indices are not checked while reading, but when curves or actions are made, and one bad
 * index drops its whole curve.
 */
#include "toolkit/utils/CurveFile.h"

#include "engine/actions/Actions.h"
#include "engine/files/Value.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

/// Reads the "{x,y}" up to the next bar, and steps over it.
Vec2 takePoint(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find('|'));
    // Steps over the bar too; the last field has none, so the length is capped. "{1,2}|{3,4}"
    // leaves "{3,4}", and then nothing.
    text.remove_prefix(std::min(field.size() + 1, text.size()));

    Vec2 point;
    KSUtils::parsePositionString(field, point.x, point.y);
    return point;
}

}  // namespace

CurveFile::CurveFile(const std::string& file, Vec2 offset)
{
    const Value root = readPropertyList(file).value_or(Value());
    if (!root["points"].isList() || !root["curves"].isList())
        return;

    for (const Value& entry : root["points"]) {
        const std::string text = entry.asText();
        std::string_view rest = text;
        // Braces evaluate from left to right, so the fields are read as anchor, inControl,
        // outControl. Parentheses would not promise that order.
        m_points.push_back({takePoint(rest) + offset, takePoint(rest) + offset, takePoint(rest) + offset});
    }
    for (const Value& entry : root["curves"])
        KSUtils::parseIntString(entry.isNumber() ? std::to_string(entry.asInt()) : entry.asText(),
                                m_curves.emplace_back());
}

std::vector<std::vector<CurvePoint>> CurveFile::getCurves() const
{
    std::vector<std::vector<CurvePoint>> curves;
    for (const std::vector<int>& indices : m_curves) {
        if (!std::ranges::all_of(indices, [this](int index) { return hasPoint(index); }))
            continue;

        std::vector<CurvePoint>& curve = curves.emplace_back();
        for (const int index : indices)
            curve.push_back(point(index));
    }
    return curves;
}

std::vector<CurveFile::Actions> CurveFile::makeActions(float segmentSeconds, bool closed) const
{
    std::vector<Actions> lists;
    for (const std::vector<int>& curve : m_curves) {
        Actions actions;
        for (std::size_t step = 0; step < curve.size(); ++step)
            actions.push_back(makeStep(curve, step, segmentSeconds, closed));
        if (std::ranges::none_of(actions, [](const ActionPtr& action) { return !action; }))
            lists.push_back(std::move(actions));
    }
    return lists;
}

/// Null when a point is missing.
ActionPtr CurveFile::makeStep(const std::vector<int>& curve, std::size_t step, float seconds, bool closed) const
{
    if (step == 0)
        return hasPoint(curve.front()) ? place(point(curve.front()).anchor) : nullptr;

    // The last step of a closed curve ignores its own index. With three points and the curve
    // 0,1,2,0, step 3 leaves by the outControl of point 2 and arrives at point 0.
    const bool returns = closed && step + 1 == curve.size();
    const int to = returns ? 0 : curve[step];
    // Point 0 has no point before it to leave from, so only the closing move may go there.
    if (!hasPoint(to) || (to == 0 && !returns))
        return nullptr;

    const CurvePoint& from = returns ? m_points.back() : point(to - 1);
    return bezierTo(seconds, from.outControl, point(to).inControl, point(to).anchor);
}

}  // namespace tavro
