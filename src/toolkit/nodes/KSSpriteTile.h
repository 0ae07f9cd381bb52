#pragma once

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// A sprite that repeats its picture across a rectangle. The picture's sides must be powers of two.
class KSSpriteTile final : public KSSprite {
public:
    /// The rectangle counts the picture's pixels, and may reach beyond it. Null when the file cannot be loaded.
    static RefPtr<KSSpriteTile> create(const std::string& file, const Rect& rect);
};

}  // namespace tavro
