#pragma once

#include "toolkit/nodes/KSSprite.h"

#include <array>

namespace tavro::p006 {

/// A fish that now and then swims through the background, along the least used of its layer's paths.
class PassingFish final : public KSSprite {
public:
    /// Adds it to the layer, whose children are the paths. Null without a layer or a picture.
    static PassingFish* create(Node* layer);

    void toUpdateVisibleFish(bool on);

private:
    struct FishPath {
        std::array<const Node*, 4> wayPoints{};
        std::uint64_t useCount = 0;

        static bool compare(const FishPath& a, const FishPath& b) { return a.useCount < b.useCount; }
    };

    void updateVisibleFish(float seconds);
    FishPath& choosePath();
    void callFishMoveEnd();

    std::vector<FishPath> m_paths;
    float m_nextTime = 0;
    bool m_swimming = false;
};

}  // namespace tavro::p006
