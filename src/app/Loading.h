#pragma once

#include "services/GameNumber.h"
#include "services/QMSoundNode.h"
#include "toolkit/layout/KSLayerJson.h"

#include <cstdint>

namespace tavro {

/// Set once a mini-game has been left for the map.
inline bool g_isMiniGame = false;

/// The loading screen, and the one road by which the game changes screens. It takes no input.
class Loading final : public KSLayer {
public:
    Loading(GameNumber game, void* data);

    /// Returns at once. While a change is on its way, further ones are ignored. A game that is not registered is
    /// logged, and stands for the map.
    static void gotoScene(GameNumber game, void* data = nullptr);
    /// The same after half a second, unless `host` has left the scene by then.
    static void gotoSceneSoon(Node& host, GameNumber game);
    /// Has the workers decode the pictures of the loading screen before the map, which then stay decoded for good: the
    /// map is the screen that is reached most often and takes longest to load, and the backdrop alone would take the
    /// main thread 30 ms each time. The other loading screen's backdrop, as large, is read when it is needed.
    static void keepPicturesDecoded();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    static void gotoPhase(GameNumber game, void* data);
    static RefPtr<Node> createNextSceneNode(GameNumber game, void* data);

    bool isNormalGame() const { return isMiniGame(m_game); }
    bool isInterstitialDue() const;
    void initJson01();
    void initJson02();
    void playGreeting();
    void playWaves();
    void playGameJsonAnimation();
    void autoCrabscore();

    void doLoading();
    static void releaseResources();
    void loadNextSceneResources();
    static void loadNextSceneSound();
    void onWatchdogTick();
    void createAndShowNextScene();
    void updateGetFreePlayFinish(float seconds);
    void showWhenTimeIsUp();
    void showNextScene();
    /// Without the map there is nothing left to play; the game ends once someone has been told.
    static void endForGood();
    void countInterstitial() const;

    static inline bool s_changing = false;

    GameNumber m_game;
    void* m_data;
    RefPtr<KSLayerJson> m_layout;
    RefPtr<QMSoundNode> m_cues;
    RefPtr<Node> m_nextScene;
    std::int64_t m_startTime = 0;
    int m_pendingPreloads = 0;
    int m_watchdogTicks = 0;
    int m_lastCrabAnimation = 0;
    float m_videoSeconds = 0;
    bool m_videoClosed = false;
    bool m_built = false;
};

}  // namespace tavro
