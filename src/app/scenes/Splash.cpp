/*
 * Keeps the splash up for at least three seconds from its construction, and starts building the
 * next scene once the entering transition is over.
 */
#include "app/scenes/Splash.h"

#include "app/scenes/CGMovie.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {
constexpr std::int64_t ShortestMilliseconds = 3000;
}  // namespace

Splash::Splash() : m_startTime(KSUtils::millisecond()) {}

RefPtr<Scene> Splash::createScene()
{
    auto scene = Scene::create();
    scene->addChild(makeRef<Splash>());
    return scene;
}

void Splash::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    scheduleOnce(&Splash::onCreateNextScene, 0);
}

void Splash::onCreateNextScene(float /*seconds*/)
{
    m_nextScene = CGMovie::createScene();
    // Loading that took 1200 ms leaves 1.8 seconds to wait. The upper limit counts when the clock
    // has been set back, which would otherwise lengthen the wait.
    const auto remaining = std::min(m_startTime + ShortestMilliseconds - KSUtils::millisecond(), ShortestMilliseconds);
    if (remaining > 0)
        scheduleOnce(&Splash::onGotoNextScene, static_cast<float>(remaining) / 1000);
    else
        onGotoNextScene(0);
}

void Splash::onGotoNextScene(float /*seconds*/)
{
    KSUtils::showScene(std::exchange(m_nextScene, nullptr));
    KSUtils::callaction_void(PlatformAction::SplashFinished);
}

}  // namespace tavro
