/*
 * Builds timed actions for a toolkit node and runs them on the engine node behind it: fades,
 * moves, delays, repeats and returns to the saved state. Fades walk down the tree by recursion and
 * stop at a node whose opacity cascades, because the engine carries the value further. The fade-in
 * variants all end in runActionFadeTo and differ in the target they ask for. The restoring methods
 * read m_saved, which must hold the wanted values by then.
 */
#include "toolkit/nodes/KSBase.h"

#include "engine/actions/Actions.h"
#include "toolkit/nodes/KSActions.h"

namespace tavro {

namespace {

void startFadeTo(Node& node, float duration, int opacity, std::uint8_t saved, float wait, bool shows, bool stopActions)
{
    if (stopActions)
        node.stopAllActions();

    // The target is read before the node is set to 0. A node at 200 asked to fade to its current
    // opacity drops to 0 and rises to 200; read afterwards, the target would be 0.
    const int target = opacity == KSBase::CurrentOpacity ? node.getOpacity()
                       : opacity == KSBase::SavedOpacity ? saved
                                                         : opacity;
    if (opacity < 0)
        node.setOpacity(0);
    node.runAction(
        sequence(delay(wait), shows ? show() : nullptr, fadeTo(duration, static_cast<std::uint8_t>(target))));
}

void startFadeOut(Node& node, float duration, float wait, bool hides, bool stopActions)
{
    if (stopActions)
        node.stopAllActions();
    node.runAction(sequence(delay(wait), fadeOut(duration), hides ? hide() : nullptr));
}

}  // namespace

void KSBase::setOpacityAndChildren(std::uint8_t opacity)
{
    m_node.setOpacity(opacity);
    if (m_node.isCascadingOpacity())
        return;
    for (const auto& child : m_node.getChildren()) {
        KSBase* base = convertToKSBase(child);
        // A plain child gets the value itself, but its own children are not visited.
        base ? base->setOpacityAndChildren(opacity) : child->setOpacity(opacity);
    }
}

void KSBase::setColorAndChildren(Color3 color)
{
    m_node.setColor(color);
    if (m_node.isCascadingColor())
        return;
    for (const auto& child : m_node.getChildren()) {
        KSBase* base = convertToKSBase(child);
        base ? base->setColorAndChildren(color) : child->setColor(color);
    }
}

/// A layer that does not cascade shows nothing of its own opacity.
bool KSBase::fadesItself() const
{
    return getKSInstanceType() != KSInstanceType::Layer || m_node.isCascadingOpacity();
}

void KSBase::runActionFadeTo(float duration, int opacity, float wait, bool shows, int depth, bool stopActions)
{
    // A layer without cascading opacity gets no fade, only the delayed show; its children below
    // carry the visible change.
    if (fadesItself())
        startFadeTo(m_node, duration, opacity, m_saved.opacity, wait, shows, stopActions);
    else if (shows && !m_node.isVisible())
        m_node.runAction(sequence(delay(wait), show()));
    if (m_node.isCascadingOpacity())
        return;

    // depth counts the levels below this node that may be shown. With depth 1 the node and its
    // direct children are shown, while grandchildren only fade, since depth has reached 0 by then.
    const bool showsChildren = shows && depth > 0;
    for (const auto& child : m_node.getChildren()) {
        if (KSBase* base = convertToKSBase(child))
            base->runActionFadeTo(duration, opacity, wait, showsChildren, depth - 1, stopActions);
        else
            startFadeTo(*child, duration, opacity, Opaque, wait, showsChildren, stopActions);
    }
}

void KSBase::runActionFadeIn(float duration, float wait, bool shows, int depth, bool stopActions)
{
    // A fade to a given opacity starts from the present one, so the tree is zeroed here first. It
    // stays transparent during the wait too.
    setOpacityAndChildren(0);
    runActionFadeTo(duration, Opaque, wait, shows, depth, stopActions);
}

void KSBase::runActionFadeInCurrentOpacity(float duration, float wait, bool shows, int depth, bool stopActions)
{
    runActionFadeTo(duration, CurrentOpacity, wait, shows, depth, stopActions);
}

void KSBase::runActionFadeInSavedOpacity(float duration, float wait, bool shows, int depth, bool stopActions)
{
    runActionFadeTo(duration, SavedOpacity, wait, shows, depth, stopActions);
}

void KSBase::runActionFadeOut(float duration, float wait, bool hides, int depth, bool stopActions)
{
    // A layer that does not fade itself hides when the fades of its children are over: with a wait
    // of 0.5 and a duration of 1, after 1.5.
    if (fadesItself())
        startFadeOut(m_node, duration, wait, hides, stopActions);
    else if (hides)
        m_node.runAction(sequence(delay(wait + duration), hide()));
    if (m_node.isCascadingOpacity())
        return;

    for (const auto& child : m_node.getChildren()) {
        if (KSBase* base = convertToKSBase(child))
            base->runActionFadeOut(duration, wait, hides && depth > 0, depth - 1, stopActions);
        else if (child->isVisible())
            startFadeOut(*child, duration, wait, hides, stopActions);
    }
}

Action* KSBase::runActionMoveTo(float duration, Vec2 position, float wait)
{
    return m_node.runAction(sequence(wait > 0 ? delay(wait) : nullptr, moveTo(duration, position)));
}

Action* KSBase::runActionMoveIn(float duration, Vec2 offset, float wait)
{
    // The present position counts as home, so call this while the node rests. With home (50, 20)
    // and offset (100, 0) it jumps to (150, 20) at once, stays hidden for the wait and then slides
    // back.
    const Vec2 home = m_node.getPosition();
    m_node.setPosition(home + offset);
    m_node.setVisible(false);
    return m_node.runAction(sequence(delay(wait), show(), moveTo(duration, home)));
}

Action* KSBase::runActionMoveOut(float duration, Vec2 offset, float wait)
{
    const Vec2 home = m_node.getPosition();
    // The node returns home only after hide(), so the jump is not seen and a later move-in starts
    // from the right place.
    return m_node.runAction(sequence(delay(wait), moveTo(duration, home + offset), hide(), place(home)));
}

Action* KSBase::runActionDelayRemoveSelf(float wait)
{
    return m_node.runAction(sequence(delay(wait), removeSelf()));
}

Action* KSBase::runActionDelay(float wait, std::function<void()> callback)
{
    return m_node.runAction(after(wait, std::move(callback)));
}

Action* KSBase::runActionRepeat(float interval, int times, std::function<void()> callback)
{
    return m_node.runAction(repeat(after(interval, std::move(callback)), times));
}

Action* KSBase::runActionRepeatForever(float interval, std::function<void()> callback)
{
    return m_node.runAction(forever(after(interval, std::move(callback))));
}

void KSBase::restoreSavedPosition(float duration)
{
    // A duration of zero or less sets the value at once, without an action.
    if (duration > 0)
        m_node.runAction(moveTo(duration, m_saved.position));
    else
        m_node.setPosition(m_saved.position);
}

void KSBase::restoreSavedPosition(float duration, bool enabledDuring, bool enabledAfter, bool recursive, float wait,
                                  std::function<void()> callback)
{
    // The first switch comes before the wait, so enabledDuring covers both wait and move. The
    // callback runs last, when enabledAfter is already in force.
    m_node.runAction(sequence(KSActionSetEnabled::create(enabledDuring, recursive), delay(wait),
                              moveTo(duration, m_saved.position), KSActionSetEnabled::create(enabledAfter, recursive),
                              call(std::move(callback))));
}

void KSBase::restoreSavedScale(float duration)
{
    if (duration > 0)
        m_node.runAction(scaleTo(duration, m_saved.scale.x, m_saved.scale.y));
    else
        m_node.setScale(m_saved.scale.x, m_saved.scale.y);
}

void KSBase::restoreSavedRotation(float duration)
{
    if (duration > 0)
        m_node.runAction(rotateTo(duration, m_saved.rotation));
    else
        m_node.setRotation(m_saved.rotation);
}

void KSBase::restoreSavedOpacity(float duration)
{
    if (duration > 0)
        m_node.runAction(fadeTo(duration, m_saved.opacity));
    else
        m_node.setOpacity(m_saved.opacity);
}

}  // namespace tavro
