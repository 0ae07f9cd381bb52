/*
 * Carries a tap on a shell through to the refill: the group pops or merges into a special, and
 * copies fly to a crab that wants the colour. beTriggered builds the whole animation before any of
 * it runs. Building already takes the shells off the grid and collects their cells in emptied, so
 * popAndRefill must come after it. The scene then runs the action, and fillShellsIJ gets the cells
 * when the last pop is over.
 */
#include "games/p004/ShellNormal.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p004/SpecialShells.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr int SmallGroupSize = 3;
constexpr int CheeredGroupSize = 8;
constexpr int HighestPopSound = 11;
constexpr float WobbleStepSeconds = 0.08f;
constexpr float SpecialGrowSeconds = 1.2f;
/// By how much each next copy of a group lags.
constexpr float LagStep = 0.1f;
/// How far to the left a flight bulges.
constexpr float FlightBulge = 100;

}  // namespace

P004::ShellNormal::ShellNormal(P004& scene, RefPtr<KSSkeletonData> data)
    : KSSkeletonAnimation(std::move(data)), m_scene(scene)
{
    playAnimation("aniIdle", true);
}

RefPtr<P004::ShellNormal> P004::ShellNormal::create(P004& scene, int color)
{
    auto shell = createAs<ShellNormal>(scene, "shell");
    if (shell) {
        shell->color = color;
        shell->setSkin(formatText("shell%02d", color));
    }
    return shell;
}

std::string P004::ShellNormal::getSkeletonPath(const std::string& name)
{
    return "game/skeleton/p004/" + name + "/" + name;
}

RefPtr<KSSkeletonData> P004::ShellNormal::loadSkeleton(const std::string& name)
{
    const std::string path = getSkeletonPath(name);
    return KSSkeletonDataCache::getInstance()->addSkeletonData(path + ".json", path + ".atlas");
}

P004::Shells P004::ShellNormal::of(const p004::Pieces& pieces)
{
    Shells shells;
    for (Piece* piece : pieces)
        shells.emplace_back(of(piece));
    return shells;
}

RefPtr<P004::ShellNormal> P004::ShellNormal::clone()
{
    auto copy = create(m_scene, color);
    if (copy) {
        copy->setPosition(getPosition());
        getParent()->addChild(copy, FlightDepth);
    }
    return copy;
}

bool P004::ShellNormal::beTriggered()
{
    const Shells group = m_scene.findRoundSameTypeShells(*this);
    const int size = static_cast<int>(group.size());
    if (size < MinGroupSize) {
        wobble();
        return false;
    }

    p004::Cells emptied;
    const auto special = createSpecial(size);
    ActionPtr pops = special ? mergeGroupAction(group, special, emptied) : popGroupAction(group, emptied);
    popAndRefill(std::move(pops), std::move(emptied));
    celebrate(size);
    return true;
}

void P004::ShellNormal::wobble()
{
    std::vector<ActionPtr> steps;
    for (const Vec2 scale : {Vec2(1.1f, 0.8f), {1.2f, 1.2f}, {1, 1.2f}, {1.12f, 1.12f}, {1, 1}, {1.05f, 1.05f}, {1, 1}})
        steps.push_back(scaleTo(WobbleStepSeconds, scale.x, scale.y));
    // Input is switched on here only after the seven steps, 0.56 seconds in all.
    steps.push_back(call([this] { m_scene.m_inputEnabled = true; }));
    runAction(sequence(std::move(steps)));
}

RefPtr<P004::ShellNormal> P004::ShellNormal::createSpecial(int groupSize) const
{
    const auto kind = p004::ShellGrid::getSpecialFor(groupSize);
    if (kind == p004::Special::Shark)
        return ShellRound::create(m_scene);
    if (kind == p004::Special::Puffer)
        return ShellCross::create(m_scene);
    if (kind == p004::Special::Octopus)
        return ShellShape::create(m_scene);
    return nullptr;
}

void P004::ShellNormal::celebrate(int groupSize) const
{
    // Up to three shells play sound 001, four play 006, eight play 010, and nine or more stay at
    // 011.
    playSound(formatText("P004:%03d", groupSize <= SmallGroupSize ? 1 : std::min(groupSize + 2, HighestPopSound)));
    if (groupSize >= CheeredGroupSize) {
        m_scene.cheerCrab();
        m_scene.cheerRole();
    }
}

ActionPtr P004::ShellNormal::popGroupAction(const Shells& group, p004::Cells& emptied)
{
    std::vector<ActionPtr> pops;
    float lag = 0;
    for (const auto& shell : group) {
        // A special earlier in the group may have taken this shell while its own action was built.
        // Popping it again would list its cell twice.
        if (!shell->m_scene.m_grid.holds(*shell))
            continue;
        pops.push_back(sequence(shell->chekTargetAction(lag), shell->eliminateAction(emptied)));
        lag += LagStep;
    }
    return spawn(std::move(pops));
}

ActionPtr P004::ShellNormal::mergeGroupAction(const Shells& group, const RefPtr<ShellNormal>& special,
                                              p004::Cells& emptied)
{
    Node* layout = getParent();
    const Vec2 spot = getPosition();
    const ParticleSystem* whirl = KSUtils::playParticle("particles/xi.plist", layout, WhirlDepth, true, false, spot);
    // The group gathers on this shell's spot for as long as the whirl lasts, or at once when there
    // is no whirl.
    const float seconds = whirl ? whirl->getDuration() : 0;
    playSound("P004:005");

    std::vector<ActionPtr> parts{after(seconds, [layout, spot] {
        KSUtils::playParticle("particles/bomm.plist", layout, SparkDepth, true, false, spot);
        playSound("Common:praise_01");
    })};
    float lag = 0;
    for (const auto& shell : group) {
        shell->setZOrder(BurstDepth);
        parts.push_back(sequence(targeted(shell, easeBackIn(moveTo(seconds, spot))), shell->chekTargetAction(lag),
                                 shell->eliminateActionOneFrame(emptied)));
        lag += LagStep;
    }

    // The special fills this cell, so it is no hole to refill. The loop above must be done by now,
    // as it lists the group's cells and takes the shells off the grid.
    std::erase(emptied, cell);
    m_scene.m_grid.put(*special, cell);
    special->setPosition(spot);
    special->setScale(0);
    layout->addChild(special, SpecialDepth);
    parts.push_back(targeted(special, easeBackOut(scaleTo(SpecialGrowSeconds, 1))));
    return spawn(std::move(parts));
}

void P004::ShellNormal::popAndRefill(ActionPtr pops, p004::Cells emptied)
{
    // The scene runs this because the shells remove themselves on the way, and the refill must
    // still follow. The callback owns the cells, since the parameter is gone by the time it runs.
    m_scene.runAction(sequence(
        std::move(pops), call([&scene = m_scene, emptied = std::move(emptied)] { scene.fillShellsIJ(emptied); })));
}

void P004::ShellNormal::leaveGrid(p004::Cells& emptied)
{
    m_scene.m_grid.remove(*this);
    // The cell is listed even if the grid no longer held the shell, so callers check holds where
    // that can happen.
    emptied.push_back(cell);
}

ActionPtr P004::ShellNormal::eliminateAction(p004::Cells& emptied)
{
    leaveGrid(emptied);
    const SkeletonAnimation* boom = getAnimation("aniBoom");
    // The cell still names the old place when this runs: remove leaves it alone, and closeHoles
    // moves only pieces on the grid.
    const auto burst = [this] {
        m_scene.playParticle(cell.column, cell.row);
        playAnimation("aniBoom");
    };
    return targeted(this, sequence(call(burst), delay(boom ? boom->duration : 0), removeSelf()));
}

ActionPtr P004::ShellNormal::eliminateActionOneFrame(p004::Cells& emptied)
{
    leaveGrid(emptied);
    return targeted(this, removeSelf());
}

ActionPtr P004::ShellNormal::delayCheckTargetAndEliminateAction(p004::Cells& emptied, float wait)
{
    // Only the show waits. eliminateAction has changed the grid by the time this returns.
    return sequence(delay(wait), chekTargetAction(0), eliminateAction(emptied));
}

ActionPtr P004::ShellNormal::chekTargetAction(float lag)
{
    return call([self = RefPtr(this), lag] { self->checkTarget(lag); });
}

void P004::ShellNormal::checkTarget(float lag)
{
    TargetInfo* target = m_scene.findActiveTarget(color);
    // A count of 0 on an active target means that enough copies are already in the air. Specials
    // find no target, as requested colours start at 1.
    if (!target || target->count == 0)
        return;
    const auto copy = clone();
    if (!copy)
        return;

    // Lowered only once a copy exists, because the label falls by one for each copy that arrives
    // and must reach 0 to complete the target.
    --target->count;
    // The copy is a child of the same parent, so its goal must be in that parent's coordinates.
    const Vec2 goal = getParent()->toNodeSpace(target->icon->getWorldPosition());
    const Vec2 bulge = (goal + getPosition()) / 2 - Vec2(FlightBulge, 0);
    const Vec2 scale = KSUtils::getNodeToWorldScale(target->icon);
    // The dip and the flight together take lag + 1 seconds: a lag of 0.2 gives 0.4 and then 0.8.
    const float seconds = lag / 2 + 0.7f;
    copy->runAction(
        sequence(easeSineOut(moveBy(lag / 2 + 0.3f, {0, -CellSize / 2})),
                 spawn(scaleTo(seconds, scale.x, scale.y), easeSineIn(bezierTo(seconds, bulge, bulge, goal))),
                 call([&scene = m_scene, target] { scene.collectTargetShell(*target); }), removeSelf()));
}

}  // namespace tavro
