#pragma once

#include "games/p002/washing/ToolStep.h"

namespace tavro {
class ParticleSystem;
}

namespace tavro::p002 {

class OilStep;

/// The shampoo covers the pet in foam. Each bubble appears when the spout first passes it, and fills at the second
/// pass.
class ShampooStep final : public ToolStep {
public:
    ShampooStep(P002& scene, OilStep& oil) : ToolStep(scene, "xzq", "xzq", "P002:tech_foam"), m_oil(oil) {}

    void setUp() override;
    void end() override;

private:
    void onPickUp(const Touch& touch) override;
    void onStroke(const KSTouchEvent& event) override;
    void onRelease(const Touch& touch) override;
    void onHome() override;
    void declareDone();

    OilStep& m_oil;
    RefPtr<Node> m_foam;
    RefPtr<KSLayer> m_spout;
    WeakPtr<ParticleSystem> m_suds;
    bool m_done = false;
};

}  // namespace tavro::p002
