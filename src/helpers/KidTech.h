#pragma once

#include "engine/scene/Node.h"

namespace tavro {

class KSLayer;
class KSSkeletonAnimation;
class KSSprite;

/// A hint in which a figure nudges to both sides of its place, by half the width of a target. The layer that holds the
/// figure is visible exactly while the hint shows.
class KidTech final : public Node {
public:
    KidTech(KSLayer& layer, KSSprite& target, KSSkeletonAnimation& figure);

    static RefPtr<KidTech> createKidTech(KSLayer& layer, KSSprite& target, KSSkeletonAnimation& figure);

    void show(bool once);
    void stop();
    void delayShow(float wait, bool once);
    /// Also calls off a show that is still waiting.
    void delayStop();

private:
    void resetFigure();

    WeakPtr<KSLayer> m_layer;
    WeakPtr<KSSprite> m_target;
    WeakPtr<KSSkeletonAnimation> m_figure;
};

}  // namespace tavro
