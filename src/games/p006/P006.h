#pragma once

#include "app/scenes/PBase.h"
#include "games/p006/HuntClock.h"
#include "games/p006/P006Guide.h"
#include "games/p006/P006Info.h"
#include "games/p006/hoverLayer.h"

#include <deque>
#include <vector>

namespace tavro::p006 {

class PassingFish;

/// Of the flying key, and of the camera on its way back.
constexpr float KeySpeed = 1000;
/// How slowly the resting pet paddles.
constexpr float SlowestSwim = 0.2f;

/// The pearl hunt: the pet swims to where the child taps, over a sea bed that scrolls, and five pearls are to be found
/// before the time runs out.
class P006 final : public PBase {
public:
    static RefPtr<Node> createSceneNode(void* data) { return build<P006>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::PearlHunt; }
    void onEnterTransitionFinished() override;

    /// The nearest point of the water in which the pet may swim.
    Vec2 getTouchPoint(Vec2 worldPoint) const;
    Vec2 getGuideWPos() const { return m_guide->getWorldPosition(); }
    Vec2 getRoleWPos() const { return m_role->getPositionWorld(); }
    Rect getRoleWRect() const { return m_role->getSelfRectInWorld(); }
    bool getTouchOn() const { return m_touchOn; }
    void setTouchOn(bool on) { m_touchOn = on; }
    /// Whether the camera follows the flying key in place of the pet.
    bool isControlRollByNode() const { return m_cameraOnKey; }
    void setControlRollByNode(bool onKey) { m_cameraOnKey = onKey; }

    // For the items
    P006Trigger* getTriggerByNode(const Node* node);
    bool onTriggerTouchAble(Node* node, KSTouchEvent* event);
    void doUiLayerAddPearl(const KSSprite& pearl);
    /// False when no locked box is left.
    bool doKeyMoveToLockBox(P006Trigger& keyItem);

private:
    struct RollLayer {
        KSLayer* layer = nullptr;
        /// Its share of the camera's moves.
        float factor = 1;
    };

    bool init() override;
    bool initSceneJson(const std::string& file) override;
    bool initLayers();
    bool initRole();
    void initRegions();
    void startGame() override;
    void endIntro();
    void prepStart();
    void updateGameTime(float seconds);
    void gameEnd();
    void updateWaitPearlRef(float seconds);

    // P006Swimming.cpp
    bool onTouchLayerTouchAble(Node* layer, KSTouchEvent* event);
    void getMovePointArray(Vec2 target, std::vector<Vec2>& points);
    void updateRollLayer(float seconds);
    void updateRoleTimeScale(float seconds);
    void updateRoleRotation();
    void followWithCamera(float worldX, float step, float leftLine, float rightLine);
    void updateRollLayerByControlNode(float seconds);
    void keyMoveFinishLayerRollBack();
    void layerRollBackFinish();

    // P006Items.cpp
    void initItems();
    void initPearlBar();
    void updateForTrigger(float seconds);
    void keyMoveToLockBoxEnd(P006Trigger& keyItem);
    void actionPearlMoveToBarEnd(KSSprite& slot);
    bool areAllPearlsTaken() const;
    void updatePearlBarPos(float seconds);

    // P006Hints.cpp
    void addHint(P006Trigger& item);
    void toUpdateNextVisiblePostionTip(bool on, bool reset);
    void resetAllPsitionTipping();
    void updateNextVisiblePositiontTip(float seconds);
    void updateInfoLayerPosition(float seconds);
    /// The visible area, less what a banner takes of it.
    Rect getFreeArea() const;

    // The layout owns the nodes.
    /// The sea bed first; the scenery's layers only where the layout has them.
    std::vector<RollLayer> m_rollLayers;
    KSLayer* m_seaBed = nullptr;
    KSLayer* m_moveLimit = nullptr;
    KSLayer* m_rangeLayer = nullptr;
    KSLayer* m_uiLayer = nullptr;
    KSSprite* m_pearlBar = nullptr;
    /// The clock's back, by whose height the clock is placed at each frame.
    WeakPtr<Node> m_clockBack;
    PassingFish* m_fish = nullptr;
    RefPtr<P006Role> m_role;
    RefPtr<P006Guide> m_guide;
    RefPtr<KSSprite> m_flyingKey;
    RefPtr<KSSprite> m_followMarker;

    std::vector<hoverLayer> m_regions;
    std::deque<P006Trigger> m_items;
    std::vector<KSSprite*> m_freeSlots;
    std::vector<P006Info*> m_hints;
    HuntClock m_clock;
    Vec2 m_lastKeyPosition;
    float m_swimTimeScale = 0;
    float m_hintCountdown = 8;
    int m_pearlsInFlight = 0;
    bool m_touchOn = false;
    bool m_cameraOnKey = false;
    bool m_ended = false;
};

}  // namespace tavro::p006
