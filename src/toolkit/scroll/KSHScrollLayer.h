#pragma once

#include "toolkit/scroll/KSScrollLayer.h"

#include <algorithm>

namespace tavro {

/// A list whose entries run from left to right.
class KSHScrollLayer final : public KSScrollLayer {
public:
    KSHScrollLayer() : KSScrollLayer(true) {}

    static RefPtr<KSHScrollLayer> create() { return makeRef<KSHScrollLayer>(); }

    bool isHScrollbox() const override { return true; }
    /// Held at the end of the list, as a vertical one is.
    float getItemScrollPosition(int index) const override
    {
        return std::max(-getLengthOfItems(index + 1), getMinPosition());
    }
};

}  // namespace tavro
