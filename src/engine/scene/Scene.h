#pragma once

#include "engine/scene/Layer.h"

namespace tavro {

/// The root of everything that the director shows at one time.
class Scene : public Layer {
public:
    static RefPtr<Scene> create() { return makeRef<Scene>(); }
};

}  // namespace tavro
