// KSCanvas: turning touches into strokes.

#include "toolkit/paint/KSCanvas.h"

namespace tavro {

namespace {
// How far, in the canvas's space, the finger must get from the last point before a smooth stroke
// takes another.
constexpr float SmoothPointSpacing = 5;
}  // namespace

void KSCanvas::setTouchDrawEnabled(bool enabled, bool tempOnly, bool smooth, bool pointOnly)
{
    m_strokes.takesTouches = enabled;
    m_strokes.tempOnly = tempOnly;
    m_strokes.smooth = smooth;
    m_strokes.pointOnly = pointOnly;
}

void KSCanvas::setTouchDrawOffset(Vec2 offset, bool inCanvasSpace)
{
    m_strokes.offset = offset;
    m_strokes.offsetIsInCanvas = inCanvasSpace;
}

void KSCanvas::doTouchBegan(const Touch& touch)
{
    if (!m_pen)
        return;

    // Set before the hook runs, so that isTouchDrawing already answers true there.
    m_touchDrawing = true;
    m_lastPoint = toCanvasPoint(touch);
    notify(m_hooks.began, touch);
    // After the hook and before the first stamp: undoing the stroke keeps whatever the hook
    // painted.
    pushUndo();

    // A hook may have taken the pen away.
    if (m_strokes.smooth && m_pen) {
        m_points = {m_lastPoint};
        m_keyPoints.clear();
        m_pen->backupPenColor();
    }
    beginContinuousLine(true);
    // Start and end are the same point here, so a mere tap leaves a stamp.
    drawStep(m_lastPoint);
    notify(m_hooks.beganAfter, touch);
}

void KSCanvas::doTouchMoved(const Touch& touch)
{
    if (!m_pen || m_strokes.pointOnly)
        return;

    const Vec2 point = toCanvasPoint(touch);
    if (m_strokes.smooth) {
        // m_lastPoint stays put when a move is skipped, so slow moves add up: from x = 0, a move
        // to 3 is dropped, and one to 6 is drawn from 0.
        if (m_lastPoint.distanceTo(point) < SmoothPointSpacing)
            return;
        m_points.push_back(point);
    }
    drawStep(point);
    notify(m_hooks.drawing, touch);
}

void KSCanvas::doTouchEnded(const Touch& touch)
{
    if (m_pen) {
        // The hook comes after this, and so finds the finished stroke in the picture.
        endContinuousLine(true);
        notify(m_hooks.ended, touch);
    }
    // Also without a pen, since a flag left on would make touchBegan refuse every later touch.
    m_touchDrawing = false;
}

bool KSCanvas::touchBegan(const Touch& touch)
{
    // A stroke in progress, whether from another finger or handed over by a screen, keeps a new
    // touch out.
    if (!m_strokes.takesTouches || !isEnabled() || m_touchDrawing)
        return false;
    if (!m_strokes.startsAnywhere && !m_strokes.startArea.contains(toCanvasPoint(touch)))
        return false;

    // Marks the stroke as the canvas's own. Strokes that come straight through doTouchBegan leave
    // this off, and the touch handlers and onExit then let them be.
    m_ownsTouch = true;
    KSLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void KSCanvas::touchMoved(const Touch& touch)
{
    if (!m_strokes.takesTouches || !m_ownsTouch)
        return;

    KSLayer::touchMoved(touch);
    doTouchMoved(touch);
}

void KSCanvas::touchEnded(const Touch& touch)
{
    KSLayer::touchEnded(touch);
    // Does not ask whether touch drawing is still on, so a stroke is closed even if that was
    // switched off midway.
    if (std::exchange(m_ownsTouch, false))
        doTouchEnded(touch);
}

void KSCanvas::onEnter()
{
    KSLayer::onEnter();
    addTouchEventListener(true, false);
}

void KSCanvas::onExit()
{
    removeTouchEventListener();
    // The end of its own touch will not come any more.
    if (std::exchange(m_ownsTouch, false)) {
        // The stroke is completed as usual, but the hook for its end is not called.
        endContinuousLine(true);
        m_touchDrawing = false;
    }
    KSLayer::onExit();
}

void KSCanvas::describe(NodeDescription& description) const
{
    KSLayer::describe(description);
    description.touchable = isEnabled() && m_strokes.takesTouches;
}

Vec2 KSCanvas::toCanvasPoint(const Touch& touch) const
{
    // On a canvas shown at twice its size, an offset of 10 shifts the paint by 10 canvas units in
    // canvas space, but by 5 when given in the world.
    const Vec2 point = m_strokes.offsetIsInCanvas ? toNodeSpace(touch.location) + m_strokes.offset
                                                  : toNodeSpace(touch.location + m_strokes.offset);
    // Mirrors the point after the offset was added: at height 200, y = 30 becomes 170. The start
    // area is checked against this mirrored point too.
    return m_strokes.flipY ? Vec2(point.x, getCanvasSize().height - point.y) : point;
}

void KSCanvas::drawStep(Vec2 to)
{
    beginDraw();
    // Passes on the old end as the start and stores the new one, so that successive steps join
    // without a gap.
    drawLine(std::exchange(m_lastPoint, to), to);
    endDraw();
}

/// Takes a copy, because a hook may replace itself.
void KSCanvas::notify(StrokeHook hook, const Touch& touch)
{
    if (hook)
        hook(this, touch);
}

}  // namespace tavro
