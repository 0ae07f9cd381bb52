#pragma once

#include "engine/text/Label.h"

#include <algorithm>

namespace tavro {

class QMSet final {
public:
    /// Shrinks a label that is larger than the box until it fits.
    static void labelSize(Label* label, const Node* box)
    {
        if (!label || !box || box->getContentSize().isEmpty())
            return;

        const Size text = label->getContentSize();
        const Size room = box->getContentSize();
        if (const float excess = std::max(text.width / room.width, text.height / room.height); excess > 1)
            label->setScale(1 / excess);
    }
};

}  // namespace tavro
