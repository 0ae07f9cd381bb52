#pragma once

#include "app/scenes/NVPBaseExtension.h"

namespace tavro {

class KSSkeletonData;
class LessonVeil;
class ParallaxNode;

/// The surf race. The child's pet races two others and jumps at a tap; each rival that finishes first costs a star.
class P003 final : public NVPBaseExtension {
public:
    class PetNPC;
    class PetMain;
    class CollideBase;
    class CollideDeceleration;
    class CollideStopShark;
    class CollideStopInkfish;
    class CollideAcceleration;

    static RefPtr<Node> createSceneNode(void* data);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::SurfRace; }
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    /// Over the race and the lesson, for the ink and the confetti.
    static constexpr int EffectZOrder = 100;

    // Building the course

    bool init() override;
    RefPtr<ParallaxNode> addScenery();
    void moveProgressBarToTop();
    bool addRacers(ParallaxNode& scenery);
    Node& addLane(int lane);
    void fillPlayerLane();
    void fillRivalLane(int lane);

    // The race

    void startGame() override;
    void startRacing();
    bool onScreenTouchAble(Node* node, KSTouchEvent* event);
    void surfingUpdate(float seconds);
    void cheerIfTrailing(float seconds);
    void onRivalFinished() { --m_stars; }
    void surfingFinish();
    void endRace(int stars);

    /// The hiss of the board: a single loop, and none once the race has ended.
    void playSurfSound() const;
    static void stopSurfSound();
    static void playDashSounds();
    static void stopDashSounds();

    // The lesson

    void offerLesson();
    void firstPlayTeach();
    void setRaceFrozen(bool frozen);
    void dismissLesson();

    static inline bool s_firstPlay = true;

    /// Holds the scenery, the lanes and the racers. The player moves it to shift the view.
    Node* m_race = nullptr;
    Node* m_progressBar = nullptr;
    /// By lane, so the player comes first.
    std::vector<PetNPC*> m_racers;
    PetMain* m_player = nullptr;
    std::function<void()> m_onTeachingEnd;
    /// Made with the scene, so that the frame on which the lesson stops the race need not make them.
    RefPtr<LessonVeil> m_veil;
    RefPtr<KSSkeletonData> m_fingerSkeleton;
    int m_stars = 3;
    float m_secondsSinceCheer = 0;
};

}  // namespace tavro
