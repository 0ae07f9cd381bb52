#pragma once

#include "engine/actions/Action.h"
#include "engine/drawables/SpriteFrameCache.h"

#include <vector>

namespace tavro {

/// Shows the frames on a Sprite, one after the other. With `restore` it ends on the frame that was shown before.
ActionPtr animateFrames(std::vector<SpriteFrame> frames, float secondsPerFrame, bool restore = false);

}  // namespace tavro
