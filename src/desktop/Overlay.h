#pragma once

#include "desktop/Cover.h"

namespace tavro {

/// Holds the covers that the platform side shows over the game.
class Overlay final : public Node {
public:
    /// A message stays readable whatever begins after it.
    enum class Depth { Picture, Message };

    /// Cancels the game's touches.
    void show(const RefPtr<Cover>& cover, Depth depth);
    /// The one that gets the input, or null when the game does.
    Cover* getFrontCover() const;
    void setPaused(bool paused);
};

}  // namespace tavro
