#pragma once

#include "games/p003/PetNPC.h"

namespace tavro {

/// The child's racer. It keeps its place on the screen and scrolls the world instead; to show a change of speed, it
/// lets the whole view fall back or run ahead.
class P003::PetMain final : public PetNPC {
public:
    PetMain(RefPtr<KSSkeletonData> data, Node& scenery);

    static RefPtr<PetMain> create(int pet, Node& scenery);

    /// Lanes scroll with the scenery. The first one is the player's own.
    void addLane(Node& lane) { m_lanes.push_back(&lane); }
    /// The player's lane must still hold one.
    Node& getFirstObstacle() const { return *m_lanes.front()->getChildren().front(); }
    /// Each of the layer's skeletons will spout or dive when it comes by.
    void watchWhales(const Node& whaleLayer);
    /// Called when an obstacle of its lane comes within reach. It may clear itself.
    void setOnApproach(std::function<void()> callback) { m_onApproach = std::move(callback); }
    /// How fast the world has moved in this frame.
    float getScrollSpeed() const { return m_scrollSpeed; }

    bool isPlayer() const override { return true; }
    void changePosition(const PetMain& player, float seconds) override;
    bool checkNPCJumpOverObstacles() override;
    void decelerate() override;
    void decelerateFinish() override;
    void accelerate() override;
    void accelerateInLand() override;
    void accelerateFinish() override;
    void stop() override;
    void stopFinish() override;

private:
    struct WaitingWhale {
        KSSkeletonAnimation* whale;
        /// In the world.
        float cueX;
    };

    void scrollWorld(float step);
    void cueWhale();
    void showSetback();
    void shiftView(float seconds, float x);

    Node& m_scenery;
    std::vector<Node*> m_lanes;
    std::vector<WaitingWhale> m_waitingWhales;
    std::function<void()> m_onApproach;
    float m_scrollSpeed = 0;
};

}  // namespace tavro
