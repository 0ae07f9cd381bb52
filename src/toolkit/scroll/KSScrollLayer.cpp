// KSScrollLayer: its range, dragging it, and how it comes to rest.

#include "toolkit/scroll/KSScrollLayer.h"

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// A drag flings when it is longer and quicker than this.
constexpr float FlingDistance = 30;
constexpr std::int64_t FlingLimitMs = 300;
/// A fling repeats the drag once for each whole time that its duration fits into this.
constexpr std::int64_t FlingReferenceMs = 200;
constexpr float FlingSeconds = 0.3f;
constexpr float Overshoot = 50;
constexpr float OvershootSeconds = 0.1f;
constexpr float SnapSeconds = 0.2f;
/// This far beyond its end, the list follows the finger at half its speed.
constexpr float RubberBandLength = 50;
/// How far the hard stops leave the list free across its axis.
constexpr float FreeReach = 10000;

constexpr float ResumeSeconds = 0.1f;
constexpr const char* ResumeKey = "resumeScroll";

}  // namespace

KSScrollLayer::KSScrollLayer(bool horizontal)
{
    setMoveAble(true);
    setRelativeMove(false);
    setMoveEffect(false);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
}

void KSScrollLayer::onEnter()
{
    KSLayer::onEnter();
    loadFirstPageOnce(true, false);
}

/// What the list covers is its window, since it shows and takes touches only there.
void KSScrollLayer::describe(NodeDescription& description) const
{
    KSLayer::describe(description);
    if (!m_scrollRect.isEmpty())
        description.bounds = getNodeToParent().inverse().apply(m_scrollRect);
}

void KSScrollLayer::doEventScrollStoped()
{
    if (const auto hook = m_onScrollStoped)
        hook(this);
}

Vec2 KSScrollLayer::withAlong(Vec2 vector, float value) const
{
    (isHScrollbox() ? vector.x : vector.y) = value;
    return vector;
}

float KSScrollLayer::getMinPosition() const
{
    if (!isHScrollbox())
        return m_firstPagePosition.y - m_firstSpace;
    return m_firstPagePosition.x - std::max(m_contentLength - getWindowLength(), 0.0f) - m_lastSpace;
}

float KSScrollLayer::getMaxPosition() const
{
    if (isHScrollbox())
        return m_firstPagePosition.x + m_firstSpace;
    return m_firstPagePosition.y + std::max(m_contentLength - getWindowLength(), 0.0f) + m_lastSpace;
}

Vec2 KSScrollLayer::getLastPagePosition() const
{
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

float KSScrollLayer::clampToRange(float position) const
{
    // Negative spaces can turn the range inside out, which std::clamp must not be given.
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

void KSScrollLayer::setScrollFirstLastSpace(float first, float last)
{
    m_firstSpace = first;
    m_lastSpace = last;
    updateScrollPosition();
}

void KSScrollLayer::setLimitScroll(bool limit, float maxRoom, float minRoom)
{
    m_limitScroll = limit;
    const Vec2 lowest = withAlong({-FreeReach, -FreeReach}, getMinPosition() - minRoom);
    const Vec2 highest = withAlong({FreeReach, FreeReach}, getMaxPosition() + maxRoom);
    setMoveAbleRect(limit ? Rect::spanning(lowest, highest) : Rect());
}

void KSScrollLayer::setIsPageScrollAni(bool animated)
{
    m_animated = animated;
    setMoveAble(animated);
}

void KSScrollLayer::pauseScroll()
{
    // An entry that is pulled out right after another came back must not have the list wake up under it.
    unscheduleOwnCall(ResumeKey);
    m_scrollPaused = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void KSScrollLayer::resumeScroll()
{
    scheduleOwnCall(ResumeKey, ResumeSeconds, [this] {
        m_scrollPaused = false;
        setHorizontalMove(isHScrollbox());
        setVerticalMove(!isHScrollbox());
        setEnabled(true, false);
    });
}

bool KSScrollLayer::containsTouchLocation(const Touch& touch) const
{
    // In the layer's own space, the area would scroll away with the entries.
    if (isCustomizeTouchRectInNode())
        return getCustomizeTouchRect().contains(toParentSpace(touch.location));
    return KSLayer::containsTouchLocation(touch);
}

bool KSScrollLayer::doEventTouchAble(Node* node, KSTouchEvent* event)
{
    stopActionByTag(ScrollTag);
    m_lastTouchPoint = toParentSpace(event->touch.location);
    return KSLayer::doEventTouchAble(node, event);
}

bool KSScrollLayer::doEventWillMoveTo(Node* node, KSTouchEvent* event)
{
    const Vec2 point = toParentSpace(event->touch.location);
    const float step = along(point - std::exchange(m_lastTouchPoint, point));
    const float position = along(getPosition());
    const float excess = std::abs(position - clampToRange(position));
    if (!m_limitScroll && excess > 0) {
        const float give = RubberBandLength / (excess + RubberBandLength);
        (isHScrollbox() ? event->x : event->y) = position + step * give;
    }
    return KSLayer::doEventWillMoveTo(node, event);
}

void KSScrollLayer::doEventMoveEnded(Node* node, KSTouchEvent* event)
{
    KSLayer::doEventMoveEnded(node, event);
    if (isEnabled() && !m_scrollPaused)
        updateScrollPosition(along(Vec2(event->worldOffsetX, event->worldOffsetY)), event->elapsedMs);
}

void KSScrollLayer::updateScrollPosition(float delta, std::int64_t elapsedMs)
{
    if (!m_animated)
        return;
    if (m_paging) {
        turnPage(delta);
        return;
    }

    const bool flings = elapsedMs > 0 && elapsedMs < FlingLimitMs && std::abs(delta) > FlingDistance;
    const std::int64_t repeats = flings ? FlingReferenceMs / elapsedMs : 0;
    const float target = along(getPosition()) + static_cast<float>(repeats) * delta;
    const float rest = clampToRange(target);
    if (m_lazyLoading)
        lazyLoadPage(getPageFromPosition(rest), true);

    if (flings)
        fling(target);
    else if (rest != target)
        runScroll(glideTo(SnapSeconds, rest));
    else
        doEventScrollStoped();
}

void KSScrollLayer::fling(float target)
{
    const float rest = clampToRange(target);
    ActionPtr overshoot;
    if (rest != target && !m_limitScroll) {
        const Vec2 beyond = withAlong(getPosition(), rest + std::copysign(Overshoot, target - rest));
        overshoot = easeSineIn(moveTo(OvershootSeconds, beyond));
    }
    runScroll(sequence(overshoot, glideTo(FlingSeconds, rest)));
}

ActionPtr KSScrollLayer::glideTo(float seconds, float position) const
{
    return easeSineOut(moveTo(seconds, withAlong(getPosition(), position)));
}

void KSScrollLayer::runScroll(const ActionPtr& movement)
{
    stopActionByTag(ScrollTag);
    runAction(sequence(movement, call([this] { doEventScrollStoped(); })), ScrollTag);
}

}  // namespace tavro
