#pragma once

#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <optional>

namespace tavro {

/// A gift as it stands on the car or in a room: the box, and a glow that follows behind it.
struct GiftBox {
    KSSkeletonAnimation* box;
    KSSprite* glow;

    /// Adds both to the parent, and saves the box's properties. Nothing when the skeleton cannot be loaded.
    static std::optional<GiftBox> add(Node& parent, int zOrder, Vec2 position, const std::string& particleFile);
    /// Has the workers decode the box's pictures while a screen loads, for the boxes that it adds.
    static void preload();
    /// Gives the box the paper of a mini-game.
    static void wrapFor(KSSkeletonAnimation& box, int game);
};

}  // namespace tavro
