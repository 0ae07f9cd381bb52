/*
 * Spreads gloss over the pet's fur by painting masks. Each area keeps a hidden canvas on which the
 * bottle paints; redraw() cuts the gloss with it and lays the result over the base, in a picture
 * that the pet's slot shows. A timer and the release count the pixels of that picture to decide
 * m_done. A finished release completes the gloss and ends the step, and washOff() later clears the
 * pictures.
 */
#include "games/p002/washing/OilStep.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "helpers/QMNode.h"
#include "services/UtilSound.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

constexpr int AreaCount = 4;
constexpr int MaskZOrder = 100;
/// An area is done when more than this part of it shines.
constexpr double OiledRatio = 0.82;
constexpr float CheckSeconds = 0.1f;
constexpr int HappyAnimationCount = 3;
// The result is what is already there times the alpha of what is drawn: where the mask's alpha is
// 0 the gloss vanishes, at 0.5 half of it stays, and at 1 it is untouched.
constexpr Blend KeepWherePainted{BlendFactor::Zero, BlendFactor::SourceAlpha};

/// Replaces the picture by the layers, each from its bottom left corner.
void compose(RenderTexture& picture, std::initializer_list<Node*> layers)
{
    picture.beginWithClear();
    for (Node* layer : layers)
        QMNode::visit_node(layer, true);
    picture.end();
}

int countPixels(RenderTexture& picture)
{
    return P002::getImageNonTransparentPixelNum(picture.toImage());
}

}  // namespace

void OilStep::Area::redraw() const
{
    // The order matters, because the second picture is composed from the first.
    compose(*masked, {gloss.get(), &mask->getCanvasSprite()});
    compose(*shown, {base.get(), &masked->getSprite()});
}

bool OilStep::Area::isOiled() const
{
    // With 1000 pixels of gloss, 821 are enough and 820 are not. An area without any must pass by
    // itself, since 0 > 0 would never hold.
    return fullPixels == 0 || countPixels(*shown) > OiledRatio * fullPixels;
}

void OilStep::setUp()
{
    m_lastPosition = tool().getPosition();
    for (int number = 1; number <= AreaCount; ++number)
        addArea(number);
    offerTool();
}

void OilStep::addArea(int number)
{
    const std::string slot = formatText("treatment%02d", number);
    const std::string folder = "game/skeleton/animal/images/colthes/" + slot;
    const auto gloss = Sprite::create(folder + formatText("/cloth%02d_%s.png", scene().getPet(), slot.c_str()));
    const auto base = Sprite::create(folder + "/cloth000.png");
    const auto pen = KSPen::create("game/P002_model/prop_01/hair_s01.png");
    if (!gloss || !base || !pen)
        return;

    pen->setPenRotate(tool().getRotation());
    pen->setPenSize(tool().getChildByName("p")->getScaleX());
    const Size size = gloss->getContentSize();
    const auto mask = KSCanvas::create(size.width, size.height);
    mask->setPen(pen);
    mask->setTouchDrawOffset(getTipOffset() + Vec2(pen->getPenTextureSize() / 2, 0), false);
    mask->getCanvasSprite().setBlend(KeepWherePainted);
    mask->setVisible(false);
    mask->setAnchorIgnored(false);
    mask->setAnchor(AnchorCenter);
    pet().addChild(mask, MaskZOrder);
    // Bound to the slot, the mask follows the fur, so a touch paints on the part that lies under
    // the bottle.
    pet().bindNodeToSlotAttachment(mask, slot, true, true);

    const auto createPicture = [size] {
        return RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    };
    Area area{gloss, base, mask, createPicture(), createPicture()};
    // The whole gloss is put here just to be counted; the first redraw() replaces it with the
    // masked one.
    compose(*area.masked, {gloss.get()});
    area.fullPixels = countPixels(*area.masked);
    compose(*area.shown, {base.get()});
    // The slot gets the texture once; later redraws change what is in it.
    pet().setSlotTexture(slot, area.shown->getTexture().get(), true);
    m_areas.push_back(std::move(area));
}

void OilStep::onPickUp(const Touch& touch)
{
    // This tool shows that it is held by spraying, not by growing.
    tool().restoreSavedScale();
    tool().loadSpriteTexture("game/P002_model/prop_01/hair_x.png");
    for (const Area& area : m_areas)
        area.mask->doTouchBegan(touch);
    schedule(&OilStep::juYouFinishDet, CheckSeconds);
}

void OilStep::onStroke(const KSTouchEvent& event)
{
    for (const Area& area : m_areas) {
        KSCanvas& mask = *area.mask;
        mask.doTouchMoved(event.touch);
        // Tested after the move has been painted, so the redraw includes it. Areas away from the
        // bottle are spared the two compositions.
        if (mask.getSelfRectInNode().contains(mask.toNodeSpace(event.touch.location + mask.getTouchDrawOffset()))) {
            UtilSound::play("P002:002", true);
            area.redraw();
        }
    }
    if (m_done && !hasSparkled()) {
        showSuccess();
        P002::playSound("Effect:006");
    }
}

/// Reading the pictures back is slow, so it waits for a moment in which the bottle rests.
void OilStep::juYouFinishDet(float /*seconds*/)
{
    // The exchange stores the present place for the next check and yields the former one, so this
    // holds when two checks in a row find the bottle at the same place.
    if (std::exchange(m_lastPosition, tool().getPosition()) == tool().getPosition())
        measure();
}

void OilStep::measure()
{
    m_done = m_done || std::ranges::all_of(m_areas, &Area::isOiled);
}

void OilStep::onRelease(const Touch& touch)
{
    unschedule(&OilStep::juYouFinishDet);
    tool().loadSpriteTexture("game/P002_model/prop_01/hair_s.png");
    for (const Area& area : m_areas)
        area.mask->doTouchEnded(touch);
    // The timer skips a moving bottle, so the last strokes may not have been measured yet.
    measure();
    if (!m_done)
        return;

    // Less than a fifth of an area may still be bare here; the full gloss covers it.
    for (const Area& area : m_areas)
        compose(*area.shown, {area.gloss.get()});
    scene().endCurrentStep();
}

void OilStep::showSuccess()
{
    step1To5FinishPar();
    pet().setColor(Color3::White);
    perform(formatText("aniHappy%02d", 1 + KSUtils::randomInt(HappyAnimationCount)));
}

void OilStep::end()
{
    // Read before showSuccess(), which may change the answer. A success shown only now gets a
    // whole second before the next step.
    const float wait = hasSparkled() ? 0.2f : 1;
    if (!hasSparkled())
        showSuccess();
    putToolAway();
    runAction(after(wait, [this] { scene().startNextStep(); }));
}

void OilStep::washOff()
{
    // The exchange leaves m_areas empty, so a second call does nothing.
    for (const Area& area : std::exchange(m_areas, {}))
        area.shown->clear();
}

}  // namespace tavro::p002
