/*
 * Builds small actions from lambdas that run when a sequence reaches them, not when they are
 * created. Show and hide act on a node fixed at creation, the z-order, enabled and tag changes on
 * whichever node runs the action, and the random delay is a tween that changes nothing.
 */
#include "toolkit/nodes/KSActions.h"

#include "engine/actions/Actions.h"
#include "toolkit/nodes/KSBase.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

ActionPtr setVisibleOf(Node* node, bool visible)
{
    // Held weakly, since the node may be gone by the time the action runs.
    return call([watched = WeakPtr(node), visible] {
        if (watched)
            watched->setVisible(visible);
    });
}

ActionPtr withMixIn(std::function<void(KSBase&)> function)
{
    return callWithNode([function = std::move(function)](Node& node) {
        if (KSBase* base = KSBase::convertToKSBase(&node))
            function(*base);
    });
}

}  // namespace

ActionPtr KSActionShow::create(Node* node)
{
    return setVisibleOf(node, true);
}

ActionPtr KSActionHide::create(Node* node)
{
    return setVisibleOf(node, false);
}

ActionPtr KSActionSetZOrder::create(int zOrder)
{
    return callWithNode([zOrder](Node& node) { node.setZOrder(zOrder); });
}

ActionPtr KSActionSetEnabled::create(bool enabled, bool recursive)
{
    return withMixIn([=](KSBase& base) { base.setEnabled(enabled, recursive); });
}

ActionPtr KSActionSetUserTag::create(float tag)
{
    return withMixIn([tag](KSBase& base) { base.setUserTag(tag); });
}

ActionPtr KSActionStopEffect::create(AudioId id)
{
    return call([id] { KSUtils::stopEffect(id); });
}

KSActionDelayTimeRandom::KSActionDelayTimeRandom(float least, float most) : Tween(0), m_least(least), m_most(most)
{
    // Set in the body, as the base class is built before the two limits that the draw reads.
    setDuration(getNewDuration());
}

RefPtr<KSActionDelayTimeRandom> KSActionDelayTimeRandom::create(float least, float most)
{
    return makeRef<KSActionDelayTimeRandom>(least, most);
}

float KSActionDelayTimeRandom::getNewDuration() const
{
    constexpr float StepsPerSecond = 10000;
    // Draws in whole steps of 0.0001 s. From 1 to 3 there are 20000 steps, and a draw of 5000
    // gives 1.5 s. The span times 10000 must fit an int.
    return m_least + static_cast<float>(KSUtils::randomInt(static_cast<int>((m_most - m_least) * StepsPerSecond))) /
                         StepsPerSecond;
}

}  // namespace tavro
