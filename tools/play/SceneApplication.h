#pragma once

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace tavro {

/// An application that only shows an empty scene at the game's design size, for playing something other than the game.
class SceneApplication final : public Application {
protected:
    bool onLaunch() override
    {
        View::instance().setDesignResolution({1363, 768}, ResolutionPolicy::NoBorder);
        Director::instance().replaceScene(Scene::create());
        return true;
    }
    void onBackground() override { Director::instance().stopAnimation(); }
    void onForeground() override { Director::instance().startAnimation(); }
};

}  // namespace tavro
