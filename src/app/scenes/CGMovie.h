#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace tavro {

/// Has the platform side play the intro movie, and then goes on to the map.
class CGMovie final : public Layer {
public:
    static RefPtr<Scene> createScene();
    void onEnterTransitionFinished() override;

private:
    void playCGMovie();
    static void gotoNextScene();
};

}  // namespace tavro
