// KSUtils: screen coordinates, angles and curves.

#include "engine/scene/View.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// Where the design's origin lies in the picture. Bars around the picture are the window's business, not the game's.
Vec2 viewportOrigin()
{
    return View::instance().getViewport().origin() - View::instance().getFrameRect().origin();
}

int toRuntime(int coordinate, float origin, KSAlignment alignment)
{
    const float pixels = static_cast<float>(coordinate) * View::instance().getScale();
    if (alignment == KSAlignment::LeftOrBottom)
        return static_cast<int>(pixels);
    return static_cast<int>(pixels + (alignment == KSAlignment::RightOrTop ? 2 * origin : origin));
}

}  // namespace

int KSUtils::design2RuntimeX(int x, KSAlignment alignment)
{
    return toRuntime(x, viewportOrigin().x, alignment);
}

int KSUtils::design2RuntimeY(int y, KSAlignment alignment)
{
    return toRuntime(y, viewportOrigin().y, alignment);
}

int KSUtils::design2RuntimeW(int width)
{
    return static_cast<int>(static_cast<float>(width) * View::instance().getScale());
}

float KSUtils::runtime2DesignW(int width)
{
    return static_cast<float>(width) / View::instance().getScale();
}

float KSUtils::twoPointRadian(Vec2 a, Vec2 b)
{
    const Vec2 offset = a - b;
    if (offset.y == 0)
        return 0;
    return offset.x == 0 ? Pi / 2 : std::atan(offset.y / offset.x);
}

float KSUtils::twoPointRadianNormal(Vec2 a, Vec2 b)
{
    if (a == b)
        return Pi;

    const float angle = (a - b).angle();
    return angle < 0 ? std::fmod(angle + 2 * Pi, 2 * Pi) : angle;
}

float KSUtils::subDegree(float a, float b)
{
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

std::vector<std::vector<CurvePoint>> KSUtils::preReadBezierPlist(Text path)
{
    return CurveFile(path).getCurves();
}

std::vector<KSUtils::Points> KSUtils::readBezierPonitsFromPlist(Text path, int spacing, int samples)
{
    std::vector<Points> lines;
    for (const std::vector<CurvePoint>& curve : preReadBezierPlist(path)) {
        Points& line = lines.emplace_back();
        for (std::size_t index = 1; index < curve.size(); ++index) {
            const CurvePoint& from = curve[index - 1];
            const CurvePoint& to = curve[index];
            getPointVector(line, from.anchor, from.outControl, to.inControl, to.anchor, spacing, samples);
        }
        if (curve.size() > 1)
            line.push_back(curve.back().anchor);
    }
    return lines;
}

std::vector<CurveFile::Actions> KSUtils::readBezierActionPlist(Text path, float segmentSeconds, bool closed)
{
    return CurveFile(path).makeActions(segmentSeconds, closed);
}

void KSUtils::getPointVector(Points& points, Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to, int spacing,
                             int samples)
{
    const auto pointAt = [&](int step, int steps) {
        return pointOnCubic(from, firstControl, secondControl, to,
                            static_cast<float>(step) / static_cast<float>(steps));
    };

    samples = std::max(samples, 2);
    float length = 0;
    for (int step = 1; step < samples; ++step)
        length += pointAt(step - 1, samples).distanceTo(pointAt(step, samples));

    const int count = static_cast<int>(length / static_cast<float>(std::max(spacing, 1)));
    for (int step = 0; step < count; ++step)
        points.push_back(pointAt(step, count));
}

}  // namespace tavro
