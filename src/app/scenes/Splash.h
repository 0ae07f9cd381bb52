#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstdint>

namespace tavro {

/// The first scene. It draws nothing: the platform side shows its start picture meanwhile.
class Splash final : public Layer {
public:
    Splash();

    static RefPtr<Scene> createScene();
    void onEnterTransitionFinished() override;

private:
    void onCreateNextScene(float seconds);
    void onGotoNextScene(float seconds);

    std::int64_t m_startTime;
    RefPtr<Scene> m_nextScene;
};

}  // namespace tavro
