#pragma once

#include "hub/building/BuildNodeStruct.h"

#include <array>
#include <vector>

namespace tavro {

/// One piece of the building, with its looks at the present level and at the next two. At a level-up a wipe runs from
/// the bottom to the top, with the new look below it and the old one above.
class MainBuildNode final : public KSLayer {
public:
    using Looks = std::array<int, 3>;

    /// Replaces the children of the layout's node. Null without one.
    static RefPtr<MainBuildNode> create(int piece, Node* layoutNode, Node* particleParent, const Looks& looks);

    int getIndex() const { return m_piece; }

    /// The step is 1 for the first level-up since the piece was made, and 2 for the second.
    void beginLevelUp(int step);
    void updateLevelUpPer(int step, float fraction);
    /// Takes the step that follows the finished one.
    void levelUpFinish(int nextStep);

private:
    bool changesAt(int step) const;
    BuildNodeStruct& lookBefore(int step) { return m_looks[static_cast<std::size_t>(step - 1)]; }
    BuildNodeStruct& lookAfter(int step) { return m_looks[static_cast<std::size_t>(step)]; }

    int m_piece = 0;
    std::vector<BuildNodeStruct> m_looks;
};

}  // namespace tavro
