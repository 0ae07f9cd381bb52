/*
 * Turns raw touches into clicks, drags, pinches and a pressed look. touchBegan claims one finger
 * and fills m_track, touchMoved judges whether it is still a click and drags, and touchEnded
 * reports the result and frees the claim. A second finger, seen by the touches handlers, starts a
 * pinch, which suspends dragging and reads the first finger's place from m_track. Hooks may stop
 * the touch or change abilities in the middle of a handler, so such state is read again after
 * them.
 */
#include "toolkit/nodes/KSBase.h"

#include "engine/core/Log.h"
#include "engine/scene/View.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

// In world points.
constexpr float ClickTolerance = 15;
// Applies to a single step on each axis; a step of 20 or less leaves the direction as it was.
constexpr float DirectionThreshold = 20;

constexpr std::uint8_t DefaultPressOpacity = 180;

constexpr const char* EndTouchKey = "EndTouchId";

}  // namespace

bool KSBase::containsTouchLocation(const Touch& touch) const
{
    if (m_customRect && !m_customRect->inNode)
        return m_customRect->rect.contains(touch.location);

    // The touch is taken into node space, so rotation and scale are respected. A node scaled to
    // zero has no inverse and cannot be hit.
    const Transform toWorld = m_node.getNodeToWorld();
    const Rect area = m_customRect ? m_customRect->rect : getContentRectInNode();
    return toWorld.isInvertible() && area.contains(toWorld.inverse().apply(touch.location));
}

bool KSBase::canClaim(const Touch& touch) const
{
    if (!(m_clickAble || m_moveAble) || !m_enabled || !(m_invisibleTouchAble || KSUtils::isVisibleInParent(&m_node)))
        return false;
    // Another node may share the same finger, but a different finger is refused while one is in
    // use.
    if (m_touchOneNodeOnce && globalMovingTouchId != NoTouch && globalMovingTouchId != touch.id)
        return false;
    return m_touchId == NoTouch && containsTouchLocation(touch);
}

bool KSBase::touchBegan(const Touch& touch)
{
    if (!canClaim(touch))
        return false;

    // An end that is still due belongs to the previous touch.
    unscheduleOwnCall(EndTouchKey);
    const Vec2 inParent = toParentSpace(touch.location);
    m_touchId = globalMovingTouchId = touch.id;
    m_touchStopped = false;
    m_isClick = true;
    m_pinch = {};
    // Must be filled before newTouchEvent, which measures its offsets from here.
    m_track = {.startNodePosition = m_node.getPosition(),
               .startInParent = inParent,
               .startInWorld = touch.location,
               .lastInParent = inParent,
               .lastInWorld = touch.location,
               .turnPoint = touch.location,
               .startTime = KSUtils::millisecond()};

    KSTouchEvent event = newTouchEvent(touch);
    const bool accepted = doEventTouchAble(&m_node, &event);
    // The hook may accept the touch and yet end it; the press look must not come on then.
    if (!accepted || !hasLiveTouch()) {
        resetVariable();
    } else if (hasPressLook()) {
        m_showsPressLook = true;
        setEffect(true);
    }
    return accepted;
}

/// A finger whose touch was ended from code keeps arriving until it lifts, even when the node has claimed another.
bool KSBase::isOtherFinger(const Touch& touch) const
{
    return m_touchId != NoTouch && touch.id != m_touchId;
}

void KSBase::touchMoved(const Touch& touch)
{
    if (touch.id != m_touchId)
        return;

    const Vec2 inParent = toParentSpace(touch.location);
    if (!m_pinch.active && !m_touchStopped) {
        const Vec2 offset = touch.location - m_track.startInWorld;
        // Once false, it stays false for this touch, even if the finger returns. An offset of (14,
        // -14) is still a click, (15, 0) is not.
        m_isClick &=
            m_pinch.touchId == NoTouch && std::abs(offset.x) < ClickTolerance && std::abs(offset.y) < ClickTolerance;
        if (m_moveAble)
            drag(touch, inParent);
        else if (!m_isClick)
            takePressLookOff();
    }
    // Updated even during a pinch: touchesMoved needs the first finger's place, and a relative
    // drag would otherwise jump when the pinch ends.
    m_track.lastInParent = inParent;
    m_track.lastInWorld = touch.location;
}

void KSBase::drag(const Touch& touch, Vec2 inParent)
{
    KSTouchEvent event = newTouchEvent(touch);
    trackDirection({event.stepX, event.stepY});

    if (m_horizontalMove || m_verticalMove) {
        const Vec2 proposed = proposePosition(inParent);
        event.x = proposed.x;
        event.y = proposed.y;
        // The hook may rewrite event.x and event.y, which are read after it returns. It may also
        // switch moving off or stop the touch, and then the node stays put.
        if (!doEventWillMoveTo(&m_node, &event) || !m_moveAble || m_touchStopped)
            return;
        m_node.setPosition({event.x, event.y});
    }
    doEventMoving(&m_node, &event);
}

void KSBase::trackDirection(Vec2 step)
{
    const auto direction = [](float length, bool before) {
        return std::abs(length) > DirectionThreshold ? length > 0 : before;
    };
    const bool right = direction(step.x, m_stepsRight);
    const bool up = direction(step.y, m_stepsUp);
    // The turn point is where the finger was before the step that changed direction. After steps
    // of 25 and 12 to the right, one of -25 sets it; one of -12 would not.
    if (!m_track.firstMove && (right != m_stepsRight || up != m_stepsUp))
        m_track.turnPoint = m_track.lastInWorld;
    m_stepsRight = right;
    m_stepsUp = up;
    m_track.firstMove = false;
}

Vec2 KSBase::proposePosition(Vec2 inParent) const
{
    // Relative movement adds the way since the last event and so keeps position changes made
    // elsewhere; otherwise the whole way since the start counts. A node at (100, 50), dragged from
    // (10, 10) to (40, 25) with only horizontal movement on, is proposed at (130, 50).
    const Vec2 base = m_relativeMove ? m_node.getPosition() : m_track.startNodePosition;
    const Vec2 way = inParent - (m_relativeMove ? m_track.lastInParent : m_track.startInParent);
    const Vec2 position = base + Vec2(m_horizontalMove ? way.x : 0, m_verticalMove ? way.y : 0);
    return m_moveAbleRect.size() == Size() ? position : m_moveAbleRect.clamp(position);
}

void KSBase::touchEnded(const Touch& touch)
{
    if (!hasLiveTouch() || isOtherFinger(touch))
        return;

    takePressLookOff();
    KSTouchEvent event = newTouchEvent(touch);
    if (m_clickAble && m_isClick && m_pinch.touchId == NoTouch && m_enabled) {
        const std::int64_t now = KSUtils::millisecond();
        // With a speed of 300, clicks at 1000 and 1250 give doEventClick and then doEventDblClick,
        // so the first click of a pair is reported as well.
        const bool isDouble = m_onDoubleClick && now - m_lastClickTime <= m_doubleClickSpeed;
        isDouble ? doEventDblClick(&m_node, &event) : doEventClick(&m_node, &event);
        m_lastClickTime = now;
    }
    if (m_moveAble && !(m_isClick && m_clickAble))
        doEventMoveEnded(&m_node, &event);

    // Released before the last hook, so that hook finds the node free for another touch.
    resetVariable();
    doEventTouchEnded(&m_node, &event);
}

void KSBase::touchCancelled(const Touch& touch)
{
    if (isOtherFinger(touch))
        return;

    logDebug("KSUtils: touchCancelled: touch cancelled");
    KSTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(&m_node, &event);
    touchEnded(touch);
}

KSTouchEvent KSBase::newTouchEvent(const Touch& touch)
{
    // A hook may have taken the node out of its parent; the last known place is used then.
    const Vec2 inParent = m_node.getParent() ? toParentSpace(touch.location) : m_track.lastInParent;
    const Vec2 offset = inParent - m_track.startInParent;
    const Vec2 worldOffset = touch.location - m_track.startInWorld;
    const Vec2 step = touch.location - m_track.lastInWorld;
    const Vec2 sinceTurn = touch.location - m_track.turnPoint;
    Vec2& most = m_track.maxWorldOffset;
    // Grows per axis and does not shrink: world offsets of (30, 0) and then (-10, -5) leave (30,
    // 5).
    most = {std::max(most.x, std::abs(worldOffset.x)), std::max(most.y, std::abs(worldOffset.y))};

    return {.x = inParent.x,
            .y = inParent.y,
            .offsetX = offset.x,
            .offsetY = offset.y,
            .worldOffsetX = worldOffset.x,
            .worldOffsetY = worldOffset.y,
            .maxWorldOffsetX = most.x,
            .maxWorldOffsetY = most.y,
            .stepX = step.x,
            .stepY = step.y,
            .turnOffsetX = sinceTurn.x,
            .turnOffsetY = sinceTurn.y,
            .elapsedMs = KSUtils::millisecond() - m_track.startTime,
            .touch = touch,
            .owner = this};
}

void KSBase::endThisTouch(const Touch& touch)
{
    m_touchStopped = true;
    // Scheduled, so a hook that ends the touch can finish before the end hooks run. The claimed id
    // is filled in so that touchEnded does not take the lift for another finger's, and the stop
    // flag is lifted just for that call.
    scheduleOwnCall(EndTouchKey, 0, [this, lift = touch]() mutable {
        lift.id = m_touchId;
        m_touchStopped = false;
        touchEnded(lift);
        m_touchStopped = true;
    });
}

void KSBase::cancelThisTouch(const Touch* /*touch*/)
{
    takePressLookOff();
    m_touchStopped = true;
    resetVariable();
}

void KSBase::resetVariable()
{
    // Another node may have claimed a newer finger since, and its id must stay.
    if (globalMovingTouchId == m_touchId)
        globalMovingTouchId = NoTouch;
    m_touchId = NoTouch;
    m_pinch = {};
}

void KSBase::touchesBegan(const std::vector<Touch>& touches)
{
    if (m_touchId == NoTouch || !(m_zoomAble || m_rotateAble) || m_pinch.touchId != NoTouch)
        return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != m_touchId; });
    if (second == touches.end())
        return;

    m_pinch = {.touchId = second->id, .active = true};
    m_isClick = false;
    if (m_zoomAnchorAtFingers)
        anchorBetweenFingers(second->location);
}

void KSBase::anchorBetweenFingers(Vec2 secondFinger)
{
    const Size size = m_node.getContentSize();
    // An empty size would mean a division by zero below. With a size of 200 by 100, a middle of
    // (50, 50) gives the anchor (0.25, 0.5).
    if (m_node.isAnchorIgnored() || size.isEmpty())
        return;

    const Vec2 middle = m_node.toNodeSpace(mix(m_track.lastInWorld, secondFinger, 0.5f));
    KSUtils::setNodeAnchorPoint2(&m_node, {middle.x / size.width, middle.y / size.height});
}

void KSBase::touchesMoved(const std::vector<Touch>& touches)
{
    const auto second = std::ranges::find(touches, m_pinch.touchId, &Touch::id);
    if (!m_pinch.active || m_touchStopped || second == touches.end())
        return;

    const Vec2 span = second->location - m_track.lastInWorld;
    // The first event of a pinch only stores the distance, having nothing to compare it with.
    const auto before = std::exchange(m_pinch.distance, span.length());
    if (!before)
        return;

    // With a window 1000 wide, spreading the fingers from 200 to 250 gives a factor of 1.1.
    if (m_zoomAble)
        zoomBy(1 + 2 * (span.length() - *before) / View::instance().getWindowSize().width);
    if (m_rotateAble && span != Vec2())
        turnTo(wrapTurn(toDegrees(span.angle())));
}

void KSBase::zoomBy(float factor)
{
    const auto zoomed = [&](float scale) {
        // The limits apply to the size without its sign, so a mirrored node stays mirrored: -1.9
        // times 1.1 with a maximum of 2 becomes -2.
        return std::copysign(std::min(std::max(std::abs(scale) * factor, m_zoomMinScale), m_zoomMaxScale), scale);
    };
    m_node.setScale(zoomed(m_node.getScaleX()), zoomed(m_node.getScaleY()));
}

/// `angle` is the direction from the first finger to the second, counter-clockwise.
void KSBase::turnTo(float angle)
{
    const auto before = std::exchange(m_pinch.angle, angle);
    if (!before)
        return;

    // Subtracted because node rotation runs the other way. At rotation 10, an angle going from 350
    // to 20 gives 340, a turn of 30 across the zero mark.
    m_node.setRotation(wrapTurn(m_node.getRotation() - (angle - *before)));
}

float KSBase::wrapTurn(float degrees)
{
    const float turned = std::fmod(degrees, FullTurn);
    return turned < 0 ? turned + FullTurn : turned;
}

void KSBase::touchesEnded(const std::vector<Touch>& /*touches*/)
{
    // The second finger stays known, so there is one pinch to a touch.
    m_pinch = {.touchId = m_pinch.touchId};
}

void KSBase::touchesCancelled(const std::vector<Touch>& touches)
{
    logDebug("KSUtils: touchesCancelled: touches cancelled");
    touchesEnded(touches);
}

KSBase* KSBase::noClickMoveEffect()
{
    m_look = {false, false, false, false, Color3::White, Opaque};
    return this;
}

KSBase* KSBase::defaultClickMoveEffect()
{
    m_look = {.opacity = DefaultPressOpacity};
    return this;
}

void KSBase::setSelectedSpriteSuffix(std::string suffix, std::string extra, bool async)
{
    // Takes effect at the next setEffect. Change it while the look is off, because taking the look
    // off removes the suffix stored at that time.
    m_selectedVariant = {std::move(suffix), std::move(extra), async};
}

void KSBase::setDisabledSpriteSuffix(std::string suffix, std::string extra)
{
    m_disabledVariant = {std::move(suffix), std::move(extra)};
}

bool KSBase::hasPressLook() const
{
    const bool swapsPicture = !m_selectedVariant.suffix.empty();
    return (m_clickAble && (m_look.onClick || swapsPicture)) || (m_moveAble && (m_look.onMove || swapsPicture));
}

// Goes back to the look for m_selected, so a selected node keeps its pressed look after the finger
// lifts.
void KSBase::takePressLookOff()
{
    // A hook may have switched the ability off since the look came on.
    if (std::exchange(m_showsPressLook, false) || hasPressLook())
        setEffect(m_selected);
}

void KSBase::setEffect(bool pressed)
{
    if (const auto& [suffix, extra, async] = m_selectedVariant; !suffix.empty())
        pressed ? loadSpriteTextureAddSuffix(suffix, extra, async) : loadSpriteTextureRemoveSuffix(suffix, async);
    if (m_look.tints)
        setColorAndChildren(pressed ? m_look.color : Color3::White);
    if (m_look.fades)
        setOpacityAndChildren(pressed ? m_look.opacity : Opaque);
}

void KSBase::setIsSelected(bool selected)
{
    m_selected = selected;
    setEffect(selected);
    // Called even when the value has not changed.
    doEventSelected(&m_node, selected);
}

}  // namespace tavro
