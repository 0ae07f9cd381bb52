#pragma once

#include "games/p002/washing/ToolStep.h"
#include "toolkit/paint/KSCanvas.h"

namespace tavro::p002 {

/// Three stains are brushed off the pet. Each is a canvas on a bone, which the brush erases.
class BrushStep final : public ToolStep {
public:
    explicit BrushStep(P002& scene) : ToolStep(scene, "brush", "start", "P002:tech_brush") {}

    void setUp() override;
    void end() override;

private:
    struct Stain {
        RefPtr<KSCanvas> canvas;
        int fullPixels = 0;
    };

    void addStain(int number);
    void onIntroOver() override;
    void step1To5Tip();
    void onPickUp(const Touch& touch) override;
    void onStroke(const KSTouchEvent& event) override;
    void onRelease(const Touch& touch) override;
    void scrub();
    void brushFinishDet(float seconds);

    std::vector<Stain> m_stains;
    int m_movesSinceDust = 0;
    bool m_done = false;
};

}  // namespace tavro::p002
