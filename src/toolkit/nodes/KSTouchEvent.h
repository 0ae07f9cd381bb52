#pragma once

#include "engine/input/Touch.h"

#include <cstdint>

namespace tavro {

class KSBase;

/// What a touch hook learns. It is good only for the call.
struct KSTouchEvent {
    /// The finger in the parent's space. During a drag step it is the position that the node is about to take, which
    /// the hook may change.
    float x = 0;
    float y = 0;
    /// From the touch's start, in the parent's space and in the world, and the largest of those so far.
    float offsetX = 0;
    float offsetY = 0;
    float worldOffsetX = 0;
    float worldOffsetY = 0;
    float maxWorldOffsetX = 0;
    float maxWorldOffsetY = 0;
    /// In the world: from the previous move, and from where the finger last turned round.
    float stepX = 0;
    float stepY = 0;
    float turnOffsetX = 0;
    float turnOffsetY = 0;
    std::int64_t elapsedMs = 0;
    Touch touch;
    KSBase* owner = nullptr;

    /// Whether the touch still counts as a click.
    bool isClick() const;
    void setIsClick(bool click) const;

    // Whether the finger has gone further than `distance` in that direction, never as far as `crossLimit` across it,
    // and more steeply than `slope` to `crossLimit`. Lists use it to tell pulling an item out from scrolling.
    bool isDragOutLeft(float slope, float crossLimit, float distance) const;
    bool isDragOutRight(float slope, float crossLimit, float distance) const;
    bool isDragOutLeftRight(float slope, float crossLimit, float distance) const;
    bool isDragOutUp(float slope, float crossLimit, float distance) const;
    bool isDragOutDown(float slope, float crossLimit, float distance) const;
    bool isDragOutUpDown(float slope, float crossLimit, float distance) const;
    bool isDragOut(float slope, float crossLimit, float distance) const;
};

}  // namespace tavro
