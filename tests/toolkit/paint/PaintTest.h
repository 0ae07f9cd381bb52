#pragma once

#include "support/EngineTest.h"
#include "toolkit/paint/KSCanvas.h"

namespace tavro {

/// A canvas of 200 by 100 in the window's bottom left corner, with a pen whose stamp is a white square of side 4.
class PaintTest : public EngineTest {
protected:
    static constexpr Color4 Red{255, 0, 0, 255};
    static constexpr Color4 Blue{0, 0, 255, 255};

    PaintTest() { canvas->setPen(pen); }

    RefPtr<KSPen> makePen(int width, int height) const
    {
        const std::string file = formatText("pen_%d_%d.png", width, height);
        return KSPen::create(writePicture(file, Image(width, height, Color4::White)));
    }

    static Touch at(Vec2 point) { return {.location = point}; }

    /// Begins a stroke and leads it through the points, without ending it.
    void lead(const std::vector<Vec2>& points) const
    {
        canvas->doTouchBegan(at(points.front()));
        for (const Vec2 point : std::span(points).subspan(1))
            canvas->doTouchMoved(at(point));
    }

    void stroke(const std::vector<Vec2>& points) const
    {
        lead(points);
        canvas->doTouchEnded(at(points.back()));
    }

    /// In the canvas's coordinates.
    Image picture() const { return canvas->getRender().toImage(RenderTexture::RowOrder::BottomFirst); }
    Color4 paintAt(int x, int y) const { return picture().at(x, y); }
    Rect paintedBounds() const { return picture().getUsedBounds(); }

    const RefPtr<KSCanvas> canvas = addToScene(KSCanvas::create(200, 100));
    const RefPtr<KSPen> pen = makePen(4, 4);
};

}  // namespace tavro
