/*
 * Turns the elapsed part of the way between two keys into progress, by solving a cubic curve, by a
 * numbered ease, or unchanged.
 */
#include "engine/timeline/Keyframe.h"

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"

namespace tavro {

namespace {

constexpr std::size_t CubicParameterCount = 8;
constexpr int BisectionSteps = 20;

Vec2 pointOnCubic(const std::vector<float>& parameters, float t)
{
    const auto point = [&](std::size_t index) { return Vec2(parameters[2 * index], parameters[2 * index + 1]); };
    const float rest = 1 - t;
    return point(0) * (rest * rest * rest) + point(1) * (3 * rest * rest * t) + point(2) * (3 * rest * t * t) +
           point(3) * (t * t * t);
}

// Halves the range of t around the wanted x, so x must rise with t. For x 0.25 on a curve that
// reaches 0.5 at its middle, the first step keeps 0 to 0.5.
float heightOfCubic(const std::vector<float>& parameters, float x)
{
    float low = 0;
    float high = 1;
    for (int step = 0; step < BisectionSteps; ++step) {
        const float middle = (low + high) / 2;
        (pointOnCubic(parameters, middle).x < x ? low : high) = middle;
    }
    return pointOnCubic(parameters, low).y;
}

}  // namespace

float Keyframe::getProgress(float time) const
{
    if (m_curve == CubicCurve && m_curveParameters.size() >= CubicParameterCount)
        return heightOfCubic(m_curveParameters, time);
    // Curve 0, unknown numbers and a cubic with too few parameters run evenly.
    return m_curve > 0 && m_curve < EaseCount ? applyEase(static_cast<Ease>(m_curve), time) : time;
}

}  // namespace tavro
