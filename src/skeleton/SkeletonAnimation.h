#pragma once

#include "engine/actions/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace tavro {

class Skeleton;

/// A moment of an animation that listeners are told of.
struct SkeletonEvent {
    float time = 0;
    std::string name;
    /// Empty when the key has none.
    std::string text;
    bool hasText = false;
};

/// The keys of one named animation. Every timeline has at least one key, and keys stand in the order of their times.
struct SkeletonAnimation {
    template <class T>
    struct Key {
        float time = 0;
        T value{};
        /// The way to the next key. Without one, the value holds until then.
        std::optional<Ease> ease;
    };

    template <class T>
    struct Timeline {
        /// The index of a bone or a slot.
        std::size_t target = 0;
        std::vector<Key<T>> keys;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline<Vec2>> moves;
    std::vector<Timeline<float>> turns;
    std::vector<Timeline<Vec2>> scales;
    std::vector<Timeline<ColorF>> colors;
    std::vector<Timeline<std::string>> attachments;
    std::vector<SkeletonEvent> events;

    /// Sets what is keyed and leaves the rest alone. A `weight` below 1 goes only that far from the present pose.
    void pose(Skeleton& skeleton, float time, float weight = 1) const;

    /// The events count as one more timeline, after all others.
    int getEventTimelineIndex() const;
};

}  // namespace tavro
