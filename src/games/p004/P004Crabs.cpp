/*
 * Runs the two crabs that ask for shells: each walks in, opens a sign with a colour and a count,
 * and leaves when the count is met. Callbacks chain the steps, from targetIn through walk to
 * openSign, and from collectTargetShell through completeTarget to targetOut. The inactive flag is
 * cleared once the sign is open and set again when the crab starts to leave, and findActiveTarget
 * skips a crab while it is set. A repeating action makes a waiting crab cheer when deliveries stay
 * away.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"
#include "games/p004/P004.h"
#include "helpers/QMGet.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

namespace {

constexpr int TargetsToWin = 8;
constexpr int FewestShells = 5;
constexpr int MostShells = 15;
constexpr int CheerTag = 1645;

int drawCount()
{
    // below(11) gives 0 to 10, so a request asks for 5 to 15 shells.
    return FewestShells + Random::game().below(MostShells - FewestShells + 1);
}

template <class T>
T drawFrom(const std::vector<T>& choices)
{
    // The list must not be empty. cheerCrab checks this first, and drawColor has at least three
    // colours left in its uses here.
    return choices[static_cast<std::size_t>(Random::game().below(static_cast<int>(choices.size())))];
}

/// One of the colours up to `highest` that are not taken.
int drawColor(int highest, std::initializer_list<int> taken)
{
    std::vector<int> colors;
    for (int color = 1; color <= highest; ++color)
        colors.push_back(color);
    for (const int color : taken)
        std::erase(colors, color);
    return drawFrom(colors);
}

/// Answers how long the first animation lasts.
float playThenLoop(KSSkeletonAnimation& skeleton, const std::string& first, const std::string& loop)
{
    const TrackEntry* entry = skeleton.playAnimation(first);
    // A missing animation counts as 0 seconds, so actions that wait for this length go on at once.
    const float seconds = entry ? entry->animation.duration : 0;
    skeleton.addAnimation(loop, true);
    return seconds;
}

}  // namespace

void P004::TargetInfo::setLable(int number) const
{
    // The tag keeps the number for collectTargetShell, which counts arrivals with it. The target's
    // count is a separate tally that drops earlier, when a copy takes off.
    label->setText(std::to_string(number));
    label->setTag(number);
}

bool P004::initTargets()
{
    auto& [first, second] = m_targets;
    if (!initTarget(first, 1) || !initTarget(second, 2))
        return false;

    // The last colour is kept for later requests.
    first.color = drawColor(p004::ColorCount - 1, {});
    second.color = drawColor(p004::ColorCount - 1, {first.color});

    constexpr float CrabDrop = 20;
    // Both crabs walk with this one offset, though it is measured from the second crab alone.
    m_crabPathOffset.y = getPosByIJ(0, Rows).y - second.crab->getParent()->getPositionY() - CrabDrop;
    return true;
}

bool P004::initTarget(TargetInfo& target, int number)
{
    const Node* walker = getSceneJson()->getSubNode(formatText("crab%02d", number));
    target.crab = QMGet::need<KSSkeletonAnimation>("crab", walker);
    target.sign = QMGet::need<KSSkeletonAnimation>("crabx", walker);
    target.wish = QMGet::need<KSLayer>("bn", target.sign);
    target.icon = QMGet::need<KSSprite>("ico", target.wish);
    target.label = QMGet::need<Label>("target", target.wish);
    if (!target.crab || !target.icon || !target.label)
        return false;

    target.walkIn = formatText("anicrab%02d", 2 * number - 1);
    target.walkOut = formatText("anicrab%02d", 2 * number);
    target.count = drawCount();
    // The full scale must be saved before it is set to 0, since openSign grows the wish back to
    // it.
    target.wish->saveCurrentScale();
    target.wish->setScale(0);
    target.sign->playAnimation("aniIdle02", true);
    target.crab->bindNodeToBone(target.sign, "beike", {}, true);
    target.crab->playAnimation("aniMove", true);
    target.crab->setAnimationMix("aniHappy", "aniIdle", 0.2f);
    return true;
}

void P004::walk(const std::string& animation, std::function<void()> onArrival)
{
    // The other crab may be walking too, and must not be stopped.
    if (KSActionTimeline* timeline = getSceneJson()->playAnimationFramesOnly(animation, false))
        timeline->setPositionFrameOffset(m_crabPathOffset)->setLastFrameCallback(std::move(onArrival));
}

void P004::targetIn(TargetInfo& target, const std::function<void()>& then)
{
    playSound("P004:017", 0.2f);
    walk(target.walkIn, [this, &target, then] { openSign(target, then); });
}

void P004::openSign(TargetInfo& target, const std::function<void()>& then)
{
    target.icon->loadSpriteTexture(formatText("game/p004_popmatch/fraction/shell%02d_1.png", target.color));
    target.setLable(target.count);
    target.crab->playAnimation("aniIdle", true);
    playSound("P004:018");

    const float seconds = playThenLoop(*target.sign, "aniKk", "aniIdle01");
    // The wish grows for as long as the sign takes to open. Only after that is the crab open to
    // shells.
    runAction(sequence(targeted(target.wish, scaleTo(seconds, target.wish->getSavedScale())),
                       call([&target] { target.inactive = false; }), call(then)));
}

void P004::targetOut(TargetInfo& target, const std::function<void()>& then)
{
    // Set first, so that no further shell flies to a crab that is leaving, even though its next
    // colour may already be drawn.
    target.inactive = true;
    target.crab->playAnimation("aniISurprise");

    const auto leave = [this, &target, then] {
        playSound("P004:013");
        target.crab->playAnimation("aniMove", true);
        walk(target.walkOut, then);
    };
    const auto closeSign = [this, &target, leave] {
        playSound("P004:012");
        runAction(after(playThenLoop(*target.sign, "aniGg", "aniIdle02"), leave));
    };
    runAction(sequence(targeted(target.wish, scaleTo(0.2f, 0)), call(closeSign)));
}

P004::TargetInfo* P004::findActiveTarget(int color)
{
    for (TargetInfo& target : m_targets) {
        if (!target.inactive && target.color == color)
            return &target;
    }
    return nullptr;
}

void P004::collectTargetShell(TargetInfo& target)
{
    // Each delivery restarts the wait, so the timed cheer comes only after CheerSeconds without
    // one.
    stopDelayCheerCrab();
    delayCheerCrab(CheerSeconds);
    playSound("P004:004");
    target.icon->runAction(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1)));

    const int missing = target.label->getTag() - 1;
    target.setLable(missing);
    if (missing == 0)
        completeTarget(target);
}

void P004::completeTarget(TargetInfo& target)
{
    // Two requests are open at first, and the first six completions each bring a new one, which
    // makes the eight needed. After the seventh, only the other crab's request is left.
    const int remaining = TargetsToWin - ++m_targetsCompleted;
    if (remaining == 0) {
        stopPlay();
        targetOut(target, [this, stars = m_stars] { overGame(stars, true); });
    } else if (remaining == 1) {
        // The other crab has the last request.
        targetOut(target);
    } else {
        // Neither current colour can be drawn, so the two requests never share one and
        // findActiveTarget has at most one match.
        target.color = drawColor(p004::ColorCount, {m_targets[0].color, m_targets[1].color});
        target.count = drawCount();
        targetOut(target, [this, &target] { targetIn(target); });
    }
}

void P004::delayCheerCrab(float seconds)
{
    runAction(forever(after(seconds, [this] { cheerCrab(); })), CheerTag);
}

void P004::stopDelayCheerCrab()
{
    stopActionByTag(CheerTag);
}

void P004::cheerCrab()
{
    std::vector<KSSkeletonAnimation*> waiting;
    for (const TargetInfo& target : m_targets) {
        if (!target.inactive)
            waiting.push_back(target.crab);
    }
    if (m_cheering || waiting.empty())
        return;

    m_cheering = true;
    runAction(after(playThenLoop(*drawFrom(waiting), "aniHappy", "aniIdle"), [this] { m_cheering = false; }));
}

}  // namespace tavro
