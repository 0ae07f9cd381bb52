#pragma once

#include "games/p002/washing/ToolStep.h"

namespace tavro::p002 {

/// The wet pet shakes itself, and five tangled tufts must be combed out, with three strokes each.
class CombStep final : public ToolStep {
public:
    explicit CombStep(P002& scene) : ToolStep(scene, "comb", "comb", "P002:tech_hackle") {}

    void setUp() override;
    void begin() override;
    void end() override;

private:
    struct roanState {
        RefPtr<KSSkeletonAnimation> tuft;
        /// The moves for which the teeth have been in it.
        int passes = 0;
        /// Where it lately lay between the teeth.
        Vec2 placeInTeeth;
        int strokes = 0;
        bool busy = false;
    };

    void addTuft(int boneNumber);
    void onStroke(const KSTouchEvent& event) override;
    void onRelease(const Touch& touch) override;
    void onHome() override;
    void combThrough(roanState& state) const;
    void pull(roanState& state, Vec2 stroke);
    void onTuftSettled(roanState& state);

    /// Filled before any tuft moves, so that their listeners may refer into it.
    std::vector<roanState> m_tufts;
    RefPtr<KSLayer> m_teeth;
    bool m_done = false;
};

}  // namespace tavro::p002
