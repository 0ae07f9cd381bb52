#pragma once

#include "toolkit/scroll/KSScrollLayer.h"

#include <algorithm>

namespace tavro {

/// A list whose entries run from top to bottom.
class KSVScrollLayer final : public KSScrollLayer {
public:
    KSVScrollLayer() : KSScrollLayer(false) {}

    static RefPtr<KSVScrollLayer> create() { return makeRef<KSVScrollLayer>(); }

    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override
    {
        return std::min(getLengthOfItems(index + 1), getMaxPosition());
    }
};

}  // namespace tavro
