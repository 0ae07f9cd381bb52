#pragma once

#include "hub/room/PropInterface.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

class DScrollItem;

/// A prop that moves: the music box of a house. It starts in its set-up pose.
class PropSkeleton final : public KSSkeletonAnimation, public PropInterface {
public:
    PropSkeleton(const RefPtr<KSSkeletonData>& data, int house, int number);
    /// Null when the skeleton cannot be loaded. The scale is not used.
    static RefPtr<PropSkeleton> create(int house, int number, float scale = 1);
    static RefPtr<PropSkeleton> create(const DScrollItem& item);

    /// In a loop.
    bool play(const std::string& animation) { return playAnimation(animation, true) != nullptr; }
};

}  // namespace tavro
