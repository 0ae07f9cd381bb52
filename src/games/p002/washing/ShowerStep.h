/*
 * Declares the washing step built around the layout's "shower" sprite; it overrides the base's
 * hooks for pick-up, following, release and arriving home, while ToolStep keeps the touch handling
 * itself.
 */
#pragma once

#include "engine/drawables/ParticleSystem.h"
#include "games/p002/washing/ToolStep.h"

namespace tavro::p002 {

/// The shower, which slides along above the pet, rinses the foam away.
class ShowerStep final : public ToolStep {
public:
    explicit ShowerStep(P002& scene) : ToolStep(scene, "shower", "shower_01", "P002:tech_wash") {}

    void setUp() override;
    void end() override;

private:
    void onPickUp(const Touch& touch) override;
    void followFinger(Vec2 way) override;
    void onRelease(const Touch& touch) override;
    void onHome() override;
    // The base would rock the tool as its idle hint; this one bobs instead.
    RefPtr<Action> createHint() const override { return bobbing(); }
    void onShowerMoving();
    void updateShower(float seconds);

    RefPtr<KSLayer> m_foam;
    RefPtr<KSLayer> m_jet;
    RefPtr<ParticleSystem> m_water;
    int m_bubblesLeft = 0;
    bool m_done = false;
};

}  // namespace tavro::p002
