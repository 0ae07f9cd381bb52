#pragma once

// The three specials that big groups leave behind. Each clears an area when it is tapped or hit by another.

#include "games/p004/ShellNormal.h"

namespace tavro {

/// The puffer, which clears its row and its column.
class P004::ShellCross : public ShellNormal {
public:
    using ShellNormal::ShellNormal;

    static RefPtr<ShellCross> create(P004& scene) { return createAs<ShellCross>(scene, "puffer"); }

    bool beTriggered() override;
    ActionPtr eliminateAction(p004::Cells& emptied) override;

protected:
    /// Pops each hit that is still in the grid, when a wave from here reaches it.
    ActionPtr waveAction(const std::vector<p004::ShellGrid::Hit>& hits, float secondsPerStep, p004::Cells& emptied);

private:
    void blast();
};

/// The shark, which clears a diamond.
class P004::ShellRound final : public ShellCross {
public:
    using ShellCross::ShellCross;

    static RefPtr<ShellRound> create(P004& scene) { return createAs<ShellRound>(scene, "shark"); }

    ActionPtr eliminateAction(p004::Cells& emptied) override;
};

/// The octopus, which keeps changing its colour and clears every shell of the one that it shows.
class P004::ShellShape final : public ShellCross {
public:
    ShellShape(P004& scene, RefPtr<KSSkeletonData> data);

    static RefPtr<ShellShape> create(P004& scene) { return createAs<ShellShape>(scene, "octopus"); }

    ActionPtr eliminateAction(p004::Cells& emptied) override;
    void changeEliminateType();

private:
    int m_shownColor = p004::NoColor;
};

}  // namespace tavro
