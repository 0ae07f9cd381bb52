// How the bar is scrolled, flung and rolled.

#include "hub/itembar/DScrollLayer.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

constexpr float TouchAreaScale = 1.45f;

// In points a second.
constexpr float SlowestFling = 100;
constexpr float FastestFling = 2000;
constexpr float Deceleration = 1500;

constexpr float PrepareSeconds = 0.5f;
constexpr float RollBackSeconds = 1;

}  // namespace

void DScrollLayer::registerScrollTouch()
{
    const auto area = KSSprite::create();
    area->setContentSize(getContentSize() * TouchAreaScale);
    area->setPosition(getContentSize().center());
    area->setVisible(false);
    area->setInvisibleTouchAble(true);
    area->noClickMoveEffect();
    area->setOnTouchAble([this](Node*, KSTouchEvent* event) { return onScrollTouchAble(*event); });
    area->setOnWillMoveTo([this](Node*, KSTouchEvent* event) {
        onScrollWillMoveTo(*event);
        return false;
    });
    area->setOnTouchEnded([this](Node*, KSTouchEvent*) { onScrollTouchEnd(); });
    addChild(area);
    m_touchArea = area;

    for (DScrollItem* item : m_items)
        registerTouchToItem(*item);
}

void DScrollLayer::endScrollTouch(const Touch& touch)
{
    if (m_touchArea)
        m_touchArea->endThisTouch(touch);
}

void DScrollLayer::registerTouchToItem(DScrollItem& item)
{
    // A finger on an item scrolls the bar as well.
    item.noClickMoveEffect()->setTouchSwallowsTouches(false);
    item.setOnTouchAble(m_onItemTouchAble);
    item.setOnWillMoveTo(m_onItemWillMoveTo);
    item.setOnTouchEnded(m_onItemTouchEnd);
}

void DScrollLayer::pauseScroll()
{
    m_paused = true;
    stopScroll(false);
}

void DScrollLayer::resumeScroll()
{
    m_paused = false;
    fillItem();
}

void DScrollLayer::stopScroll(bool clean)
{
    // Both kinds of motion end here, so a fling and a roll never run side by side: roll and
    // onScrollTouchEnd come through this before they schedule anything.
    unschedule(&DScrollLayer::updateScrollAutoMove);
    m_flingSpeed = 0;
    stopRoll(true);
    if (clean)
        clearUpAllItems();
}

void DScrollLayer::shiftAll(float distance)
{
    shiftFrom(m_head, Side::Right, distance);
    // Filling after each step keeps the chain reaching past both edges, whether a finger, a fling
    // or a roll has moved it.
    fillItem();
}

bool DScrollLayer::onScrollTouchAble(const KSTouchEvent& event)
{
    if (m_paused)
        return false;

    stopScroll(false);
    m_swipe = {.previousStamp = event.elapsedMs, .lastStamp = event.elapsedMs};
    return true;
}

void DScrollLayer::onScrollWillMoveTo(const KSTouchEvent& event)
{
    if (m_paused)
        return;

    shiftAll(event.touch.delta().x);
    perScrollSpeed(event);
}

void DScrollLayer::perScrollSpeed(const KSTouchEvent& event)
{
    // Moves that share a millisecond add up, and a new stamp starts a fresh sum, measured from the
    // stamp before it. After a stamp of 1000, two moves of 8 and 4 points at 1016 give 12 points
    // in 0.016 seconds, or 750 a second.
    if (event.elapsedMs != m_swipe.lastStamp)
        m_swipe = {.previousStamp = m_swipe.lastStamp, .lastStamp = event.elapsedMs};
    m_swipe.distance += event.touch.delta().x;

    const float seconds = static_cast<float>(m_swipe.lastStamp - m_swipe.previousStamp) / 1000;
    // Moves in the same millisecond as the start of the touch leave no time to divide by, so they
    // count as the fastest swipe in their direction.
    if (seconds > 0)
        m_swipe.speed = std::clamp(m_swipe.distance / seconds, -FastestFling, FastestFling);
    else
        m_swipe.speed = m_swipe.distance == 0 ? 0 : std::copysign(FastestFling, m_swipe.distance);
}

void DScrollLayer::onScrollTouchEnd()
{
    if (m_paused)
        return;

    stopScroll(false);
    // Taking the speed out resets the swipe, so a second end of the same touch finds 0 and starts
    // no fling.
    if (const float speed = std::exchange(m_swipe, {}).speed; std::abs(speed) >= SlowestFling) {
        m_flingSpeed = speed;
        schedule(&DScrollLayer::updateScrollAutoMove);
    }
}

void DScrollLayer::updateScrollAutoMove(float seconds)
{
    shiftAll(m_flingSpeed * seconds);

    // The pace falls evenly in either direction: from 600 points a second, a frame of 0.02 seconds
    // takes off 30, and the bar rests after 0.4 seconds.
    const float pace = std::abs(m_flingSpeed) - Deceleration * seconds;
    if (pace > 0)
        m_flingSpeed = std::copysign(pace, m_flingSpeed);
    else
        stopScroll(true);
}

void DScrollLayer::prepRoll()
{
    m_preparing = true;
    roll(getContentSize().width, PrepareSeconds);
}

void DScrollLayer::prepRollBack()
{
    roll(-getContentSize().width, RollBackSeconds);
}

void DScrollLayer::roll(float distance, float duration)
{
    if (m_paused)
        return;
    if (distance == 0 || duration <= 0) {
        stopRoll(true);
        return;
    }

    // This has to come before the new values are set, since it zeroes the roll's speed and the
    // time left.
    stopScroll(true);
    m_rollSpeed = distance / duration;
    m_rollSecondsLeft = duration;
    schedule(&DScrollLayer::updateRoll);
}

void DScrollLayer::stopRoll(bool clear)
{
    unschedule(&DScrollLayer::updateRoll);
    if (clear)
        m_rollSpeed = m_rollSecondsLeft = 0;
}

void DScrollLayer::updateRoll(float seconds)
{
    // The last step is cut to the time left, so that the bar covers just the distance asked for:
    // at 1600 points a second with 0.01 seconds left, a frame of 0.016 moves it 16 points, not
    // 25.6.
    const float step = std::min(seconds, m_rollSecondsLeft);
    m_rollSecondsLeft -= step;
    shiftAll(m_rollSpeed * step);
    if (m_rollSecondsLeft <= 0)
        rollFinish();
}

void DScrollLayer::rollFinish()
{
    // The old roll is stopped and the flag cleared before the callback, which may itself start a
    // roll, such as prepRollBack. That one then keeps running, and its finish does not call the
    // selector again.
    stopScroll(true);
    if (std::exchange(m_preparing, false) && m_onPrepared)
        m_onPrepared(this);
}

}  // namespace tavro
