/*
 * Builds ready-made action sequences and runs them on a node under fixed tags. change, show, hide
 * and move replace a running action of their own kind and return the duration of the new one, wait
 * included. idle and tip stop their predecessor first, which puts the node back to rest, and can
 * start late through a shared waiting tag. The scale and rotation saved in the KSBase describe
 * that rest, so passing values of a running animation are not taken for it. score stands apart and
 * makes labels that remove themselves.
 */
#include "helpers/InteractiveAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "toolkit/nodes/KSSprite.h"

#include <array>

namespace tavro {

namespace {

// Each kind has its own tag, so a new move replaces a running move but leaves a tip or an idle
// going.
constexpr int ChangeTag = 99990;
constexpr int MoveTag = 99991;
constexpr int HideTag = 99992;
constexpr int ShowTag = 99993;
constexpr int TurningTipTag = 99994;
constexpr int DimTipTag = 99995;
constexpr int TextureTipTag = 99996;
constexpr int FadeTipTag = 99997;
constexpr int PulseTipTag = 99998;
constexpr int IdleTag = 99999;
constexpr int WaitingTag = 100000;

// By TRAniTypeTip and by TRAniTypeMove.
constexpr std::array TipTags{PulseTipTag, FadeTipTag, TextureTipTag, DimTipTag, TurningTipTag, TurningTipTag};
// Used when move is given a duration of 0, so the order has to follow the enum. Drop has its own
// timing and ignores its entry.
constexpr std::array MoveSeconds{0.2f, 0.5f, 0.1f, 0.3f, 0.0f, 0.5f, 0.5f};

constexpr const char* BlinkSuffix = "_";
constexpr int ScoreZOrder = 999;

// Stopping the old action also drops the steps it had left, its onEnd among them.
float replaceAction(Node& node, int tag, const ActionPtr& action)
{
    node.stopActionByTag(tag);
    node.runAction(action, tag);
    return static_cast<float>(action->getDuration());
}

// The action gets its own tag when the wait is over, so stopTip can tell a tip that has begun to
// change the node from one still waiting. idle and tip share WaitingTag and both clear it first,
// so at most one animation is waiting on a node.
void runAfter(Node& node, float wait, const ActionPtr& action, int tag)
{
    if (wait == 0)
        node.runAction(action, tag);
    else
        node.runAction(sequence(delay(wait), callWithNode([=](Node& self) { self.runAction(action, tag); })),
                       WaitingTag);
}

bool stopIfRunning(Node& node, int tag)
{
    Action* action = node.getActionByTag(tag);
    node.stopAction(action);
    return action != nullptr;
}

/// Null for a tip that the node cannot show.
ActionPtr makeTipCycle(KSBase& base, TRAniTypeTip type, int times, float pace)
{
    const float scale = base.getSavedScale();
    const auto turn = [rest = base.getSavedRotation(), pace](float share, float angle) {
        return rotateTo(pace * share, rest + angle);
    };
    const auto toAndFro = [times](ActionPtr to, ActionPtr fro) {
        return repeat(sequence(std::move(to), std::move(fro)), times);
    };

    switch (type) {
    case TRAniTypeTip::Pulse:
        return toAndFro(scaleTo(pace * 0.15f, scale * 1.1f), scaleTo(pace * 0.15f, scale));
    case TRAniTypeTip::FadeBlink:
        // Starts and ends invisible, with the opacity going between 76 and 204 meanwhile. For pace
        // 1 and 3 times it takes 0.5 + 3 * 2 + 0.5 = 7 seconds.
        return sequence(fadeOut(0), fadeTo(pace / 2, 76), toAndFro(fadeTo(pace, 204), fadeTo(pace, 76)),
                        fadeOut(pace / 2));
    case TRAniTypeTip::TextureBlink:
        if (base.getKSInstanceType() != KSInstanceType::Sprite)
            return nullptr;
        return toAndFro(after(pace / 2, [&base] { base.loadSpriteTextureAddSuffix(BlinkSuffix, "blink", false); }),
                        after(pace / 2, [&base] { base.loadSpriteTextureRemoveSuffix(BlinkSuffix, false); }));
    case TRAniTypeTip::Dim:
        return sequence(fadeIn(0), fadeIn(pace / 2), toAndFro(fadeTo(pace, 127), fadeIn(pace)), fadeIn(pace / 2));
    case TRAniTypeTip::Shake:
        return sequence(turn(0.06f, 8), toAndFro(turn(0.11f, -16), turn(0.11f, 16)), turn(0.06f, 0));
    case TRAniTypeTip::Swing:
        return toAndFro(easeSineInOut(turn(1, -30)), easeSineInOut(turn(1, 30)));
    }
    return nullptr;
}

ActionPtr makeMove(Node& node, TRAniTypeMove type, Vec2 goal, float seconds, float pace)
{
    switch (type) {
    case TRAniTypeMove::Drop:
        // Happens while the action is being built, so the node is already above the window during
        // the wait. A node 100 high and a window of 600 give 660. The steps after it end at the
        // goal, as -20 + 30 - 10 is 0, and take 0.55 * pace seconds.
        node.setPosition({goal.x, node.getContentSize().height / 2 + View::instance().getWindowSize().height + 10});
        return sequence(moveTo(pace * 0.24f, goal + Vec2(0, -20)), moveBy(pace * 0.18f, {0, 30}),
                        moveBy(pace * 0.13f, {0, -10}));
    case TRAniTypeMove::Overshoot:
        return easeBackOut(moveTo(seconds * pace, goal));
    case TRAniTypeMove::WindUp:
        return easeBackIn(moveTo(seconds * pace, goal));
    default:
        return moveTo(seconds * pace, goal);
    }
}

}  // namespace

float InteractiveAnimation::change(Node* node, TRAniTypeChange type, float wait, float pace, Callback onEnd)
{
    KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return 0;

    // Squash takes the present scale as the new saved one and ends at 0.9 of it. Any other type
    // works from the scale saved earlier and ends at it.
    const bool squashes = type == TRAniTypeChange::Squash;
    if (squashes)
        base->saveCurrentScale();
    const auto peaks = squashes ? std::array{0.85f, 0.95f, 0.87f, 0.9f} : std::array{1.05f, 0.95f, 1.03f, 1.0f};
    const auto beat = [&](std::size_t index, float share) {
        return scaleTo(pace * share, base->getSavedScale() * peaks[index]);
    };
    // The beats add up to 0.37 * pace, so a wait of 0.5 and a pace of 1 return 0.87.
    return replaceAction(
        *node, ChangeTag,
        sequence(delay(wait), beat(0, 0.15f), beat(1, 0.1f), beat(2, 0.07f), beat(3, 0.05f), call(std::move(onEnd))));
}

void InteractiveAnimation::idle(Node* node, TRAniTypeIdle type, float wait, float pace, Callback onLap)
{
    const KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return;

    stopIdle(node);
    const float scale = base->getSavedScale();
    const auto sway = [=](float x, float y) { return scaleTo(pace / 2, scale * x, scale * y); };
    // Either lap lasts 3 * pace, as two steps of 1.5 or six of 0.5, and onLap follows each lap.
    const ActionPtr lap = type == TRAniTypeIdle::Breathe
                              ? sequence(scaleTo(pace * 1.5f, scale * 1.05f), scaleTo(pace * 1.5f, scale * 0.95f))
                              : sequence(sway(1, 1.04f), sway(1.04f, 0.99f), sway(1.05f, 0.95f), sway(1, 0.96f),
                                         sway(0.96f, 1.01f), sway(0.95f, 1.05f));
    runAfter(*node, wait, forever(sequence(lap, call(std::move(onLap)))), IdleTag);
}

void InteractiveAnimation::stopIdle(Node* node)
{
    const KSBase* base = KSBase::convertToKSBase(node);
    for (const int tag : {WaitingTag, IdleTag}) {
        // The scale is put back just when something was stopped, so a node without an idle keeps
        // the scale it has.
        if (base && stopIfRunning(*node, tag))
            node->setScale(base->getSavedScale());
    }
}

float InteractiveAnimation::show(Node* node, TRAniTypeShow type, float wait, float pace, float fadeSeconds,
                                 Callback onStart, Callback onEnd)
{
    const KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return 0;

    const float scale = base->getSavedScale();
    const ActionPtr start = call(std::move(onStart));
    ActionPtr entrance;
    // Scale or opacity is set to 0 before the wait, and the node turns visible after it. onStart
    // runs after the wait for the first two types and before it for the last. The member named
    // show hides the action, hence tavro::show.
    if (type == TRAniTypeShow::PopIn)
        entrance = sequence(scaleTo(0, 0), fadeIn(0), delay(wait), start, tavro::show(),
                            scaleTo(pace * 0.15f, scale * 1.1f), scaleTo(pace * 0.15f, scale));
    else if (type == TRAniTypeShow::FadeIn)
        entrance = sequence(fadeOut(0), delay(wait), start, tavro::show(), fadeIn(fadeSeconds * pace));
    else
        entrance = sequence(scaleTo(0, scale * 1.5f), fadeOut(0), start, delay(wait), tavro::show(),
                            spawn(scaleTo(pace * 0.2f, scale), fadeIn(pace * 0.2f)));
    return replaceAction(*node, ShowTag, sequence(entrance, call(std::move(onEnd))));
}

float InteractiveAnimation::hide(Node* node, TRAniTypeHide type, float wait, float pace, std::optional<Vec2> target,
                                 bool removes, Callback onStart, Callback onEnd)
{
    const KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return 0;

    const float seconds = pace / 2;
    ActionPtr exit = fadeOut(seconds);
    if (type == TRAniTypeHide::ShrinkAway)
        exit = spawn(scaleTo(seconds, 0), moveTo(seconds, target.value_or(node->getPosition())));
    else if (type == TRAniTypeHide::GrowAndFade)
        exit = spawn(scaleTo(seconds, base->getSavedScale() * 1.5f), exit);
    // onEnd comes before the hiding and the removal, so it still finds the node in place. The node
    // keeps the scale and opacity of its exit; a later PopIn sets both again, FadeIn just the
    // opacity.
    return replaceAction(*node, HideTag,
                         sequence(delay(wait), call(std::move(onStart)), exit, call(std::move(onEnd)), tavro::hide(),
                                  removes ? removeSelf() : nullptr));
}

void InteractiveAnimation::tip(Node* node, TRAniTypeTip type, float wait, int times, bool repeats, float interval,
                               float pace, Callback onStart)
{
    KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return;

    stopTip(node);
    const int tag = TipTags.at(static_cast<std::size_t>(type));
    const int usualTimes = tag == TurningTipTag ? 4 : 3;
    const ActionPtr cycle = makeTipCycle(*base, type, times == 0 ? usualTimes : times, pace);
    if (!cycle)
        return;

    // onStart is part of the round, so with repeats it is called each time. The wait comes once,
    // the interval after every round.
    const ActionPtr once = sequence(call(std::move(onStart)), cycle);
    runAfter(*node, wait, repeats ? forever(sequence(once, delay(interval))) : once, tag);
}

void InteractiveAnimation::stopTip(Node* node)
{
    KSBase* base = KSBase::convertToKSBase(node);
    if (!base)
        return;

    // A tip that is still waiting has changed nothing, so there is nothing to restore.
    node->stopActionByTag(WaitingTag);
    // tip stops the old tip before it starts another, so at most one of these tags is running and
    // the chain can end at the first hit.
    if (stopIfRunning(*node, PulseTipTag))
        node->setScale(base->getSavedScale());
    else if (stopIfRunning(*node, FadeTipTag))
        base->runActionFadeOut(0);
    else if (stopIfRunning(*node, TextureTipTag))
        base->loadSpriteTextureRemoveSuffix(BlinkSuffix, false);
    else if (stopIfRunning(*node, DimTipTag))
        base->runActionFadeIn(0);
    else if (stopIfRunning(*node, TurningTipTag))
        base->restoreSavedRotation();
}

float InteractiveAnimation::move(Node* node, TRAniTypeMove type, Vec2 target, float wait, float duration, Vec2 offset,
                                 float pace, Callback onStart, Callback onEnd)
{
    if (!node)
        return 0;

    const float seconds = duration != 0 ? duration : MoveSeconds.at(static_cast<std::size_t>(type));
    const ActionPtr note =
        type == TRAniTypeMove::Linear ? call([] { logDebug("-----------   move 3 play effect "); }) : nullptr;
    return replaceAction(*node, MoveTag,
                         sequence(delay(wait), note, call(std::move(onStart)),
                                  makeMove(*node, type, target + offset, seconds, pace), call(std::move(onEnd))));
}

void InteractiveAnimation::score(Node* parent, Vec2 position, TRAniTypeScore /*type*/, const std::string& font,
                                 const std::string& text, int count, const Callback& onEach)
{
    constexpr float Beat = 0.5f;
    for (int index = 0; index < count; ++index) {
        const auto label = Label::createWithBitmapFont(text, font);
        if (!label)
            return;

        label->setPosition(position);
        label->setScale(0.5f);
        label->setVisible(false);
        parent->addChild(label, ScoreZOrder);
        // A label appears after index * 0.5 seconds and lasts 1.1 more, so with a count of 3 the
        // last is gone after 2.1. onEach is called for each label, 0.1 seconds after it appears.
        label->runAction(sequence(delay(Beat * static_cast<float>(index)), tavro::show(), scaleTo(0.1f, 1),
                                  call(onEach), moveBy(Beat, {0, 5}), spawn(moveBy(Beat, {0, 80}), fadeOut(Beat)),
                                  removeSelf()));
    }
}

}  // namespace tavro
