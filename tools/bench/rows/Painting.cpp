/*
 * Times a stroke on a canvas together with reading the picture back. The touch begins before the
 * measurement, so each measured step is one move of a finger that is already down, followed by a
 * copy of the canvas into the same image.
 */
#include "bench/Bench.h"
#include "bench/TypicalFrame.h"
#include "toolkit/paint/KSCanvas.h"

namespace tavro {
namespace {

constexpr int CanvasWidth = 592;
constexpr int CanvasHeight = 522;
constexpr float BrushSide = 32;
/// 200 points long, which at the pen's usual draw step is as many stamps.
constexpr Vec2 Move{160, 120};

const BenchRow Painting("toolkit: painting", [](Bench& bench) {
    const auto canvas = KSCanvas::create(CanvasWidth, CanvasHeight);
    bench.useEmptyScene().addChild(canvas);
    canvas->setPen(makeRef<KSPen>("", KSPenSprite::createWithTexture(Texture::create(typical::paintSprite()))));
    // Scales the sprite so that one stamp is 32 across.
    canvas->getPen()->setPenSize(BrushSide / typical::SpriteSide);

    Image copy(CanvasWidth, CanvasHeight);
    Touch finger{.location = canvas->getCanvasSize().center()};
    canvas->doTouchBegan(finger);

    Vec2 move = Move;
    const auto step = [&] {
        // Adds the move and turns it round for the next step, so the finger goes by (160, 120) and
        // then back by (-160, -120), and never drifts off the canvas however many steps are
        // measured.
        finger.location += std::exchange(move, -move);
        canvas->doTouchMoved(finger);
        canvas->readCanvasImage(copy);
    };
    bench.measure("toolkit: a stroke step of 200 points, read back", step, {.median = 1});
});

}  // namespace
}  // namespace tavro
