#pragma once

#include "games/p004/P004.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

/// A shell on the board, and the base of the specials. A pop leaves the grid at once, when its action is built, and
/// adds its cell to `emptied`; the action, which the scene runs, only shows it.
class P004::ShellNormal : public KSSkeletonAnimation, public p004::Piece {
public:
    ShellNormal(P004& scene, RefPtr<KSSkeletonData> data);

    static RefPtr<ShellNormal> create(P004& scene, int color);
    /// Every piece in the scene's grid is a shell.
    static ShellNormal* of(Piece* piece) { return static_cast<ShellNormal*>(piece); }
    static Shells of(const p004::Pieces& pieces);

    /// Answers the child's tap. True when something pops.
    virtual bool beTriggered();
    /// Pops the shell, and with a special its area.
    virtual ActionPtr eliminateAction(p004::Cells& emptied);
    /// Takes the shell away without a burst.
    ActionPtr eliminateActionOneFrame(p004::Cells& emptied);
    ActionPtr delayCheckTargetAndEliminateAction(p004::Cells& emptied, float wait);

    /// Sends a copy to the crab that still needs this colour, if any. `lag` lengthens the flight, so that the copies of
    /// a group arrive one by one.
    void checkTarget(float lag);
    ActionPtr chekTargetAction(float lag);

    using KSSkeletonAnimation::clone;
    /// The copy that flies. It has been added to the same parent.
    RefPtr<ShellNormal> clone();

protected:
    /// Loads the skeleton of that name. Null when it is missing.
    template <class Shell>
    static RefPtr<Shell> createAs(P004& scene, const char* skeleton)
    {
        RefPtr<KSSkeletonData> data = loadSkeleton(skeleton);
        return data ? makeRef<Shell>(scene, std::move(data)) : nullptr;
    }
    static std::string getSkeletonPath(const std::string& name);

    P004& getGame() const { return m_scene; }
    /// Pops these together, less those that a special among them has taken by their turn.
    static ActionPtr popGroupAction(const Shells& group, p004::Cells& emptied);
    /// Runs the pops on the scene, and then the refill.
    void popAndRefill(ActionPtr pops, p004::Cells emptied);

private:
    static RefPtr<KSSkeletonData> loadSkeleton(const std::string& name);

    void leaveGrid(p004::Cells& emptied);
    void wobble();
    ActionPtr mergeGroupAction(const Shells& group, const RefPtr<ShellNormal>& special, p004::Cells& emptied);
    RefPtr<ShellNormal> createSpecial(int groupSize) const;
    void celebrate(int groupSize) const;

    P004& m_scene;
};

}  // namespace tavro
