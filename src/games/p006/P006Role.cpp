/*
 * Shows the pet as a skeleton inside a layer: the layer carries position, facing and scale, while
 * the skeleton plays the swimming and takes the wobble. That split lets a shake run without
 * disturbing the path of the layer. Bubbles are timed here but go into a separate layer, if one
 * has been set.
 */
#include "games/p006/P006Role.h"

#include "engine/actions/Actions.h"
#include "helpers/QMNode.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro::p006 {

namespace {
constexpr Vec2 MouthFromMiddle{8, 20};
constexpr float ShakeHeight = 5;
constexpr float BubbleLingerSeconds = 0.5f;
}  // namespace

RefPtr<P006Role> P006Role::create(int pet)
{
    auto role = makeRef<P006Role>();
    return role->createSkeleton(pet) ? role : nullptr;
}

bool P006Role::createSkeleton(int pet)
{
    const auto skeleton = KSSkeletonAnimation::createWithFile(getSkeletonCreateFile());
    if (!skeleton)
        return false;

    skeleton->setSkin("animal" + to2Number(pet));
    // Applies the skin and pose before the bounding box is read. The size comes from the "animal"
    // skin, and the "pet" skin is put on only afterwards.
    skeleton->update(0);
    setContentSize(skeleton->getBoundingBox().size());
    setAnchorIgnored(false);
    setAnchor({0.5f, 0});

    skeleton->setPosition(getContentSize().center());
    skeleton->setSkin("pet" + to2Number(pet));
    // The rest position that stopShake and the end of shake return to.
    skeleton->saveCurrentPosition();
    skeleton->playAnimation("aniSwim", true);
    addChild(skeleton, 1);
    m_skeleton = skeleton;
    return true;
}

void P006Role::setBaseScale(float scale)
{
    // A scale of 0.5 on a pet whose x scale is -0.8 gives -0.5, so it stays mirrored.
    setScale(std::copysign(scale, getScaleX()), std::copysign(scale, getScaleY()));
}

void P006Role::setPos(const Node* node)
{
    if (node)
        setPosition(QMNode::pos_to_other(node, this, false));
}

void P006Role::setTimeScale(float scale)
{
    m_skeleton->setTimeScale(scale);
}

void P006Role::shake()
{
    // Starting from rest keeps the offsets of overlapping shakes from adding up.
    stopShake();
    const Vec2 jolt{0, KSUtils::randomInt(2) == 1 ? -ShakeHeight : ShakeHeight};
    const auto move = [jolt](float seconds, float times) {
        return ease(Ease::BackInOut, moveBy(seconds, jolt * times));
    };
    // With a jolt of 5 the offsets are 5, -5, 5 and 0; the last move clears any rounding left
    // over.
    m_skeleton->runAction(sequence(move(0.05f, 1), move(0.1f, -2), move(0.1f, 2), move(0.05f, -1),
                                   moveTo(0.01f, m_skeleton->getSavedPosition())));
}

void P006Role::stopShake()
{
    m_skeleton->stopAllActions();
    m_skeleton->restoreSavedPosition();
}

float P006Role::getNextAirBubbleTime()
{
    // Gives 3, 4 or 5 seconds.
    return static_cast<float>(3 + KSUtils::randomInt(3));
}

void P006Role::toUpdateVisibleAirBubble(bool on)
{
    on ? schedule(&P006Role::updateVisibleAirBubble) : unschedule(&P006Role::updateVisibleAirBubble);
}

void P006Role::updateVisibleAirBubble(float seconds)
{
    m_nextBubbleTime -= seconds;
    if (m_nextBubbleTime > 0)
        return;

    m_nextBubbleTime = getNextAirBubbleTime();
    const auto bubble = m_bubbleLayer ? KSSkeletonAnimation::createWithFile("game/skeleton/P006/air/air") : nullptr;
    if (!bubble)
        return;
    m_bubbleLayer->addChild(bubble);
    // Holds a plain pointer, as a counted one would let the bubble keep itself alive.
    bubble->setCompleteListener([own = bubble.get()](auto&&...) { onAirBubbleComplete(*own); });
    bubble->setPosition(
        QMNode::pos_to_other(this, m_bubbleLayer, getContentSize().center() + MouthFromMiddle, true, true));
    bubble->playAnimation("aniUp");
}

void P006Role::onAirBubbleComplete(KSSkeletonAnimation& bubble)
{
    // Hidden at once but removed later, so it is not taken away inside its own listener.
    bubble.setVisible(false);
    bubble.runActionDelayRemoveSelf(BubbleLingerSeconds);
}

}  // namespace tavro::p006
