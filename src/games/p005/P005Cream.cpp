// The third step: a colour is chosen on a sliding panel, and the piping bag uncovers the cream of that colour.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "helpers/QMGet.h"
#include "toolkit/paint/KSCanvas.h"
#include "toolkit/scroll/KSScrollLayer.h"

#include <cmath>

namespace tavro::p005 {
namespace {

// Both timers run on the scene itself, so each needs a tag of its own to be stopped without the
// other.
constexpr int GhostDelayTag = 8169;
constexpr int CoverageCheckTag = 34851;
constexpr const char* GhostName = "tmpSprite";
constexpr std::uint8_t GhostOpacity = 180;
constexpr int StrokesZOrder = 2;
constexpr int OverlayZOrder = 10;

constexpr float CardSpacing = 320;
constexpr float RopeStartY = 1200;
constexpr float RopeY = 530;
constexpr float PanelBelowRope = 290;
constexpr float SlideSeconds = 0.5f;
constexpr float ExitDistance = 600;
constexpr float OpeningRollSeconds = 3;
// A whole number, so that a roll that starts on a card also ends on one.
constexpr float OpeningRollCards = 12;
constexpr float FlingSecondsPerCard = 0.3f;
constexpr float SettleSecondsPerCard = 0.4f;

constexpr float HeldBagAngle = 190;
constexpr float PenSize = 1.5f;
constexpr double EnoughCoverage = 0.9;

}  // namespace

void P005::step3_init()
{
    m_creamLayer->setVisible(true);
    setWaterPercent(FullLevel);

    m_creamBag->setVisible(true);
    // The bag and the panel stay out of reach while they come in. step3_rollColors() enables the
    // panel, and step3_setChooseTag() enables the bag once a colour is chosen.
    m_creamBag->setEnabled(false, false);
    m_creamBag->noClickMoveEffect();
    m_creamBag->setOnTouchAble([this](Node*, KSTouchEvent* event) { return step3_cream_onTouchAble(*event); });
    m_creamBag->setOnWillMoveTo([this](Node*, KSTouchEvent* event) { return step3_cream_onWillMoveTo(*event); });
    m_creamBag->setOnTouchEnded([this](Node*, KSTouchEvent* event) { step3_cream_onTouchEnded(*event); });

    m_creamPanel->setEnabled(false, false);
    m_creamPanel->noClickMoveEffect();
    m_creamPanel->setOnTouchAble([this](Node*, KSTouchEvent*) { return step3_oard_panle_onTouchAble(); });
    m_creamPanel->setOnWillMoveTo([this](Node*, KSTouchEvent* event) { return step3_oard_panle_onWillMoveTo(*event); });
    m_creamPanel->setOnTouchEnded([this](Node*, KSTouchEvent* event) { step3_oard_panle_onTouchEnded(*event); });
    // Taken in the panel's own space, where the cards are placed, so that the chosen card lines up
    // with the glass.
    m_panelCentreX = m_glass->getPositionInNode(m_creamPanel).x;
    step3_setMidOardTag(0);

    // Colours count from 1, so 0 matches no card and the first choice is treated as a change,
    // which loads its picture and its target.
    m_creamColor = 0;
    step3_createCanvas();
}

// Strokes are collected on a canvas that stays hidden. What the child sees is m_creamRender, where
// the picture of the cream is cut down to those strokes.
void P005::step3_createCanvas()
{
    const Size size = m_creamTop->getContentSize();
    const auto pen = KSPen::create("pen/solid_32.png");
    pen->setPenSize(PenSize);
    m_creamCanvas = KSCanvas::create(size.width, size.height);
    m_creamCanvas->setPen(pen);
    m_creamCanvas->setVisible(false);
    // The finger holds the bag at "xifu" while the cream comes out at "pz", so strokes are shifted
    // by the distance between them, measured at the angle at which the bag is held.
    m_creamCanvas->setTouchDrawOffset(step3_heldBagPoint("pz") - step3_heldBagPoint("xifu"), false);
    m_creamCanvas->getCanvasSprite().setAnchor({});
    m_creamCanvas->getCanvasSprite().setBlend(Mask);
    m_creamPos->addChild(m_creamCanvas);

    m_creamRender = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    m_creamRender->getSprite().setAnchor({});
    m_creamPos->addChild(m_creamRender, StrokesZOrder);
}

void P005::step3_begin()
{
    playSound("P001:001");
    // The rope and the panel keep their distance of 290 on the way: the rope goes from 1200 to 530
    // and the panel from 910 to 240.
    const auto lower = [](Node& node, float belowRope) {
        node.setPositionY(RopeStartY - belowRope);
        node.runAction(easeSineOut(moveTo(SlideSeconds, {node.getPositionX(), RopeY - belowRope})));
    };
    lower(*m_creamLayer->getChildByName("rope"), 0);
    lower(*m_creamPanel, PanelBelowRope);
    runActionDelay(2 * SlideSeconds, [this] { step3_rollColors(); });
}

void P005::step3_rollColors()
{
    setTip([this] { beginShakeTip(m_creamBag); });
    setTipStop([this] { stopShakeTip(m_creamBag); });
    playSound("P005:013");
    m_creamPanel->setEnabled(true, false);
    // The panel can already be touched during this roll. A touch stops the whole sequence, choice
    // included, and step3_oard_panle_onTouchEnded() then makes the choice instead.
    m_creamPanel->runAction(sequence(step3_midOardFromTo(OpeningRollSeconds, m_panelPos, m_panelPos + OpeningRollCards),
                                     call([this] { step3_setChooseTag(step3_centredColor()); })));
    play("cream", [this] {
        // A bag that was caught and dropped on its way in is heading for where it came from.
        m_creamBag->stopAllActions();
        // Letting go of the bag sends it back to this place, so it is saved after the entrance has
        // ended.
        m_creamBag->saveCurrentPosition();
        playSound("P005:tech_snow");
    });
}

// Lays out the cards around the glass for a position that may lie between two of them or outside
// the ring. At 2.25 the third card stands 80 left of the centre and the fourth 240 right of it.
void P005::step3_setMidOardTag(float position)
{
    const Children& cards = m_creamPanel->getChildren();
    const int count = m_creamPanel->getChildCount();
    m_panelPos = wrap(position, count);
    for (const auto& card : cards)
        card->setVisible(false);
    for (const float shift : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f, 3.0f, -3.0f}) {
        const float place = std::floor(m_panelPos) - shift;
        // The place may be negative or beyond the last card, so it is wrapped for the index but
        // used as it is for the distance above the glass. From seven cards on, the seven shifts
        // name different cards.
        Node& card = *cards[static_cast<std::size_t>(wrap(place, count))];
        card.setPositionX(m_panelCentreX + (place - m_panelPos) * CardSpacing);
        card.setVisible(true);
    }
}

ActionPtr P005::step3_midOardFromTo(float duration, float from, float to)
{
    // The ends are not wrapped here, so a roll may pass the end of the ring or go round it several
    // times; step3_setMidOardTag() wraps each value.
    return easeSineOut(ActionFloat::create(duration, from, to, [this](float at) { step3_setMidOardTag(at); }));
}

bool P005::step3_oard_panle_onTouchAble()
{
    // This also drops the choice that waits at the end of a roll, so no colour is taken while the
    // finger holds the panel.
    m_creamPanel->stopAllActions();
    return true;
}

bool P005::step3_oard_panle_onWillMoveTo(const KSTouchEvent& event)
{
    if (event.stepX != 0) {
        step3_creamTipStop();
        step3_creamTipDelayStop();
    }
    // Dragging to the right goes back along the ring: 160 to the right is half a card less.
    step3_setMidOardTag(m_panelPos - event.stepX / CardSpacing);
    return false;
}

void P005::step3_oard_panle_onTouchEnded(const KSTouchEvent& event)
{
    const auto fling = flingDistance(event.worldOffsetX, event.elapsedMs, CardSpacing);
    // At 2.4, a swipe of 160 to the left in 100 ms gives a fling of -1, so the target is 3.4,
    // rounded to 3. Without a fling it would settle on 2.
    const float target = std::round(m_panelPos - fling.value_or(0));
    if (!fling && target == m_panelPos) {
        // The panel rests on a card. A disabled bag means that the touch stopped a roll before its
        // choice was made, so the choice is made up for here, even for the same colour.
        if (step3_centredColor() != m_creamColor || !m_creamBag->isEnabled())
            step3_setChooseTag(step3_centredColor());
        if (isNextEnabled())
            setNextTouchable(true);
        return;
    }

    const float seconds =
        fling ? std::abs(*fling) * FlingSecondsPerCard : std::abs(target - m_panelPos) * SettleSecondsPerCard;
    // Nothing can be piped while the colour may still change; the choice at the end of the roll
    // enables the bag again.
    m_creamBag->setEnabled(false, false);
    m_creamPanel->runAction(sequence(step3_midOardFromTo(seconds, m_panelPos, target), call([this] {
                                         playSound("P005:004");
                                         beginTip();
                                         step3_setChooseTag(step3_centredColor());
                                     })));
}

bool P005::hasCreamCards() const
{
    // Every cream needs a numbered slot for each decoration on the shelf, so adding a decoration
    // means adding a slot to all the creams.
    const std::size_t decorations = m_decorations.list->getItems().size();
    // The cards roll by their order, one for each colour of cream.
    bool whole = QMGet::needChildren<Node>(m_creamPanel, "card");
    for (int color = 1; color <= m_creamPanel->getChildCount(); ++color) {
        const Node* cream = QMGet::need<KSSprite>(formatText("Ice%02d", color), m_creamPictures);
        // The bites are erased from the cream one by one, in their order under "c".
        whole &= cream && QMGet::need("tx", cream) && QMGet::needChildren<Sprite>(QMGet::need("c", cream), "sprite") &&
                 QMGet::need("cj", cream) && hasSlots(QMGet::need("zs", cream), "zs", decorations);
    }
    return whole;
}

void P005::step3_setChooseTag(int color)
{
    m_creamBag->setEnabled(true, false);
    // Coming back to the same colour keeps what has been piped so far.
    if (color == m_creamColor) {
        step3_creamTip();
        return;
    }

    // Must come before the new picture is loaded and the strokes are cleared, since it copies what
    // is on the glass now.
    step3_fadeOldCream();
    m_creamColor = color;
    m_creamPicture = QMGet::ks_sprite(formatText("Ice%02d", color), m_creamPictures);
    const std::string& file = m_creamPicture->getSpriteFileName();
    m_creamTop->loadSpriteTexture(file);
    // A fade-in that step3_checkCoverage() started would otherwise end by hiding m_creamRender,
    // which the new colour is about to use.
    m_creamTop->stopAllActions();
    m_creamTop->setVisible(false);
    m_creamTarget = getImageNonTransparentPixelNum(Image::load(file).value_or(Image()));

    m_creamCanvas->clear(0, 0, 0, 0);
    m_creamRender->clear();
    m_creamRender->setVisible(true);
    disableNextBtn(true, true);
    step3_creamTip();
}

void P005::step3_fadeOldCream()
{
    // A visible render means that the cream is not finished, so its pixels are copied into a
    // texture of their own before they are cleared. Otherwise the finished cream is shown, and a
    // copy of its picture will do.
    const auto old = m_creamRender->isVisible() ? Sprite::createWithTexture(Texture::create(m_creamRender->toImage()))
                                                : step3_copyCream();
    old->setAnchor({});
    old->runAction(sequence(fadeOut(0.2f), removeSelf()));
    m_creamPos->addChild(old, OverlayZOrder);
}

RefPtr<Sprite> P005::step3_copyCream() const
{
    auto copy = Sprite::createWithFrame(m_creamTop->getSpriteFrame());
    copy->setAnchor({});
    return copy;
}

/// A ghost of the cream shows where to pipe.
void P005::step3_creamTip()
{
    // One ghost at a time, and none once the cream is finished.
    if (m_creamPos->getChildByName(GhostName) || m_creamTop->isVisible())
        return;

    const auto ghost = step3_copyCream();
    ghost->setName(GhostName);
    ghost->setOpacity(0);
    ghost->runAction(forever(sequence(fadeTo(1.5f, GhostOpacity), fadeOut(1.5f))));
    m_creamPos->addChild(ghost, OverlayZOrder);
}

void P005::step3_creamTipStop()
{
    Node* ghost = m_creamPos->getChildByName(GhostName);
    if (!ghost)
        return;

    // Under another name, so that a new ghost can appear while this one fades.
    ghost->setName("balabala");
    ghost->stopAllActions();
    ghost->runAction(sequence(fadeOut(0.5f), removeSelf()));
}

void P005::step3_creamTipDelay(float seconds)
{
    runAction(after(seconds, [this] { step3_creamTip(); }), GhostDelayTag);
}

void P005::step3_creamTipDelayStop()
{
    stopActionByTag(GhostDelayTag);
}

/// Where a point of the bag lies in the world once the bag is held upright.
Vec2 P005::step3_heldBagPoint(std::string_view name)
{
    // The bag is turned and turned back within this call, so its real angle is unchanged for the
    // caller.
    const float rotation = m_creamBag->getRotation();
    m_creamBag->setRotation(HeldBagAngle);
    const Vec2 point = QMGet::child_WPos(name, m_creamBag);
    m_creamBag->setRotation(rotation);
    return point;
}

bool P005::step3_cream_onTouchAble(const KSTouchEvent& event)
{
    stopTip();
    stopDelayTip();
    step3_creamTipStop();
    step3_creamTipDelayStop();
    m_creamCanvas->doTouchBegan(event.touch);

    // Ends a return to the saved place that may still be running and would pull against the
    // finger.
    m_creamBag->stopAllActions();
    // Aims with the upright angle, which the bag reaches in the same 0.1 seconds as the move, so
    // that "xifu" ends under the finger.
    snapToFinger(*m_creamBag, step3_heldBagPoint("xifu"), event);
    // On the scene and after the end of the rocking hint, which would otherwise turn the bag back.
    runAction(targeted(m_creamBag, rotateTo(0.1f, HeldBagAngle)));
    playSound("Common:006");
    return true;
}

bool P005::step3_cream_onWillMoveTo(const KSTouchEvent& event)
{
    // The cream is finished, so the bag may be moved about but draws nothing.
    if (m_creamTop->isVisible())
        return true;

    m_creamCanvas->doTouchMoved(event.touch);
    const Vec2 tip = m_creamCanvas->toNodeSpace(event.touch.location + m_creamCanvas->getTouchDrawOffset());
    // Away from the cream the jet stops; coming back over it starts a new one.
    if (!m_creamCanvas->getSelfRectInNode().contains(tip)) {
        step3_stopSqueezing();
        return true;
    }

    if (!m_creamJet)
        step3_startSqueezing();
    playSound("P005:015", false, true);

    m_creamRender->beginWithClear();
    // The whole cream goes in first, then the strokes with the Mask blend, which leave it standing
    // just where they have passed.
    step3_copyCream()->visitAlone();
    m_creamCanvas->getCanvasSprite().visitAlone();
    m_creamRender->end();

    // Reading pixels back is slow, so it waits for a pause.
    stopActionByTag(CoverageCheckTag);
    runAction(after(0.1f, [this] { step3_checkCoverage(); }), CoverageCheckTag);
    return true;
}

void P005::step3_cream_onTouchEnded(const KSTouchEvent& event)
{
    delayTip(IdleTipSeconds);
    step3_creamTipDelay(IdleTipSeconds);
    m_creamCanvas->doTouchEnded(event.touch);
    // The coverage check runs on the scene, not on the bag, so letting go doesn't cancel it.
    m_creamBag->stopAllActions();
    m_creamBag->restoreSavedPosition(0.2f);
    m_creamBag->restoreSavedRotation(0.2f);
    step3_stopSqueezing();
}

void P005::step3_startSqueezing()
{
    const Vec2 tip = m_creamBag->getChildByName("pz")->getPosition();
    m_creamJet = playParticleAt("particles/cream_x.plist", m_creamBag, -1, tip);
    if (m_creamJet)
        m_creamJet->setPositionType(ParticleSystem::PositionType::Grouped);
    // Counts changes of colour that were really piped, not cards that were merely centred: 2, 2
    // and then 5 make two changes, the first of them from 0. step3_end() gives a point for more
    // than one.
    if (std::exchange(m_lastCreamColor, m_creamColor) != m_creamColor)
        ++m_creamChanges;
}

void P005::step3_stopSqueezing()
{
    if (m_creamJet)
        m_creamJet->stop();
    // Cleared so that step3_cream_onWillMoveTo() knows to start another jet.
    m_creamJet = nullptr;
}

void P005::step3_checkCoverage()
{
    // A cream of 10000 pixels needs more than 9000 of them uncovered.
    if (getImageNonTransparentPixelNum(m_creamRender->toImage()) <= m_creamTarget * EnoughCoverage)
        return;

    enableNextBtn(true);
    celebrate("Effect:007", m_creamTop);
    m_creamTop->setVisible(true);
    m_creamTop->setOpacity(0);
    // The strokes are hidden after the whole cream has faded in over them, so there is no gap
    // between the two.
    m_creamTop->runAction(sequence(fadeIn(0.2f), targeted(m_creamRender, hide())));
}

void P005::step3_next()
{
    m_creamBag->setEnabled(false, false);
    // A roll that is still running would end by choosing its card, which could clear the finished
    // cream.
    m_creamPanel->stopAllActions();
    m_creamLayer->setEnabled(false, true);

    const auto leave = [](Node& node, Vec2 way) { node.runAction(easeBackIn(moveBy(SlideSeconds, way))); };
    leave(*m_creamBag, {ExitDistance, 0});
    leave(*m_creamPanel, {0, ExitDistance});
    leave(*m_creamLayer->getChildByName("rope"), {0, ExitDistance});
    runActionDelay(SlideSeconds, [this] {
        playSound("P005:012", 0.6f);
        // Without the animation, play() has already gone on to the syrup step and returns null, so
        // there is no speed to set.
        if (KSActionTimeline* travel = play("bg03", [this] { gotoStep(SyrupStep); }))
            travel->setTimeSpeed(0.7f);
    });
}

void P005::step3_end()
{
    m_creamLayer->setVisible(false);
    m_creamBag->setVisible(false);
    // The canvas and the render serve this step alone; from here on m_creamTop stands for the
    // cream.
    std::exchange(m_creamCanvas, nullptr)->removeFromParent();
    std::exchange(m_creamRender, nullptr)->removeFromParent();
    m_creamTop->setVisible(true);
    if (m_creamChanges > 1)
        ++m_score;
}

}  // namespace tavro::p005
