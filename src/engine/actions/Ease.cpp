/*
 * Turns linear time into eased progress. applyEase settles the ends and unknown values first, then
 * splits the Ease number into a family and a form. One rising curve per family, from inCurve, is
 * enough, because the out and in-out forms are mirrored from it.
 */
#include "engine/actions/Ease.h"

#include "engine/core/Geometry.h"

#include <cmath>

namespace tavro {

namespace {

// In the order of Ease, where each family has an in, an out and an in-out form.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int FormCount = 3;

constexpr float BackOvershoot = 1.70158f;

/// A ball that falls to 1 and bounces three times, each a quarter as high as the last.
float bounce(float t)
{
    // Time is stretched to 2.75 so that the arcs end at 1, 2, 2.5 and 2.75, each touching 1 there.
    // The second dips to 1 - 0.5 * 0.5 = 0.75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float inCurve(Family family, float t, float period)
{
    switch (family) {
    case Family::Sine:
        return 1 - std::cos(t * Pi / 2);
    case Family::Quad:
        return t * t;
    case Family::Cubic:
        return t * t * t;
    case Family::Quart:
        return t * t * t * t;
    case Family::Quint:
        return t * t * t * t * t;
    case Family::Expo:
        return std::exp2(10 * (t - 1));
    case Family::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
    case Family::Back:
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Family::Bounce:
        return 1 - bounce(1 - t);
    }
    return t;
}

}  // namespace

float applyEase(Ease ease, float t, float elasticPeriod)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    if (ease <= Ease::Linear || ease > Ease::BounceInOut)
        return t;

    // QuadOut is 5, so index 4 gives family 4 / 3 = 1 and form 4 % 3 = 1, Quad and Out. Reordering
    // Family or Form breaks this.
    const int index = static_cast<int>(ease) - 1;
    const float period = elasticPeriod > 0 ? elasticPeriod : DefaultElasticPeriod;
    const auto in = [&](float x) { return inCurve(static_cast<Family>(index / FormCount), x, period); };
    switch (static_cast<Form>(index % FormCount)) {
    case Form::In:
        return in(t);
    case Form::Out:
        return 1 - in(1 - t);
    case Form::InOut:
        // Each half runs the curve at double speed and half height: Quad gives 0.125 at 0.25 and
        // 0.875 at 0.75.
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}

}  // namespace tavro
