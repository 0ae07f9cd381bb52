#pragma once

#include "data/ToNumberComplete.h"
#include "toolkit/nodes/KSLayer.h"

namespace tavro {
class KSSkeletonAnimation;
}

namespace tavro::p006 {

/// The diving pet. It swims on the spot, lets bubbles rise, and wobbles when it bumps into a wall.
class P006Role final : public KSLayer, public ToNumberComplete {
public:
    /// Null when its skeleton cannot be loaded.
    static RefPtr<P006Role> create(int pet);
    static std::string getSkeletonCreateFile() { return "game/skeleton/P006/pet_d/pet_d"; }

    /// Keeps the way it faces.
    void setBaseScale(float scale);
    void setPos(const Node* node);
    Vec2 toParentPos(Vec2 worldPoint) const { return toParentSpace(worldPoint); }
    void setTimeScale(float scale);
    void shake();
    void stopShake();

    KSLayer* getAirBubbleLayer() const { return m_bubbleLayer; }
    void setAirBubbleLayer(KSLayer* layer) { m_bubbleLayer = layer; }
    void toUpdateVisibleAirBubble(bool on);

private:
    static float getNextAirBubbleTime();
    bool createSkeleton(int pet);
    void updateVisibleAirBubble(float seconds);
    static void onAirBubbleComplete(KSSkeletonAnimation& bubble);

    KSSkeletonAnimation* m_skeleton = nullptr;
    WeakPtr<KSLayer> m_bubbleLayer;
    float m_nextBubbleTime = getNextAirBubbleTime();
};

}  // namespace tavro::p006
