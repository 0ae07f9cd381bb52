/*
 * Gives the specials their taps, sounds and areas of effect. Each builds its own pop first and
 * then those of the pieces it reaches. A special among them adds its area in the same way, so a
 * whole chain is settled on the grid before any of it is shown. waveAction delays pieces by their
 * distance, while the diamond's pieces start together.
 */
#include "games/p004/SpecialShells.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace tavro {

namespace {

constexpr float SweepSecondsPerCell = 0.1f;
constexpr float OctopusSecondsPerCell = 0.05f;
constexpr float BlastDistance = 1363;
/// The blast keeps pace with the sweep.
constexpr float BlastSeconds = BlastDistance / P004::CellSize * SweepSecondsPerCell;

}  // namespace

bool P004::ShellCross::beTriggered()
{
    p004::Cells emptied;
    // Built in a statement of its own, because emptied must be full before it is moved, and the
    // order in which a call's arguments are evaluated is not fixed.
    ActionPtr pops = eliminateAction(emptied);
    popAndRefill(std::move(pops), std::move(emptied));
    return true;
}

ActionPtr P004::ShellCross::waveAction(const std::vector<p004::ShellGrid::Hit>& hits, float secondsPerStep,
                                       p004::Cells& emptied)
{
    std::vector<ActionPtr> pops;
    for (const auto& [piece, distance] : hits) {
        // A piece three steps away waits 0.3 seconds in the sweep and 0.15 in the octopus's wave.
        const float wait = secondsPerStep * static_cast<float>(distance);
        // The hits were listed before any of them popped, and a special earlier in the list may
        // have taken this one since.
        if (getGame().m_grid.holds(*piece))
            pops.push_back(of(piece)->delayCheckTargetAndEliminateAction(emptied, wait));
    }
    return spawn(std::move(pops));
}

ActionPtr P004::ShellCross::eliminateAction(p004::Cells& emptied)
{
    // Built first, so that this shell is off the grid before its area pops. Two specials in reach
    // of each other would otherwise set each other off without end.
    const ActionPtr ownPop = ShellNormal::eliminateAction(emptied);
    return spawn(call([this] { blast(); }), ownPop,
                 waveAction(getGame().m_grid.findCross(cell), SweepSecondsPerCell, emptied));
}

void P004::ShellCross::blast()
{
    playSound("P004:002");
    const Vec2 start = getGame().toNodeSpace(getWorldPosition());
    for (const Vec2 direction : {Vec2(0, 1), {0, -1}, {-1, 0}, {1, 0}}) {
        const auto jet = KSSkeletonAnimation::createWithFile(getSkeletonPath("blast"));
        if (!jet)
            return;

        // It is drawn pointing right, and a quarter turn points it down.
        jet->setRotation(direction.y == 0 ? 0 : 90);
        // Up and left give -1, which mirrors the jet, while down and right give 1.
        jet->setScaleX(direction.x - direction.y);
        jet->setPosition(start);
        jet->setOpacity(0);
        getGame().addChild(jet, FlightDepth);
        jet->runAction(sequence(spawn(fadeIn(0.1f), moveBy(BlastSeconds, direction * BlastDistance)), removeSelf()));
    }
}

ActionPtr P004::ShellRound::eliminateAction(p004::Cells& emptied)
{
    const ActionPtr ownPop = ShellNormal::eliminateAction(emptied);  // NOLINT(bugprone-parent-virtual-call)
    return spawn(call([] { playSound("P004:016"); }), ownPop,
                 popGroupAction(of(getGame().m_grid.findDiamond(cell)), emptied));
}

P004::ShellShape::ShellShape(P004& scene, RefPtr<KSSkeletonData> data) : ShellCross(scene, std::move(data))
{
    changeEliminateType();
    setCompleteListener([this](int /*track*/, int /*loopCount*/) { changeEliminateType(); });
}

void P004::ShellShape::changeEliminateType()
{
    const int previous = m_shownColor;
    // Draws again until the colour differs, so that each change can be seen.
    while (m_shownColor == previous)
        m_shownColor = 1 + Random::game().below(p004::ColorCount);
    setSkin(formatText("octopus%02d", m_shownColor));
}

ActionPtr P004::ShellShape::eliminateAction(p004::Cells& emptied)
{
    const ActionPtr ownPop = ShellNormal::eliminateAction(emptied);  // NOLINT(bugprone-parent-virtual-call)
    // The shown colour is read while the action is built, so a change during a wait before the
    // burst does not alter which shells pop.
    return spawn(call([] { playSound("P004:015"); }), ownPop,
                 waveAction(getGame().m_grid.findColor(m_shownColor, cell), OctopusSecondsPerCell, emptied));
}

}  // namespace tavro
