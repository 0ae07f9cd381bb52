/*
 * Shows an editing frame around a target node and turns touches on the frame's buttons into
 * scaling and turning of that target. The frame's user tag says whether it is shown, and the
 * target's user tag holds its base scale, against which the limits are measured. Dragging the
 * handle works from values stored when the touch began, while the dashed buttons run actions on
 * the target for as long as they are held. Both end in reportGesture. An optional lesson starts
 * after the entrance and ends when the handle is touched.
 */
#include "framework/UIFrameSprite.h"

#include "engine/actions/Actions.h"
#include "helpers/GameCommonFunc.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// Of a sticker's base scale.
constexpr float SmallestScale = 0.5f;
constexpr float LargestScale = 1.8f;

constexpr float HideSeconds = 0.2f;
constexpr float HeldSeconds = 0.5f;
// Degrees for each HeldSeconds, which makes 120 a second.
constexpr float HeldTurn = 60;
constexpr float PressedHandleScale = 1.1f;

}  // namespace

UIFrameSprite::UIFrameSprite(KSSprite& frame, KSSprite& handle, KSSprite& remove)
    : m_frame(&frame), m_handle(&handle), m_remove(&remove)
{
    // Together with the opacity of 0 below, this gives the state from which showUIFrame grows and
    // fades the frame in.
    stop();
    frame.setEnabled(false, true);
    frame.setOpacity(0);

    handle.noClickMoveEffect();
    handle.setOnTouchAble(std::bind_front(&UIFrameSprite::onRotateTouchAble, this));
    handle.setOnWillMoveTo(std::bind_front(&UIFrameSprite::onRotateWillMoveTo, this));
    handle.setOnTouchEnded(std::bind_front(&UIFrameSprite::onRotateTouchEnded, this));
    frame.saveCurrentProperties();
    handle.saveCurrentProperties();
}

// Gives null unless the frame has both the handle and the remove button, since the constructor
// takes them by reference.
RefPtr<UIFrameSprite> UIFrameSprite::create(KSSprite* frame)
{
    KSSprite* handle = QMGet::ks_sprite("big", frame);
    KSSprite* remove = QMGet::ks_sprite("remove", frame);
    return handle && remove ? makeRef<UIFrameSprite>(*frame, *handle, *remove) : nullptr;
}

void UIFrameSprite::setFingerTip(KSSkeletonAnimation* finger)
{
    m_finger = finger;
}

void UIFrameSprite::registerDashedEvent(const std::string& name)
{
    KSSprite* button = QMGet::ks_sprite(name, m_frame);
    if (!button)
        return;

    button->noClickMoveEffect();
    button->setOnTouchAble(std::bind_front(&UIFrameSprite::onDashedTouchAble, this));
    button->setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
    button->setOnTouchEnded(std::bind_front(&UIFrameSprite::onDashedTouchEnded, this));
}

void UIFrameSprite::showUIFrame(Vec2 position, float fadeSeconds, float wait)
{
    if (isFrameShown() || !m_target)
        return;

    // Marked as shown before the wait is over, so a second call during the entrance does nothing.
    m_frame->setUserTag(1);
    // The frame has scale 1 when the target is at its base scale, and differs from 1 by as much as
    // the target differs from its base. A target at 2.5 with base 2 gives 1.5.
    const float scale = m_target->getScale() - m_target->getUserTag() + 1;
    m_frame->runAction(sequence(delay(wait), place(position), show(),
                                spawn(fadeIn(fadeSeconds), scaleTo(fadeSeconds, scale)), call([this] {
                                    // Touches are let in only after the entrance, and the lesson
                                    // needs the handle in its final place.
                                    m_frame->setEnabled(true, true);
                                    playUiTeach();
                                })));
}

void UIFrameSprite::hideUIFrame(bool fadeOnly, float duration)
{
    if (!isFrameShown())
        return;

    m_frame->setUserTag(0);
    m_frame->setEnabled(false, true);
    // Drops an entrance that is still waiting or running, which would otherwise enable the frame
    // again after it was hidden.
    m_frame->stopAllActions();
    m_frame->runAction(sequence(spawn(fadeOut(duration), fadeOnly ? nullptr : scaleTo(duration, 0)), hide()));
}

void UIFrameSprite::spShowUIFrame(Vec2 position, float fadeSeconds)
{
    // Read before hideUIFrame clears the mark. A shown frame needs the wait, so that its exit is
    // over before it is placed anew.
    const float wait = isFrameShown() ? HideSeconds : 0;
    // An earlier exit that is still running would hide the frame after it has come back.
    if (!isFrameShown())
        m_frame->stopAllActions();
    hideUIFrame(false, HideSeconds);
    showUIFrame(position, fadeSeconds, wait);
}

// Answers whether the touch belongs to the frame. A touch outside also lets go of the target, so
// showUIFrame does nothing until there is a new one.
bool UIFrameSprite::hideHandle(const Touch& touch)
{
    if (m_frame->containsTouchLocation(touch))
        return true;

    m_target.reset();
    hideUIFrame(false, HideSeconds);
    return false;
}

// Hides at once, without the exit animation, and keeps the target.
void UIFrameSprite::stop()
{
    m_frame->stopAllActions();
    m_frame->setScale(0);
    m_frame->setVisible(false);
    m_frame->setUserTag(0);
}

void UIFrameSprite::playUiTeach()
{
    if (!m_playsLesson)
        return;

    m_handle->saveCurrentScale();
    // Both goals are worked out once, from the scale at this moment, so the pulse does not drift:
    // a handle at 1 swings between 1.2 and 0.9.
    m_handle->runAction(
        forever(sequence(scaleTo(1, m_handle->getScale() * 1.2f), scaleTo(1, m_handle->getScale() * 0.9f))));
    if (m_target) {
        // The target takes no touches during the lesson, and one already under way is cancelled.
        m_target->setEnabled(false, true);
        m_target->cancelThisTouch();
    }
    if (m_finger) {
        const Vec2 from = QMNode::pos_to_other(m_handle, m_finger, false);
        GameCommonFunc::startFingerTip(m_finger, from, from - Vec2(100, 0), 0.2f, true);
        m_finger->setUserTag(LessonRunning);
    }
}

void UIFrameSprite::stopUiTeach()
{
    // The tag makes this run once for each lesson, so it can be called at every touch of the
    // handle.
    if (!m_finger || m_finger->getUserTag() != LessonRunning)
        return;

    // Held by a strong reference, since the callback may drop the finger, which is still used
    // after it.
    const RefPtr<KSSkeletonAnimation> finger = m_finger.lock();
    if (m_onLessonEnded)
        m_onLessonEnded(true);
    GameCommonFunc::stopFingerTip(finger);
    finger->setCompleteListener({});
    finger->setUserTag(0);
    if (KSBase* layer = KSBase::convertToKSBase(finger->getParent()))
        layer->setEnabled(true, true);
}

bool UIFrameSprite::onRotateTouchAble(Node* handle, KSTouchEvent* event)
{
    if (!m_target)
        return false;

    handle->setScale(PressedHandleScale);
    m_rotatePoint = m_frame->getWorldPosition();
    // The start scales stay fixed for the whole drag, while this point moves on with every step,
    // because growth is measured from the start and turning from the last move.
    m_lastTouchPoint = event->touch.startLocation;
    m_targetStartScale = m_target->getScale();
    m_frame->saveCurrentScale();
    stopUiTeach();
    return true;
}

bool UIFrameSprite::onRotateWillMoveTo(Node* handle, KSTouchEvent* event)
{
    const Vec2 atStart = event->touch.startLocation - m_rotatePoint;
    const Vec2 now = event->touch.location - m_rotatePoint;
    const float shorter = std::min(atStart.length(), now.length());
    // A touch exactly on the pivot has no direction and would make the growth below divide by
    // zero.
    if (!m_target || shorter == 0)
        return false;

    const float base = m_target->getUserTag();
    // Dividing by the shorter distance makes growing and shrinking mirror each other: from 100 to
    // 200 gives 1, and from 100 to 50 gives -1.
    const float growth = (now.length() - atStart.length()) / shorter;
    const auto limited = [base](float scale) {
        return std::max(std::min(scale, base * LargestScale), base * SmallestScale);
    };
    // The frame's scale is shifted to the target's terms, limited there and shifted back, so both
    // stop together. With base 2, a target at 2 and growth 2, the target stops at 3.6 and the
    // frame at 2.6.
    m_frame->setScale(limited(m_frame->getSavedScale() + growth + base - 1) - base + 1);
    m_target->setScale(limited(m_targetStartScale + growth));

    // The frame itself never turns; its two buttons travel round it.
    const Vec2 before = std::exchange(m_lastTouchPoint, event->touch.location) - m_rotatePoint;
    // The signed angle from the last touch to this one, seen from the pivot. It stays correct
    // across the half-turn, where subtracting two separate angles would jump.
    const float angle = std::atan2(before.cross(now), before.dot(now));
    // The pivot is brought into the frame's own space after the frame has its new scale, as the
    // buttons are placed there.
    const Vec2 pivot = m_frame->toNodeSpace(m_rotatePoint);
    for (Node* button : std::initializer_list<Node*>{handle, m_remove})
        button->setPosition(pivot + (button->getPosition() - pivot).rotated(angle));
    // The remove button only travels and stays upright. Rotation counts against the sign of the
    // angle, hence the minus.
    for (Node* node : std::initializer_list<Node*>{handle, m_target})
        node->setRotation(node->getRotation() - toDegrees(angle));
    return false;
}

void UIFrameSprite::onRotateTouchEnded(Node* handle, KSTouchEvent* /*event*/)
{
    handle->setScale(1);
    m_frame->saveCurrentScale();
    reportGesture();
}

bool UIFrameSprite::onDashedTouchAble(Node* button, KSTouchEvent* /*event*/)
{
    if (!m_target)
        return false;

    const std::string& name = button->getName();
    // With base 1 the target heads for 2 or 0.5 within half a second, and letting go earlier keeps
    // what it has reached. The turns go on until release.
    if (name == "big" || name == "little")
        m_target->runAction(scaleTo(HeldSeconds, m_target->getUserTag() * (name == "big" ? 2 : SmallestScale)));
    else if (name == "left" || name == "right")
        m_target->runAction(forever(rotateBy(HeldSeconds, name == "left" ? HeldTurn : -HeldTurn)));
    return true;
}

void UIFrameSprite::onDashedTouchEnded(Node* /*button*/, KSTouchEvent* /*event*/)
{
    // Ends the held scaling or turning where it stands, along with every other action on the
    // target.
    if (m_target)
        m_target->stopAllActions();
    reportGesture();
}

// Tells the listeners that a gesture is over, unless the target went away during it.
void UIFrameSprite::reportGesture()
{
    if (!m_target)
        return;
    if (m_onNext)
        m_onNext(true);
    if (m_onRevolution)
        m_onRevolution();
}

}  // namespace tavro
