#pragma once

#include "toolkit/nodes/KSLayer.h"
#include "toolkit/paint/KSPen.h"

#include <deque>

namespace tavro {

enum class CanvasUndoType { Cleared, Pushed, Undone, PushedDroppingOldest };

/// A picture to paint on with a pen. It takes its own touches when touch drawing is on; otherwise a screen hands it
/// theirs. A plain pen paints straight into the picture, which can thus be read in mid-stroke. Smoothed, temporary and
/// double strokes lie on a layer above it until they end.
class KSCanvas final : public KSLayer {
public:
    using StrokeHook = std::function<void(KSCanvas*, const Touch&)>;
    using UndoHook = std::function<void(KSCanvas*, CanvasUndoType)>;
    /// Oldest first, each with its bottom row first.
    using UndoStack = std::deque<Image>;

    /// Transparent, and cut to whole pixels. Null for a size that no picture can have.
    static RefPtr<KSCanvas> create(float width, float height);
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;
    /// Gives the other canvas this picture, centred, and a clone of this pen.
    void cloneTo(KSCanvas& other) const;

    Size getCanvasSize() const { return {m_width, m_height}; }
    /// Keeps the picture centred, and makes the whole canvas touchable again.
    void setCanvasSize(int width, int height);

    /// Without a pen, strokes and the pen's drawing operations do nothing.
    KSPen* getPen() const { return m_pen; }
    void setPen(const RefPtr<KSPen>& pen);

    // The picture

    RenderTexture& getRender() const { return *m_render; }
    Sprite& getCanvasSprite() const { return m_render->getSprite(); }
    /// Top row first.
    Image getCanvasImageNew() const { return m_render->toImage(); }
    /// Fills an image of the canvas's size, bottom row first, so that its coordinates are the canvas's.
    void readCanvasImage(Image& image) const { m_render->readImage(image); }

    void clear(float r, float g, float b, float a) { m_render->clear({r, g, b, a}); }
    /// One of the list, or any colour when that is empty.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color3> colors) { m_randomColors = std::move(colors); }

    void drawSprite(Node& sprite, Vec2 position);
    /// Nodes that are visited in between are painted into the picture.
    void beginRenderVisit() { m_render->begin(); }
    void endRenderVisit() { m_render->end(); }

    /// Only stored: all drawing is immediate, so both modes give the same pixels.
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }

    // Drawing with the pen, between beginDraw and endDraw

    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to);
    void drawSmoothLine(std::span<const Vec2> points, float tension);

    /// Joins several drawing steps into one stroke. Without `onlyNeededLayer` the stroke layer shows for any pen.
    void beginContinuousLine(bool onlyNeededLayer);
    /// Without `finish` the stroke goes into the picture as it is: neither smoothed nor, if temporary, dropped.
    void endContinuousLine(bool finish);

    // Strokes

    bool isTouchDrawEnabled() const { return m_strokes.takesTouches; }
    /// `enabled` is for the canvas's own touches; the other three shape every stroke. A temporary stroke vanishes at
    /// its end, a smooth one is then redrawn as a curve, and with `pointOnly` only its first point is stamped.
    void setTouchDrawEnabled(bool enabled, bool tempOnly = false, bool smooth = false, bool pointOnly = false);
    /// Where the paint lands, from the finger: in the canvas's space, or else in the world.
    Vec2 getTouchDrawOffset() const { return m_strokes.offset; }
    void setTouchDrawOffset(Vec2 offset, bool inCanvasSpace);
    bool isTouchDrawFlipY() const { return m_strokes.flipY; }
    void setTouchDrawFlipY(bool flip) { m_strokes.flipY = flip; }
    /// Where the canvas's own touches may begin, until its size changes.
    void setCustomizeTouchRect(const Rect& rect) { m_strokes.startArea = rect; }
    using KSLayer::setCustomizeTouchRect;
    void setTouchDrawOutside(bool allowed) { m_strokes.startsAnywhere = allowed; }

    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    /// Paints nothing when no stroke has begun.
    void doTouchEnded(const Touch& touch);
    bool isTouchDrawing() const { return m_touchDrawing; }

    /// The points of the last smooth stroke, and those that its curve went through.
    const std::vector<Vec2>& getTouchDrawPoints() const { return m_points; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return m_keyPoints; }
    static void computeBezierCurveKeyPoint(std::span<const Vec2> points, std::vector<Vec2>& keyPoints);

    /// Before and after a stroke's first stamp.
    void setOnTouchDrawBegan(StrokeHook hook) { m_hooks.began = std::move(hook); }
    void setOnTouchDrawBeganAfter(StrokeHook hook) { m_hooks.beganAfter = std::move(hook); }
    void setOnTouchDrawing(StrokeHook hook) { m_hooks.drawing = std::move(hook); }
    void setOnTouchDrawEnd(StrokeHook hook) { m_hooks.ended = std::move(hook); }

    // Undo. While it is on, each stroke begins with a snapshot.

    /// Starts with the given snapshots, and keeps at least one.
    void setEnableUndo(bool enable, int maxCount, UndoStack snapshots = {});
    bool isEnableUndo() const { return m_undoStack.has_value(); }
    bool isUndoAble() const { return getUndoSize() > 0; }
    int getUndoSize() const { return m_undoStack ? static_cast<int>(m_undoStack->size()) : 0; }
    void pushUndo();
    /// False when there is nothing to undo.
    bool undo();
    void clearUndo(bool notify);
    void releaseUndoTextures() { m_undoStack.reset(); }
    void setOnUndoChanged(UndoHook hook) { m_hooks.undoChanged = std::move(hook); }
    void doEventUndoChanged(CanvasUndoType type);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;
    void describe(NodeDescription& description) const override;

private:
    struct StrokeSettings {
        bool takesTouches = false;
        bool tempOnly = false;
        bool smooth = false;
        bool pointOnly = false;
        bool flipY = false;
        bool startsAnywhere = false;
        Rect startArea;
        Vec2 offset;
        bool offsetIsInCanvas = true;
    };
    struct Hooks {
        StrokeHook began, beganAfter, drawing, ended;
        UndoHook undoChanged;
    };

    void drawCentered(const RefPtr<Texture>& picture);
    RenderTexture& clearedLayer(RefPtr<RenderTexture>& layer, int zOrder);
    bool isInLine() const { return m_pen && m_pen->isDrawContinuousLine(); }
    bool showsStrokeLayer() const { return m_strokeLayer && m_strokeLayer->isVisible(); }
    void composePenLayers();
    void redrawSmoothly();
    Vec2 toCanvasPoint(const Touch& touch) const;
    void drawStep(Vec2 to);
    void notify(StrokeHook hook, const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    int m_width = 0;
    int m_height = 0;
    RefPtr<RenderTexture> m_render;
    // Made when a stroke first needs them.
    RefPtr<RenderTexture> m_strokeLayer;
    RefPtr<RenderTexture> m_outerPenLayer;
    RefPtr<RenderTexture> m_innerPenLayer;
    /// What beginDraw has opened. A double pen opens its own layers.
    RefPtr<RenderTexture> m_openTarget;
    RefPtr<KSPen> m_pen;
    std::vector<Color3> m_randomColors;

    StrokeSettings m_strokes;
    Hooks m_hooks;
    bool m_touchDrawing = false;
    bool m_ownsTouch = false;
    Vec2 m_lastPoint;
    std::vector<Vec2> m_points;
    std::vector<Vec2> m_keyPoints;

    std::optional<UndoStack> m_undoStack;
    int m_undoMaximum = 0;
};

}  // namespace tavro
