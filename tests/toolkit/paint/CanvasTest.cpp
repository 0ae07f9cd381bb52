/*
 * Paints strokes on a canvas and checks the stored picture separately from what is on screen.
 * lead() leaves a stroke open after its last point, while stroke() also ends it, which matters
 * because temporary, smooth and double pen strokes reach the picture only at the end or not at
 * all. The default pen stamps 4 by 4 points, so painted bounds reach 2 points beyond the path on
 * each side. Later tests cover touch handling, interruptions, undo, resizing and cloning, all of
 * which must leave the canvas ready for the next stroke.
 */
#include "PaintTest.h"
#include "toolkit/paint/KSPenDouble.h"

namespace tavro {
namespace {

using CanvasTest = PaintTest;

TEST_F(CanvasTest, APlainStrokeIsInThePictureAndOnScreenBeforeItEnds)
{
    pen->setPenColor(Red.rgb());
    lead({{20, 20}, {60, 20}});

    EXPECT_EQ(paintedBounds(), Rect(18, 18, 44, 4));
    EXPECT_EQ(pixelAt({40, 20}), Red);
    // This image counts its rows from the top: height 20 in a canvas of 100 is row 99 - 20 = 79.
    // readCanvasImage below keeps the canvas direction instead.
    EXPECT_EQ(canvas->getCanvasImageNew().at(40, 79), Red);
    Image copy(200, 100);
    canvas->readCanvasImage(copy);
    EXPECT_EQ(copy.at(40, 20), Red);
}

TEST_F(CanvasTest, AnEraserClearsByItsAlpha)
{
    canvas->clear(1, 0, 0, 1);
    pen->setPenEraserMode(true);
    stroke({{20, 20}});
    pen->setPenOpacity(128);
    stroke({{40, 20}});

    EXPECT_EQ(paintAt(20, 20), Color4::Transparent);
    // Erasing at 128 keeps 255 - 128 = 127 of both colour and alpha, as the picture is stored with
    // its colour multiplied by alpha.
    EXPECT_TRUE(isNear(paintAt(40, 20), {127, 0, 0, 127}));
    EXPECT_EQ(paintAt(30, 20), Red);
}

TEST_F(CanvasTest, MapsTouchesThroughItsTransformOffsetAndFlip)
{
    canvas->setAnchor({});
    canvas->setScale(2);
    const struct {
        bool inCanvas, flip;
        // The touch (40, 20) is (20, 10) at scale 2. An offset in canvas units gives (40, 20). One
        // in screen units is halved first and gives (30, 15). The flip comes after the offset: 100
        // - 20 = 80.
        Vec2 expected;
    } cases[] = {{true, false, {40, 20}}, {false, false, {30, 15}}, {true, true, {40, 80}}};
    for (const auto& [inCanvas, flip, expected] : cases) {
        canvas->clear(0, 0, 0, 0);
        canvas->setTouchDrawOffset({20, 10}, inCanvas);
        canvas->setTouchDrawFlipY(flip);
        stroke({{40, 20}});
        EXPECT_EQ(paintedBounds(), Rect::around(expected, {4, 4}));
    }
}

TEST_F(CanvasTest, AStrokeEndsEvenWhenTheCanvasShrinksToNothing)
{
    lead({{20, 20}});
    // At scale 0 the next touch has no place in the canvas, so the move must add nothing and the
    // first stamp stays as it was.
    canvas->setScale(0);
    canvas->doTouchMoved(at({30, 20}));
    EXPECT_EQ(paintedBounds(), Rect(18, 18, 4, 4));
}

TEST_F(CanvasTest, TemporaryStrokesVanishAndPointOnlyStrokesIgnoreMoves)
{
    canvas->setTouchDrawEnabled(false, true);
    lead({{20, 20}, {60, 20}});
    // A temporary stroke is visible while the finger is down and is dropped when it lifts.
    EXPECT_EQ(pixelAt({40, 20}), Color4::White);
    canvas->doTouchEnded({});
    EXPECT_EQ(pixelAt({40, 20}), Color4::Black);

    canvas->setTouchDrawEnabled(false, false, false, true);
    stroke({{20, 20}, {60, 20}});
    // Only the first touch stamps in this mode; a line would have reached x = 62.
    EXPECT_EQ(paintedBounds(), Rect(18, 18, 4, 4));
}

TEST_F(CanvasTest, ASmoothStrokeIsRedrawnAsACurveThroughItsKeyPoints)
{
    canvas->setTouchDrawEnabled(false, false, true);
    lead({{20, 30}, {24, 30}, {25, 30}, {60, 30}, {100, 30}, {100, 60}, {100, 90}});
    // Of the seven points one is left out, because the points near x = 24 lie too close together.
    EXPECT_EQ(canvas->getTouchDrawPoints().size(), 6u);
    EXPECT_TRUE(paintedBounds().isEmpty());

    canvas->doTouchEnded({});
    // Points on a straight run add nothing to the curve, so only the start, the corner and the end
    // remain.
    EXPECT_EQ(canvas->getTouchDrawSmoothPoints(), (std::vector<Vec2>{{20, 30}, {100, 30}, {100, 90}}));
    EXPECT_EQ(paintAt(100, 30), Color4::White);
    EXPECT_EQ(paintAt(66, 26), Color4::White) << "the curve swings out before the corner";
    EXPECT_EQ(paintAt(66, 30), Color4::Transparent) << "the straight stroke is gone";
}

TEST_F(CanvasTest, ATapWithATurningPenStampsOnceWhateverTheMode)
{
    pen->setPenAutoRotate(true);
    pen->setPenOpacity(128);
    for (const bool smooth : {false, true}) {
        canvas->clear(0, 0, 0, 0);
        canvas->setTouchDrawEnabled(false, false, smooth);
        stroke({{20, 20}});
        // A turning pen has no direction until a second point comes. The tap must still be
        // stamped, and just once: a second stamp would raise the alpha to about 192.
        EXPECT_EQ(paintAt(20, 20).a, 128) << smooth;
    }
}

TEST_F(CanvasTest, ADoublePenLaysItsWholeInnerStrokeOverTheOuterOne)
{
    const auto both = KSPenDouble::create(makePen(12, 12)->getPenImageFileName(), Opaque, pen->getPenImageFileName());
    both->setPenColor(Blue.rgb());
    both->getInnerPen().setPenColor(Red.rgb());
    canvas->setPen(both);

    lead({{20, 50}, {80, 50}});
    const int nodes = Node::getLivingCount();
    for (const Vec2 point : {Vec2(50, 80), Vec2(50, 20)})
        canvas->doTouchMoved(at(point));
    // Moves must reuse the nodes that draw the stroke; otherwise a long stroke would pile them up.
    EXPECT_EQ(Node::getLivingCount(), nodes);
    EXPECT_EQ(pixelAt({50, 30}), Red);
    EXPECT_TRUE(paintedBounds().isEmpty());

    canvas->doTouchEnded({});
    // The last line, along x = 50, is 12 wide on the outside and covers (45, 50) again. Red there
    // means that all outer strokes are laid down first, then all inner ones.
    EXPECT_EQ(paintAt(45, 50), Red) << "the outer pen has crossed the earlier inner stroke here";
    // Four points off the line is outside the inner pen's half width of 2, but inside the outer
    // one's 6.
    EXPECT_EQ(paintAt(30, 54), Blue);
    EXPECT_FALSE(both->clone()->isDoublePen());
}

TEST_F(CanvasTest, TakesItsOwnTouchesOneAtATimeWithinItsRectangle)
{
    std::string heard;
    // The mark "?" would show that the canvas had painted before the began hook, which must run
    // first.
    canvas->setOnTouchDrawBegan([&](KSCanvas*, const Touch&) { heard += paintedBounds().isEmpty() ? "began " : "? "; });
    canvas->setOnTouchDrawBeganAfter([&](KSCanvas*, const Touch&) { heard += "stamped "; });
    canvas->setOnTouchDrawing([&](KSCanvas*, const Touch&) { heard += "moved "; });
    canvas->setOnTouchDrawEnd([&](KSCanvas*, const Touch&) { heard += "ended"; });
    tap({20, 20});
    canvas->setTouchDrawEnabled(true);
    canvas->setCustomizeTouchRect({0, 0, 100, 100});
    // Both taps so far go unheard: the first came before touch drawing was switched on, the second
    // starts outside the rectangle.
    tap({150, 20});

    touchDown({20, 20});
    touchDown({20, 80}, 1);
    // The rectangle limits only where a stroke may start. A stroke under way goes on beyond it,
    // while the second finger is ignored throughout.
    touchMove({150, 20});
    touchUp(1);
    touchUp();
    EXPECT_EQ(heard, "began stamped moved ended");
    EXPECT_EQ(paintedBounds(), Rect(18, 18, 134, 4));

    canvas->setTouchDrawOutside(true);
    tap({150, 80});
    EXPECT_EQ(paintAt(150, 80), Color4::White);
}

TEST_F(CanvasTest, PaintsAgainAfterAStrokeWasInterrupted)
{
    // Each entry breaks an open stroke in another way: by switching drawing off, taking the pen
    // away, or leaving the scene for a moment.
    const std::function<void()> interruptions[] = {
        [&] { canvas->setTouchDrawEnabled(false); },
        [&] { canvas->setPen(nullptr); },
        [&] {
            canvas->removeFromParent();
            addToScene(canvas);
        },
    };
    canvas->setTouchDrawEnabled(true);
    for (const auto& interrupt : interruptions) {
        touchDown({20, 20});
        interrupt();
        touchUp();
        EXPECT_FALSE(canvas->isTouchDrawing());

        // Both settings are restored whichever interruption ran. The clear then removes the first
        // stamp, so a stray line from (20, 20) to the next tap would show in the bounds.
        canvas->setTouchDrawEnabled(true);
        canvas->setPen(pen);
        canvas->clear(0, 0, 0, 0);
        tap({80, 80});
        EXPECT_EQ(paintedBounds(), Rect(78, 78, 4, 4));
    }
}

TEST_F(CanvasTest, AnEndWithoutABeginningPaintsNothingAndSpoilsNoLaterLine)
{
    // The point of this stray end must not be remembered, or the line drawn next would begin at
    // (20, 20).
    canvas->doTouchEnded(at({20, 20}));
    canvas->beginDraw();
    canvas->drawLine({50, 50}, {60, 50});
    canvas->endDraw();
    EXPECT_EQ(paintedBounds(), Rect(48, 48, 14, 4));
}

TEST_F(CanvasTest, UndoKeepsTheNewestSnapshots)
{
    using enum CanvasUndoType;
    std::vector<CanvasUndoType> changes;
    canvas->setOnUndoChanged([&](KSCanvas*, CanvasUndoType type) { changes.push_back(type); });
    // Snapshots are taken before each stroke. The third push drops the oldest, the empty picture,
    // so two undos lead back to the first stroke and no further.
    canvas->setEnableUndo(true, 2);
    for (const int x : {10, 20, 30})
        stroke({{x, 10}});

    for (const int width : {14, 4}) {
        EXPECT_TRUE(canvas->undo());
        EXPECT_EQ(paintedBounds(), Rect(8, 8, width, 4));
    }
    EXPECT_FALSE(canvas->undo());
    canvas->clearUndo(true);
    // The undo that failed reports nothing, while clearing is reported even with no snapshots
    // left.
    EXPECT_EQ(changes, (std::vector{Pushed, Pushed, PushedDroppingOldest, Undone, Undone, Cleared}));

    stroke({{90, 90}});
    EXPECT_EQ(pixelAt({90, 90}), Color4::White) << "the restored picture can be painted on, and still shows";
}

TEST_F(CanvasTest, ANewSizeKeepsThePictureCentredUprightAndSharp)
{
    stroke({{20, 20}});
    canvas->setEnableUndo(true, 1);
    stroke({{40, 40}});
    canvas->setCanvasSize(301, 201);
    // The canvas grows by 101 each way, and half of that is 50.5. Shifting by a whole 50 keeps the
    // pixels sharp: 18 + 50 = 68.
    EXPECT_EQ(paintedBounds(), Rect(68, 68, 24, 24));

    canvas->undo();
    // The snapshot was taken at the old size, so undo has to fit it into the new size with the
    // same shift instead of bringing the old size back.
    EXPECT_EQ(picture().getSize(), Size(301, 201));
    EXPECT_EQ(paintedBounds(), Rect(68, 68, 4, 4));
    EXPECT_FALSE(KSCanvas::create(0, 10));
}

TEST_F(CanvasTest, ACloneHasThePictureAndAPenOfItsOwn)
{
    pen->setPenColor(Red.rgb());
    pen->setPenSize(2);
    canvas->setEnableUndo(true, 3);
    stroke({{20, 20}});

    const auto copy = refCast<KSCanvas>(canvas->clone(true, true));
    // Undo stays switched on in the copy, but the snapshots remain with the original.
    EXPECT_TRUE(copy->isEnableUndo() && !copy->isUndoAble());
    copy->doTouchBegan(at({60, 20}));
    const Image copied = copy->getCanvasImageNew();
    // Pen size 2 makes stamps of 8 by 8, from 16 to 24 and 56 to 64. Rows count from the top here:
    // 100 - 24 = 76.
    EXPECT_EQ(copied.getUsedBounds(), Rect(16, 76, 48, 8));
    EXPECT_EQ(copied.at(60, 80), Red);
    // The copy's stroke must not appear in the original's picture.
    EXPECT_EQ(paintedBounds(), Rect(16, 16, 8, 8));
}

}  // namespace
}  // namespace tavro
