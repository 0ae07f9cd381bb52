// KSCanvas: where the pen's stamps go, and how a stroke's layers reach the picture.

#include "toolkit/paint/KSCanvas.h"

#include "toolkit/paint/Corners.h"
#include "toolkit/paint/KSPenDouble.h"

namespace tavro {

namespace {
constexpr int StrokeLayerZ = 10;
constexpr int OuterPenLayerZ = 98;
constexpr int InnerPenLayerZ = 99;
}  // namespace

void KSCanvas::beginDraw()
{
    if (!m_pen || (m_pen->isDoublePen() && isInLine()))
        return;

    // A plain pen uses the layer only for temporary or smooth strokes. Otherwise it paints into
    // the picture, even when beginContinuousLine was told to show the layer.
    const bool onLayer = (m_strokes.tempOnly || m_strokes.smooth) && isInLine() && showsStrokeLayer();
    // Remembered so that endDraw closes the target that was opened, even if the settings or the
    // stroke have changed in between.
    m_openTarget = onLayer ? m_strokeLayer : m_render;
    m_openTarget->begin();
}

void KSCanvas::beginDrawWithClear(float r, float g, float b, float a)
{
    clear(r, g, b, a);
    beginDraw();
}

void KSCanvas::endDraw()
{
    // No open target with a double pen means that its stamps went to its own layers, which are now
    // put together on the stroke layer.
    if (const auto target = std::exchange(m_openTarget, nullptr))
        target->end();
    else if (m_pen && m_pen->isDoublePen() && showsStrokeLayer())
        composePenLayers();
}

void KSCanvas::drawLine(Vec2 from, Vec2 to)
{
    if (m_pen)
        m_pen->drawLine(from, to);
}

void KSCanvas::drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to)
{
    if (m_pen)
        m_pen->drawBezier(from, firstControl, secondControl, to);
}

void KSCanvas::drawSmoothLine(std::span<const Vec2> points, float tension)
{
    if (m_pen)
        m_pen->drawSmoothLine(points, tension);
}

void KSCanvas::beginContinuousLine(bool onlyNeededLayer)
{
    if (!m_pen)
        return;

    // The pen gets its two layers emptied, before its stroke begins.
    if (auto* pen = dynamic_cast<KSPenDouble*>(getPen()))
        pen->setPenRender(&clearedLayer(m_outerPenLayer, OuterPenLayerZ),
                          &clearedLayer(m_innerPenLayer, InnerPenLayerZ));
    if (m_pen->isDoublePen() || !onlyNeededLayer || m_strokes.tempOnly || m_strokes.smooth)
        clearedLayer(m_strokeLayer, StrokeLayerZ).setVisible(true);
    m_pen->beginDrawContinuousLine();
}

void KSCanvas::endContinuousLine(bool finish)
{
    if (!isInLine())
        return;

    // Only a visible stroke layer can be redrawn: stamps that are already in the picture cannot be
    // taken out again.
    if (finish && m_strokes.smooth && !m_strokes.tempOnly && showsStrokeLayer())
        redrawSmoothly();

    // Before the layer is merged, since a pen that turns along the path stamps a tap only now.
    beginDraw();
    // beginDraw has to run first, as it chooses the layer by the stroke still being open. endDraw
    // does not ask for that.
    m_pen->endDrawContinuousLine();
    endDraw();
    // The pen holds plain pointers to layers that the canvas owns, so they are taken back with the
    // stroke's end.
    if (auto* pen = dynamic_cast<KSPenDouble*>(getPen()))
        pen->setPenRender(nullptr, nullptr);

    if (!showsStrokeLayer())
        return;
    if (!(finish && m_strokes.tempOnly))
        m_render->paint(*m_strokeLayer);
    m_strokeLayer->setVisible(false);
}

void KSCanvas::computeBezierCurveKeyPoint(std::span<const Vec2> points, std::vector<Vec2>& keyPoints)
{
    // Points on one straight line come back as just the two ends, and fewer than three points come
    // back unchanged.
    keyPoints = findKeyPoints(points);
}

void KSCanvas::redrawSmoothly()
{
    // Back to the colour that doTouchBegan saved, so that the curve starts as the stroke did.
    m_pen->restorePenColor();
    computeBezierCurveKeyPoint(m_points, m_keyPoints);
    // Empties the stroke layer, and with it the raw line that the curve replaces.
    // endContinuousLine then goes on to merge the curve.
    beginContinuousLine(true);
    beginDraw();
    drawSmoothLine(m_keyPoints, KSPen::AutomaticTension);
    endDraw();
}

void KSCanvas::composePenLayers()
{
    // Built afresh at each step from the pen's whole layers; without the clear, translucent paint
    // would pile up. The outer layer goes first, so the inner one covers it.
    m_strokeLayer->beginWithClear();
    for (const auto& layer : {m_outerPenLayer, m_innerPenLayer}) {
        // Visible only for this visit, or the layer would also show by itself above the stroke
        // layer.
        layer->setVisible(true);
        layer->visitAlone();
        layer->setVisible(false);
    }
    m_strokeLayer->end();
}

RenderTexture& KSCanvas::clearedLayer(RefPtr<RenderTexture>& layer, int zOrder)
{
    // An existing layer fits the canvas, since setCanvasSize drops those of the old size.
    if (layer) {
        layer->clear();
        return *layer;
    }
    layer = RenderTexture::create(m_width, m_height);
    layer->setPosition(getCanvasSize().center());
    layer->setVisible(false);
    addChild(layer, zOrder);
    return *layer;
}

}  // namespace tavro
