#pragma once

#include "games/p002/washing/ToolStep.h"
#include "toolkit/paint/KSCanvas.h"

namespace tavro::p002 {

/// Oil is rubbed into four areas of the fur. The bottle paints on hidden canvases, which mask the glossy pictures that
/// the pet's slots show.
class OilStep final : public ToolStep {
public:
    explicit OilStep(P002& scene) : ToolStep(scene, "hair_s", "hair_s", "P002:tech_factis") {}

    void setUp() override;
    void end() override;
    /// Takes the gloss off the pet again.
    void washOff();

private:
    struct Area {
        RefPtr<Sprite> gloss;
        RefPtr<Sprite> base;
        RefPtr<KSCanvas> mask;
        RefPtr<RenderTexture> masked;
        RefPtr<RenderTexture> shown;
        int fullPixels = 0;

        void redraw() const;
        bool isOiled() const;
    };

    void addArea(int number);
    void onPickUp(const Touch& touch) override;
    void onStroke(const KSTouchEvent& event) override;
    void onRelease(const Touch& touch) override;
    void juYouFinishDet(float seconds);
    void measure();
    void showSuccess();

    std::vector<Area> m_areas;
    Vec2 m_lastPosition;
    bool m_done = false;
};

}  // namespace tavro::p002
