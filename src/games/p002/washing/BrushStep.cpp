/*
 * Scrubs stains off the pet by erasing the canvases they are drawn on. setUp() draws each stain
 * and counts its pixels while it is whole, as the measure for later counts. While the brush is
 * held, each move goes to all canvases, and a timer recounts what is left; once the counts are low
 * enough, m_done is set and stays set. onRelease() takes a last count and ends the step if the
 * stains are gone.
 */
#include "games/p002/washing/BrushStep.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p002/FingerHint.h"
#include "helpers/QMParticle.h"
#include "services/UtilSound.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

constexpr int StainCount = 3;
constexpr int StainZOrder = 100;
constexpr int BrushLift = 5;
/// A stain is gone when less than this part of it is left.
constexpr double CleanRatio = 0.17;
constexpr float CheckSeconds = 0.8f;
constexpr int MovesPerDust = 10;
constexpr Vec2 BristleOffset{-30, -20};
constexpr Vec2 DustOffset{-40, 5};
constexpr const char* BrushSound = "P002:brush";

int countPixels(const KSCanvas& canvas)
{
    return P002::getImageNonTransparentPixelNum(canvas.getCanvasImageNew());
}

}  // namespace

void BrushStep::setUp()
{
    scene().cloudRepeatMove();
    for (int number = 1; number <= StainCount; ++number)
        addStain(number);
    // Dust is added two orders below the brush, so with a lift of five it still lies three above
    // the order the brush had before.
    tool().setZOrder(tool().getZOrder() + BrushLift);
    offerTool();
}

void BrushStep::addStain(int number)
{
    const auto picture =
        Sprite::create(formatText("game/skeleton/animal/animal%02d/stain%02d.png", scene().getPet(), number));
    const auto pen = KSPen::create("game/P002_model/prop_01/brush01.png");
    // A stain that lacks its picture or pen never enters m_stains, so it cannot keep the step from
    // being finished.
    if (!picture || !pen)
        return;

    const Size size = picture->getContentSize();
    const auto canvas = KSCanvas::create(size.width, size.height);
    pen->setPenEraserMode(true);
    pen->setPenRotate(tool().getRotation());
    canvas->setPen(pen);
    canvas->setName("stain");
    canvas->drawSprite(*picture, size.center());
    canvas->setTouchDrawOffset(getTipOffset(), false);
    pet().addChild(canvas, StainZOrder);
    pet().bindNodeToBone(canvas, formatText("stain%02d", number), -size.center(), true, 0, true);
    m_stains.push_back({canvas, countPixels(*canvas)});
}

void BrushStep::onIntroOver()
{
    pet().playAnimation("aniIdle01", true);
    step1To5Tip();
}

void BrushStep::step1To5Tip()
{
    FingerHint{tool().getPosition(), {-75, 0}, 0.2f, 0.8f, "aniTap"}.play(*scene().getTipFinger());
}

void BrushStep::onPickUp(const Touch& touch)
{
    scene().stopTip();
    for (const Stain& stain : m_stains)
        stain.canvas->doTouchBegan(touch);
    schedule(&BrushStep::brushFinishDet, CheckSeconds);
}

void BrushStep::onStroke(const KSTouchEvent& event)
{
    bool isOnStain = false;
    // There is no early exit on a hit, because the other canvases must get this move too.
    for (const Stain& stain : m_stains) {
        KSCanvas& canvas = *stain.canvas;
        canvas.doTouchMoved(event.touch);
        const Vec2 bristles = event.touch.location + canvas.getTouchDrawOffset() + BristleOffset;
        isOnStain |= canvas.getSelfRectInNode().contains(canvas.toNodeSpace(bristles));
    }
    if (isOnStain)
        scrub();
    if (m_done)
        step1To5FinishPar();
}

void BrushStep::scrub()
{
    UtilSound::play(BrushSound, true);
    // Nine calls only count; the tenth resets the counter and throws dust. The count carries over
    // when the brush is put down.
    if (++m_movesSinceDust < MovesPerDust)
        return;
    m_movesSinceDust = 0;
    QMParticle::add("particles/wz.plist", &stage(), tool().getZOrder() - 2, tool().getPosition() + DustOffset);
}

void BrushStep::brushFinishDet(float /*seconds*/)
{
    // With 1000 pixels at the start, a stain is gone at 169 but not at 170. An empty stain needs
    // its own test, since 0 < 0 would never hold. Once m_done is set, no more pixels are counted.
    m_done = m_done || std::ranges::all_of(m_stains, [](const Stain& stain) {
                 return stain.fullPixels == 0 || countPixels(*stain.canvas) < CleanRatio * stain.fullPixels;
             });
}

void BrushStep::onRelease(const Touch& touch)
{
    unschedule(&BrushStep::brushFinishDet);
    P002::stopSound(BrushSound);
    for (const Stain& stain : m_stains)
        stain.canvas->doTouchEnded(touch);

    // Kept from before the last count, which may set m_done itself. If it does, no stroke has seen
    // the success yet, and step1To5FinishPar() has to be called here.
    const bool wasDone = m_done;
    brushFinishDet(0);
    if (!m_done)
        return;

    for (const Stain& stain : m_stains)
        stain.canvas->getCanvasSprite().runAction(fadeOut(0.4f));
    if (wasDone) {
        scene().endCurrentStep();
    } else {
        step1To5FinishPar();
        runAction(call([this] { scene().endCurrentStep(); }));
    }
}

void BrushStep::end()
{
    m_stains.clear();
    putToolAway([this] { scene().startNextStep(); });
}

}  // namespace tavro::p002
