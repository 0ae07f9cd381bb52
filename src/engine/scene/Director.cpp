/*
 * Carries out the frames and the change from one scene to the next. A request from replaceScene
 * waits in m_nextChange until runFrame reaches changeScene, which swaps the scenes at once or
 * starts a fade that later frames advance. During a fade m_scene already holds the incoming scene,
 * while m_fade keeps the outgoing one running until finishFade takes it down. Roots that leave are
 * autoreleased, so they last until the next drain.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace tavro {

namespace {

void takeDown(const RefPtr<Node>& root)
{
    if (!root)
        return;
    // Comes first, so that the root outlives its own exit callbacks even if they drop the last
    // other reference.
    root->autorelease();
    root->onExit();
    root->cleanup();
}

}  // namespace

Director& Director::instance()
{
    return immortal<Director>();
}

void Director::replaceScene(RefPtr<Scene> scene, float fadeSeconds, Color3 fadeColor)
{
    // Null and the running scene are ignored, which leaves an earlier request in place; otherwise
    // the last request before the change wins.
    if (scene && scene != m_scene)
        m_nextChange = SceneChange{std::move(scene), fadeSeconds, fadeColor};
}

void Director::setOverlay(RefPtr<Node> overlay)
{
    takeDown(std::exchange(m_overlay, std::move(overlay)));
    if (!m_overlay)
        return;
    m_overlay->onEnter();
    m_overlay->onEnterTransitionFinished();
}

void Director::runFrame(bool drawToScreen)
{
    if (!m_animating) {
        Scheduler::instance().runPosted();
        Ref::drainAutoreleased();
        return;
    }

    const float seconds = takeElapsedTime();
    ActionRunner::instance().update(seconds);
    Scheduler::instance().update(seconds);
    Scheduler::instance().runPosted();
    changeScene(seconds);
    drawFrame(drawToScreen);

    BackgroundWork::deliverResults();
    // Must precede the purge: until this drain a scene that left in this frame may still hold its
    // frames and textures.
    Ref::drainAutoreleased();
    EventDispatcher::instance().removeOrphans();
    // What the scene that left alone had shown, the loading screen's pictures among it, would stay until the next
    // change of screen.
    if (std::exchange(m_sceneLeft, false))
        purgeCaches();
}

void Director::drawFrame(bool drawToScreen)
{
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(View::instance(), drawToScreen);
    // With a duration of 1 the outgoing scene shows until elapsed reaches 0.5, when the cover is
    // densest and hides the switch.
    const bool showsOutgoing = m_fade && m_fade->elapsed < m_fade->duration / 2;
    if (const auto& scene = showsOutgoing ? m_fade->outgoing : m_scene)
        scene->visit(renderer, {});
    if (m_fade)
        m_fade->cover->visit(renderer, {});
    if (m_overlay)
        m_overlay->visit(renderer, {});
    renderer.endFrame();
}

void Director::startAnimation()
{
    // Only a real restart forgets the last frame's time; the next gap is then 0, so the stop is
    // not played.
    if (!std::exchange(m_animating, true))
        m_lastFrameTime.reset();
}

void Director::purgeCaches()
{
    // Frames first, because they hold textures.
    SpriteFrameCache::instance().removeUnused();
    TextureCache::instance().removeUnused();
}

void Director::shutDown()
{
    m_nextChange.reset();
    if (const auto fade = std::exchange(m_fade, {}))
        takeDown(fade->outgoing);
    takeDown(std::exchange(m_scene, nullptr));
    setOverlay(nullptr);
    Ref::drainAutoreleased();

    // Stopped actions, cancelled calls and orphaned listeners still hold what their callbacks captured.
    ActionRunner::instance().update(0);
    EventDispatcher::instance().removeOrphans();
    // A fade cut off above never reached finishFade, which would have let input through again.
    EventDispatcher::instance().setInputBlocked(false);
}

float Director::takeElapsedTime()
{
    const double now = Clock::instance().now();
    // The first frame has no predecessor and gets 0. A gap of 2 seconds returns 0.25 and hands
    // 1.75 to Clock::skip.
    const double gap = now - std::exchange(m_lastFrameTime, now).value_or(now);
    if (gap <= LongestFrameSeconds)
        return static_cast<float>(gap);

    Clock::skip(gap - LongestFrameSeconds);
    return static_cast<float>(LongestFrameSeconds);
}

void Director::changeScene(float seconds)
{
    if (m_fade) {
        m_fade->elapsed += seconds;
        // The duration is above 0, or beginChange would have made no fade. Progress 0.25 gives |2
        // * 0.25 - 1| = 0.5, a half opaque cover, and 0.5 gives 0, a full one. A waiting request
        // ends the fade early.
        const float progress = m_fade->elapsed / m_fade->duration;
        if (progress >= 1 || m_nextChange)
            finishFade();
        else
            m_fade->cover->setOpacity(mix<std::uint8_t>(Opaque, 0, std::abs(2 * progress - 1)));
    }
    // Emptied before the change begins, so a request made by the scenes' callbacks survives until
    // the next frame.
    if (const auto change = std::exchange(m_nextChange, {}))
        beginChange(*change);
}

void Director::beginChange(const SceneChange& change)
{
    if (m_scene)
        m_scene->onExitTransitionStarted();

    if (change.fadeSeconds > 0) {
        m_fade = Fade{std::exchange(m_scene, change.scene), ColorLayer::create(Color4::from(change.fadeColor, 0)),
                      change.fadeSeconds};
        EventDispatcher::instance().setInputBlocked(true);
        m_scene->onEnter();
    } else {
        takeDown(m_scene);
        m_sceneLeft = m_scene != nullptr;
        m_scene = change.scene;
        m_scene->onEnter();
        m_scene->onEnterTransitionFinished();
    }
    // Building and entering a scene takes time that its first actions must not skip.
    m_lastFrameTime = Clock::instance().now();
}

void Director::finishFade()
{
    takeDown(std::exchange(m_fade, {})->outgoing);
    m_sceneLeft = true;
    EventDispatcher::instance().setInputBlocked(false);
    m_scene->onEnterTransitionFinished();
}

}  // namespace tavro
