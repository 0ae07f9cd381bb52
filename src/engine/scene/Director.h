#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

#include <optional>

namespace tavro {

/// Runs the frames, and shows one scene at a time.
class Director final {
public:
    /// The most game time that one frame may take: the rest of a longer gap between two frames (the machine asleep,
    /// the program stopped, a storm of swapping) is lost rather than played. A quarter second is 15 frames at 60 a
    /// second, so it slows no game that can still be played, and keeps each step of motion, speed and timers small.
    static constexpr double LongestFrameSeconds = 0.25;

    static Director& instance();

    /// Shows `scene` from the next frame on. With `fadeSeconds` the picture fades to the colour and back, while both
    /// scenes run and no input arrives.
    void replaceScene(RefPtr<Scene> scene, float fadeSeconds = 0, Color3 fadeColor = Color3::Black);
    /// The newest scene that has entered, so during a fade the incoming one.
    Scene* getRunningScene() const { return m_scene; }
    /// True from replaceScene until the new scene's transition has finished.
    bool isChangingScene() const { return m_nextChange || m_fade; }
    /// The host's own node, which runs beside every scene and is drawn over it and its fades.
    void setOverlay(RefPtr<Node> overlay);

    /// Runs a frame for the time that the clock has moved: actions, updates, timers, posted functions, the scene
    /// change, drawing and the release of what the frame kept alive. The caller dispatches input before and shows the
    /// picture after. A frame that is not drawn to the screen still draws render textures.
    void runFrame(bool drawToScreen = true);
    /// Draws the present state, without letting time pass.
    void drawFrame(bool drawToScreen = true);

    /// While the animation is stopped, a frame only runs posted functions, and no time passes for the game.
    void stopAnimation() { m_animating = false; }
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    /// The time from one frame to the next that the main loop aims for.
    double getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    /// Drops the sprite frames and textures that nothing shows. It also happens by itself once a scene has left.
    void purgeCaches();

    /// Asks the main loop to end the program.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// Takes the scenes down at once. The main loop calls it last, while the GL context is still there.
    void shutDown();

private:
    struct SceneChange {
        RefPtr<Scene> scene;
        float fadeSeconds = 0;
        Color3 fadeColor;
    };
    struct Fade {
        RefPtr<Scene> outgoing;
        RefPtr<Node> cover;
        float duration = 0;
        float elapsed = 0;
    };

    float takeElapsedTime();
    void changeScene(float seconds);
    void beginChange(const SceneChange& change);
    void finishFade();

    RefPtr<Scene> m_scene;
    RefPtr<Node> m_overlay;
    std::optional<SceneChange> m_nextChange;
    std::optional<Fade> m_fade;
    std::optional<double> m_lastFrameTime;
    double m_frameInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_ended = false;
    bool m_sceneLeft = false;
};

}  // namespace tavro
