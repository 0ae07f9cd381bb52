#pragma once

namespace tavro {

/// Curves that bend the pace of a change. Layouts and skeletons store these numbers, so their order is fixed.
// clang-format off
enum class Ease {
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

constexpr int EaseCount = static_cast<int>(Ease::BounceInOut) + 1;
/// The length of one swing of an elastic ease, as a part of the whole time.
constexpr float DefaultElasticPeriod = 0.3f;

/// The progress at time `t`: exactly 0 up to 0 and exactly 1 from 1 on. A back ease overshoots by a tenth.
float applyEase(Ease ease, float t, float elasticPeriod = DefaultElasticPeriod);

}  // namespace tavro
