#pragma once

#include "engine/scene/Node.h"

namespace tavro {

/// A container that starts as large as the window. Its position places its bottom left corner, while it scales and
/// turns about its middle.
class Layer : public Node {
public:
    Layer();

    static RefPtr<Layer> create();
};

}  // namespace tavro
