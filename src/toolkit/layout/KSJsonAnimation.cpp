/*
 * Builds an action for each node from the keyframes of a first-generation layout, and plays them
 * together. addNode chains a node's keys into one tagged action and stores it; playing, stopping
 * and asking then find it on the node by that tag.
 */
#include "toolkit/layout/KSJsonAnimation.h"

#include "engine/actions/Actions.h"
#include "toolkit/layout/LayoutFormat.h"

#include <algorithm>

namespace tavro {

namespace {

/// The format's numbers are those of Ease up to the first elastic one. After that it lacks three eases.
Ease easeOfTween(int tween)
{
    constexpr int LastShared = static_cast<int>(Ease::ElasticIn);
    constexpr Ease Rest[] = {Ease::BackOut, Ease::BackInOut, Ease::BounceIn, Ease::BounceOut, Ease::BounceInOut};
    // Counted from LastShared, 1 is BackOut and 5 is BounceInOut. Numbers beyond that, and
    // negative ones, are linear.
    if (tween < 0 || tween > LastShared + std::ssize(Rest))
        return Ease::Linear;
    return tween <= LastShared ? static_cast<Ease>(tween) : Rest[tween - LastShared - 1];
}

ActionPtr makeSegment(const Value& key, float seconds, Vec2 origin)
{
    // Position, rotation, scale and opacity change together under one ease. A missing scale means
    // 1.
    return ease(easeOfTween(key["tweenType"].asInt()),
                spawn(moveTo(seconds, origin + Vec2(key["positionx"].asFloat(), key["positiony"].asFloat())),
                      rotateTo(seconds, key["rotation"].asFloat()),
                      scaleTo(seconds, key["scalex"].asFloat(1), key["scaley"].asFloat(1)),
                      fadeTo(seconds, layout::readByte(key["opacity"]))));
}

}  // namespace

void KSJsonAnimation::addNode(Node& node, const Value& actionNode)
{
    // Positions in the file count from the parent's anchor point, while moveTo needs them from its
    // corner.
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorInPoints() : Vec2();
    std::vector<ActionPtr> segments;
    float time = 0;
    for (const Value& key : actionNode["actionframelist"]) {
        // The first key is where the node starts, so it is reached at once, whatever its frame.
        const float previous = std::exchange(time, static_cast<float>(key["frameid"].asInt()) * m_frameSeconds);
        // Frame numbers are absolute, but a segment needs the time since the key before: keys at
        // 10, 25 and 40 give segments of 0, 15 and 15 frames.
        segments.push_back(makeSegment(key, segments.empty() ? 0 : time - previous, origin));
    }
    if (segments.empty())
        return;

    ActionPtr action = sequence(std::move(segments));
    if (m_loop)
        action = forever(action);
    // The tag goes on last, so that it sits on the outermost action, which is the one the node
    // runs.
    action->setTag(actionNode["ActionTag"].asInt());
    m_parts.push_back({&node, action});
    // The node with the latest last key decides the duration.
    m_duration = std::max(m_duration, time);
}

void KSJsonAnimation::playAnimation(bool stopAll) const
{
    for (const auto& [node, action] : m_parts) {
        if (!node)
            continue;
        // Either way an earlier run of this part ends first, so playing again does not stack two
        // of them.
        if (stopAll)
            node->stopAllActions();
        else
            node->stopActionByTag(action->getTag());
        node->runAction(action);
    }
}

void KSJsonAnimation::stopAnimation() const
{
    for (const auto& [node, action] : m_parts) {
        if (node)
            node->stopActionByTag(action->getTag());
    }
}

bool KSJsonAnimation::isAnimationPlaying() const
{
    // One running part is enough, and a looping one counts until it is stopped.
    return std::ranges::any_of(
        m_parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

}  // namespace tavro
