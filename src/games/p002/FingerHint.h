#pragma once

#include "engine/core/Geometry.h"

namespace tavro {

class KSSkeletonAnimation;

namespace p002 {

/// How the hint finger shows a drag: it takes hold, pauses, slides, and starts again until it is stopped.
struct FingerHint {
    /// In the finger's parent.
    Vec2 from;
    Vec2 by;
    float pause = 0;
    float slideSeconds = 0;
    /// What it plays before each slide but the first.
    const char* laterAnimation = "aniTap01";

    void play(KSSkeletonAnimation& finger) const;
    static void stop(KSSkeletonAnimation& finger);
};

}  // namespace p002

}  // namespace tavro
