#pragma once

#include "app/scenes/NVPBaseExtension.h"
#include "games/p004/ShellGrid.h"

#include <array>

namespace tavro {

class KSSkeletonData;
class LessonVeil;
class ProgressTimer;

/// The shell pop-match: the child pops groups of shells to fill the requests of two crabs before the clock runs out.
/// ShellGrid has the board's rules; the shells build the actions of their own pops.
class P004 final : public NVPBaseExtension {
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 7;
    static constexpr float CellSize = 70;

    class ShellNormal;
    class ShellCross;
    class ShellRound;
    class ShellShape;

    P004();
    ~P004() override;

    static RefPtr<Node> createSceneNode(void* data) { return build<P004>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::PopMatch; }
    void onEnterTransitionFinished() override;

private:
    using Shells = std::vector<RefPtr<ShellNormal>>;

    /// Z orders in the layout.
    enum Depth { ShellDepth = 40, BurstDepth, WhirlDepth = 44, SpecialDepth, FlightDepth, SparkDepth };

    static constexpr int MinGroupSize = 2;
    static constexpr float HintSeconds = 10;
    static constexpr float CheerSeconds = 8;
    static constexpr int MaxStars = 3;

    /// A crab and its request.
    struct TargetInfo {
        /// Shows how many shells are still to arrive, and keeps the number as the label's tag.
        void setLable(int number) const;

        RefPtr<KSSkeletonAnimation> crab;
        RefPtr<KSSkeletonAnimation> sign;
        /// The parent of the icon and the label.
        RefPtr<KSLayer> wish;
        RefPtr<KSSprite> icon;
        RefPtr<Label> label;
        std::string walkIn;
        std::string walkOut;
        int color = 1;
        /// The shells that have not been sent yet.
        int count = 0;
        bool inactive = true;
    };

    bool init() override;
    void startGame() override;
    bool initPet();
    bool initLesson();
    void startLesson();
    void showLesson();
    void onLessonTap(Vec2 worldPoint);
    void startCountDown();
    void beginCountDown();
    bool onScreenTouchAble(Node* layer, KSTouchEvent* event);
    void stopPlay();
    void overGame(int stars, bool success);

    // The board, in P004Board.cpp. Positions are in the layout, and touches in the world.

    bool initBoard();
    Vec2 getPosByIJ(int i, int j) const;
    Vec2 getPosOf(p004::Cell cell) const { return getPosByIJ(cell.column, cell.row); }
    ShellNormal* getShellByIJ(int i, int j) const;
    ShellNormal* getShellByTouchPos(Vec2 worldPoint) const;
    ShellNormal* createShell(int i, int j, Vec2 position);
    void playParticle(int i, int j);
    Shells findRoundSameTypeShells(ShellNormal& shell) const;
    void fillShellsIJ(const p004::Cells& emptied);
    /// Finds the next hint and lets the child tap again, after a reshuffle if the board has no move.
    void findTipShells(int minSize, float wait);
    void reshuffle(std::function<void()> onDone);
    void tipShells();
    void stopTipShells();

    // The crabs, in P004Crabs.cpp

    bool initTargets();
    bool initTarget(TargetInfo& target, int number);
    void targetIn(TargetInfo& target, const std::function<void()>& then = {});
    void targetOut(TargetInfo& target, const std::function<void()>& then = {});
    void walk(const std::string& animation, std::function<void()> onArrival);
    void openSign(TargetInfo& target, const std::function<void()>& then);
    TargetInfo* findActiveTarget(int color);
    void collectTargetShell(TargetInfo& target);
    void completeTarget(TargetInfo& target);
    void delayCheerCrab(float seconds);
    void stopDelayCheerCrab();
    void cheerCrab();
    void cheerRole() {}

    // The clock, in P004Clock.cpp

    bool initClock();
    void startClock();
    void stopClock();
    void tickClock(float seconds);
    void showRemaining(float seconds);
    void loseStar();
    void timeUp();

    p004::ShellGrid m_grid{Columns, Rows};
    std::array<std::array<RefPtr<ParticleSystem>, Rows>, Columns> m_particles;
    /// The board's bottom left corner, in the world.
    Vec2 m_gridOrigin;
    Shells m_tipShells;
    RefPtr<KSLayer> m_touchLayer;
    /// Made with the scene when the lesson is due, and shown by it.
    RefPtr<LessonVeil> m_veil;
    /// The finger's skeleton, held from the scene's making until the lesson makes the finger.
    RefPtr<KSSkeletonData> m_fingerSkeleton;
    /// Whether the board has settled.
    bool m_inputEnabled = false;
    /// Set at time-up and by the last request. The board may still settle afterwards, but takes no more taps.
    bool m_ending = false;
    bool m_over = false;

    std::array<TargetInfo, 2> m_targets;
    Vec2 m_crabPathOffset;
    int m_targetsCompleted = 0;
    bool m_cheering = false;

    RefPtr<Label> m_clockLabel;
    RefPtr<ProgressTimer> m_clockBar;
    std::array<RefPtr<KSSprite>, MaxStars> m_starMarkers;
    float m_elapsed = 0;
    int m_stars = MaxStars;
};

}  // namespace tavro
