// Step 1: a base and an ingredient go into the bowl, and are stirred.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/drawables/ParticleSystem.h"
#include "games/p001/P001.h"
#include "helpers/QMGet.h"
#include "toolkit/nodes/KSButton.h"

#include <charconv>
#include <cmath>

namespace tavro::p001 {

namespace {

constexpr float FirstHintSeconds = 5;
constexpr float FlightSeconds = 0.5f;
constexpr float TappedFlightSeconds = 1;
// Shared by step1_fadeSetTexture, by the wait that ends step1_pourBase and by the layer changes in
// step1_countHalfTurn. The pour waits exactly this long, so the bag leaves when the new paste is
// fully visible.
constexpr float CrossFadeSeconds = 0.5f;
constexpr int BagShakes = 5;
// Six half turns are three full circles of the finger before the ingredient changes to its next
// layer.
constexpr int HalfTurnsPerLayer = 6;
/// What the finger circles, in the round arrow's picture.
constexpr Rect ArrowEllipse{19, 20, 371, 273};

// The cast is to a reference, so a node of another type throws std::bad_cast instead of giving
// null. The paste's pieces and the dragged icons must be KSSprites.
KSSprite& asSprite(Node& node)
{
    return dynamic_cast<KSSprite&>(node);
}

}  // namespace

void P001::step1_init()
{
    setShown({"bgLayer01", "bowlLayer", "stickLayer", "stockLayer", "bagLayer"}, true);
    getLayer("stickLayer")->setOpacity(0);
    getPart("bagLayer", "items")->setVisible(false);
    if (auto* sparkle = getPart<ParticleSystem>("bagLayer", "particle"))
        sparkle->stop();

    m_paste = getPart<KSSprite>("bowlLayer", "plaster");
    // The ingredient layers are children of the paste, and step1_fadeSetTexture hangs the old
    // picture under the sprite while setting the sprite's opacity to 0. With cascading opacity
    // both would vanish with the paste.
    m_paste->setCascadingOpacity(false);
    for (const auto& layer : m_paste->getChildren())
        layer->setVisible(false);
    // The first layer's pieces start transparent because step1_fadeSetTexture copies their opacity
    // to the outgoing picture. The first ingredient thus fades in without a flash of the picture
    // from the layout.
    for (const auto& piece : m_paste->getChildren().front()->getChildren()) {
        piece->setOpacity(0);
        piece->setCascadingOpacity(false);
    }

    // Stays closed until step1_begin has finished sliding the stocks in.
    getLayer("stockLayer")->setEnabled(false, true);
    for (const auto& stock : getLayer("stockLayer")->getChildren()) {
        if (auto* icon = QMGet::need<KSSprite>("icon", stock.get()))
            setDragHooks(*icon, &P001::step1_stock_onTouchAble, &P001::step1_stock_onWillMoveTo,
                         &P001::step1_stock_onTouchEnded);
    }

    m_stick = getPart<KSSprite>("bowlLayer", "stick");
    m_stick->setVisible(false);
    // The stick takes touches from the whole visible area, so stirring can start anywhere. The
    // move handler uses the finger's angle around the bowl and not its distance from the stick.
    m_stick->setCustomizeTouchRect(getVisibleRect(), false);
    setDragHooks(*m_stick, &P001::step1_bowlLayer_Layer_stick_onTouchAble,
                 &P001::step1_bowlLayer_Layer_stick_onWillMoveTo, &P001::step1_bowlLayer_Layer_stick_onTouchEnded);
    // Measured once, in the space of the bowl's parent. getBowlInWorld and step1_stickLayerTip
    // treat that space as the scene's own, so the bowl has to stay directly under the scene node
    // and must not move afterwards.
    m_bowlArea = m_stick->getParent()->getBoundingBox();

    setTip([this] { step1_randTipStock(); });
    setTipStop([this] { tipFingerFadeOut(); });
}

void P001::step1_begin()
{
    playSound("P001:001");
    playSound("P001:tech_choosestock");
    playLayout("stockIn", [this] {
        getLayer("stockLayer")->setEnabled(true, true);
        delayTip(FirstHintSeconds);
    });
}

// The stocks slide out while the stick slides in. Only the stick's arrival is waited for, since
// stirring needs it in place.
void P001::step1_next()
{
    getLayer("stockLayer")->setEnabled(false, true);
    playLayout("stockOut");
    playLayout("stickIn", [this] { step1_beginStirring(); });
}

void P001::step1_end()
{
    setShown({"bgLayer01", "bowlLayer", "stickLayer", "stockLayer", "bagLayer"}, false);
    setShown({"loopLayer", "bgLayer02"}, true);
    for (const auto& stock : getLayer("stockLayer")->getChildren()) {
        if (auto* icon = QMGet::need<KSSprite>("icon", stock.get()))
            icon->removeTouchEventListener();
    }
    m_stick->removeTouchEventListener();
}

Rect P001::getBowlInWorld() const
{
    return getSceneJson()->getNodeToWorld().apply(m_bowlArea);
}

void P001::step1_randTipStock()
{
    step1_tipStock(Random::game().below(2) == 0 ? "a_01" : "b_01");
}

void P001::step1_tipStock(std::string_view name)
{
    // Only a hint, which a missing stock goes without.
    if (const Node* stock = getPart("stockLayer", name))
        showFingerTip(stock->getWorldPosition(), getBowlInWorld().center());
}

// Returning false refuses the touch. Otherwise the stock grows under the finger and gets a clone,
// which dropClone takes away again in step1_stock_onTouchEnded or step1_finishStock.
bool P001::step1_stock_onTouchAble(Node* stock, KSTouchEvent* event)
{
    if (m_stepClosed)
        return false;

    playSound("Common:006");
    hideTips();
    stock->stopAllActions();
    stock->runAction(scaleBy(GrabSeconds, GrabScale));
    slideUnderFinger(*stock, stock->getWorldPosition(), event->touch);
    carryClone(*stock);
    return true;
}

// The stock's visibility doubles as the state of the drag. On the first move it is still visible,
// so it is hidden and brought back to scale 1. Later moves find it hidden and test whether it has
// reached the bowl.
bool P001::step1_stock_onWillMoveTo(Node* node, KSTouchEvent* event)
{
    KSSprite& stock = asSprite(*node);
    if (stock.isVisible()) {
        stock.setVisible(false);
        stock.stopAllActions();
        stock.runAction(scaleTo(GrabSeconds, 1));
        slideUnderFinger(stock, stock.getWorldPosition() + event->touch.delta(), event->touch);
    } else if (stock.getContentRectInWorld().intersects(getBowlInWorld())) {
        // The touch is given up before the flight starts, so finger and flight don't both move the
        // stock. Stopping the actions also ends the scaling from the grab, which would work
        // against the scaling in step1_pourBase.
        stock.cancelThisTouch();
        stock.stopAllActions();
        step1_stock_response(stock, FlightSeconds);
    }
    return true;
}

// A tap sends the stock to the bowl by itself, with the longer flight. A drag released short of
// the bowl sends it home.
void P001::step1_stock_onTouchEnded(Node* node, KSTouchEvent* event)
{
    KSSprite& stock = asSprite(*node);
    delayTip(IdleHintSeconds);
    stock.stopAllActions();
    if (event->isClick()) {
        stock.setVisible(false);
        step1_stock_response(stock, TappedFlightSeconds);
        return;
    }

    const auto arrive = [this, &stock] {
        // Takes the layer's present state and not simply true, because another stock may have been
        // chosen during the way back and closed the whole layer.
        stock.setEnabled(getLayer("stockLayer")->isEnabled(), false);
        dropClone(stock);
    };
    // Can't be grabbed again while it flies home.
    stock.setEnabled(false, false);
    stock.runAction(sequence(
        spawn(moveTo(PutBackSeconds, stock.getSavedPosition()), scaleTo(PutBackSeconds, stock.getSavedScale())),
        call(arrive)));
}

void P001::step1_stock_response(KSSprite& stock, float duration)
{
    // Nothing else can be picked, and the step can't be left, until step1_finishStock opens both
    // again.
    getLayer("stockLayer")->setEnabled(false, true);
    getNextButton()->setEnabled(false, true);

    // Named by kind and number, like "a_02". A stock without a number counts as the first.
    const std::string& name = stock.getParent()->getName();
    // "a_02" gives base 2 and "b_01" gives ingredient 1. from_chars leaves the number at 1 when no
    // digits follow the underscore. A later choice of the same kind replaces the earlier one.
    const bool isBase = name.starts_with("a_");
    int number = 1;
    if (const std::size_t mark = name.find('_'); mark != std::string::npos)
        std::from_chars(name.data() + mark + 1, name.data() + name.size(), number);
    (isBase ? m_baseChosen : m_ingredientChosen) = true;
    (isBase ? m_base : m_ingredient) = number;
    // The choice must be stored before this line, since step1_addIngredient copies m_ingredient
    // while building its action. The stock is not free again until step1_finishStock has run at
    // the end of the sequence.
    stock.runAction(sequence(isBase ? step1_pourBase(stock, duration) : step1_addIngredient(stock),
                             call([this, &stock, isBase] { step1_finishStock(stock, isBase); })));
}

// Builds the flight to the bag's place, the swap of stock for bag, the shaking and the cross-fade
// of the paste. A dragged stock takes 0.5 + 5 * 0.2 + 0.5 = 2 seconds, a tapped one 2.5.
ActionPtr P001::step1_pourBase(KSSprite& stock, float duration)
{
    KSLayer* bagLayer = getLayer("bagLayer");
    auto* bag = getPart<KSSprite>("bagLayer", "items");
    // The stream only decorates the pouring.
    auto* stream = getPart<ParticleSystem>("bagLayer", "particle");

    const auto open = [&stock, bag, stream] {
        bag->loadSpriteTexture(stock.getSpriteFileName());
        bag->setVisible(true);
        // The clone is what the child has seen flying, so it disappears in the same moment as the
        // bag with the stock's picture appears.
        if (auto* clone = dynamic_cast<Node*>(stock.getUserObject()))
            clone->setVisible(false);
        if (stream)
            stream->restart();
        playSound("P001:003");
    };
    const auto fill = [this] { step1_fadeSetTexture(*m_paste, picture(formatText("mask/plaster/%02d", m_base))); };
    const auto close = [bag, stream] {
        if (stream)
            stream->stop();
        bag->setVisible(false);
    };
    // Up and back by the same amount, so the bag layer ends where it began, however many shakes
    // there are.
    const Vec2 shake{0, 20};
    // The flight ends with the bag's position, rotation and scale, which keeps the swap from being
    // noticed. The sequence runs on the stock, so the shaking is targeted at the bag layer.
    return sequence(spawn(moveTo(duration, stock.getPositionFromNode(bag)), rotateTo(duration, bagLayer->getRotation()),
                          scaleTo(duration, bag->getScaleX(), bag->getScaleY())),
                    call(open),
                    targeted(bagLayer, repeat(sequence(moveBy(0.1f, shake), moveBy(0.1f, -shake)), BagShakes)),
                    call(fill), delay(CrossFadeSeconds), call(close));
}

ActionPtr P001::step1_addIngredient(KSSprite& stock)
{
    // Files count from 1 and layers from 0: ingredient 2 on layer 0 is
    // "mask/stock/B/items/02/001". The number is copied, as the function is used again when the
    // stock lands.
    const auto pieceFile = [ingredient = m_ingredient](std::size_t layer) {
        return picture(formatText("mask/stock/B/items/%02d/%03zu", ingredient, layer + 1));
    };
    const Children& layers = m_paste->getChildren();
    // Later layers are still hidden and can change at once. Layer 0 is left to scatter, which
    // cross-fades it when the ingredient lands.
    for (std::size_t layer = 1; layer < layers.size(); ++layer) {
        for (const auto& piece : layers[layer]->getChildren())
            asSprite(*piece).loadSpriteTexture(pieceFile(layer));
    }

    const auto scatter = [first = layers.front().get(), pieceFile] {
        first->setVisible(true);
        for (const auto& piece : first->getChildren())
            step1_fadeSetTexture(asSprite(*piece), pieceFile(0));
    };
    // moveTo works in the space of the stock's parent, so the bowl's centre is converted from
    // world coordinates.
    return sequence(moveTo(FlightSeconds, stock.getParent()->toNodeSpace(getBowlInWorld().center())), call(scatter));
}

// With both kinds chosen the next button opens and the hints end. With one, the hint points at the
// first stock of the other kind. Both kinds can still be changed until the step closes.
void P001::step1_finishStock(KSSprite& stock, bool isBase)
{
    if (m_baseChosen && m_ingredientChosen) {
        // On its first appearance the button enables itself.
        getNextButton()->setEnabled(isNextEnabled(), true);
        enableNextBtn(true);
        setTip({});
        setTipStop({});
    } else {
        setTip([this, isBase] { step1_tipStock(isBase ? "b_01" : "a_01"); });
        beginTip();
    }

    dropClone(stock);
    // Checked when the action runs, not now, so a stock still on its way home can't reopen the
    // layer after the step has closed.
    const auto reopen = call([this] { getLayer("stockLayer")->setEnabled(!m_stepClosed, true); });
    // A base flies back and undoes the pour's rotation and scale. An ingredient stays in the bowl,
    // so its stock grows anew from nothing at its old place.
    if (isBase) {
        stock.runAction(sequence(spawn(scaleTo(FlightSeconds, stock.getSavedScale()),
                                       moveTo(FlightSeconds, stock.getSavedPosition()), rotateTo(FlightSeconds, 0)),
                                 reopen));
        return;
    }
    stock.restoreSavedPosition();
    stock.setScale(0);
    stock.runAction(sequence(scaleTo(PutBackSeconds, stock.getSavedScale()), reopen));
}

// Cross-fades by putting a copy of the old frame behind the sprite and fading the sprite in over
// it. The sprite must not cascade its opacity, or the copy would vanish with it.
void P001::step1_fadeSetTexture(KSSprite& sprite, const std::string& file)
{
    const auto before = Sprite::createWithFrame(sprite.getSpriteFrame());
    before->setPosition(sprite.getContentSize().center());
    before->setOpacity(sprite.getOpacity());
    before->runAction(sequence(fadeOut(CrossFadeSeconds), removeSelf()));
    sprite.addChild(before, -1);

    sprite.loadSpriteTexture(file);
    // Ends a fade still running from an earlier change, which would otherwise compete with the new
    // one. The copy's fade is its own action and goes on.
    sprite.stopAllActions();
    sprite.setOpacity(0);
    sprite.runAction(fadeIn(CrossFadeSeconds));
}

void P001::step1_beginStirring()
{
    setTip([this] { step1_stickLayerTip(); });
    setTipStop([this] { step1_stickLayerTipStop(); });
    beginTip();
    playSound("P001:tech_stir");
    m_stick->loadSpriteTexture(picture(formatText("mask/stick/%02d", m_base)));
    m_stick->setVisible(true);
}

bool P001::step1_bowlLayer_Layer_stick_onTouchAble(Node*, KSTouchEvent*)
{
    playSound("Common:006");
    hideTips();
    return true;
}

// Turns stick and paste by the angle the finger has covered around the bowl's anchor since the
// last event. Returns false because the stick has already been placed here, on its circle.
bool P001::step1_bowlLayer_Layer_stick_onWillMoveTo(Node* stick, KSTouchEvent* event)
{
    playOnce("P001:stir");
    const Node& bowl = *stick->getParent();
    const Vec2 pivot = bowl.getAnchorInPoints();
    const Vec2 from = bowl.toNodeSpace(event->touch.previousLocation) - pivot;
    const Vec2 to = bowl.toNodeSpace(event->touch.location) - pivot;
    // The signed angle between the two directions: from (100, 0) to (0, 100) gives +90 degrees.
    // There is no jump where a plain angle would wrap, and a finger exactly on the pivot gives 0.
    const float turn = std::atan2(from.cross(to), from.dot(to));

    stick->setPosition(pivot + (stick->getPosition() - pivot).rotated(turn));
    m_paste->setRotation(m_paste->getRotation() - toDegrees(turn));
    // Turned back by the paste's rotation, so the pieces travel round the bowl but stay upright.
    for (const auto& layer : m_paste->getChildren()) {
        for (const auto& piece : layer->getChildren())
            piece->setRotation(-m_paste->getRotation());
    }

    // The sum is signed, so stirring to and fro cancels out: 100 degrees one way and 100 back
    // leave 0. Either direction counts once it reaches 180.
    m_stirAngle += toDegrees(turn);
    if (std::abs(m_stirAngle) >= 180)
        step1_countHalfTurn();
    return false;
}

void P001::step1_bowlLayer_Layer_stick_onTouchEnded(Node*, KSTouchEvent*)
{
    delayTip(IdleHintSeconds);
}

void P001::step1_countHalfTurn()
{
    m_stirAngle = 0;
    if (++m_halfTurns % HalfTurnsPerLayer != 0)
        return;

    logDebug("ChangeNeedRotateRoundCount %d  rotateNum!!!!!!!!-----------", HalfTurnsPerLayer / 2);
    // After 6 half turns this is 1 and layer 0 gives way to layer 1, after 12 it is 2, and so on.
    // The paste needs at least IngredientLayers children.
    const auto finer = static_cast<std::size_t>(m_halfTurns / HalfTurnsPerLayer);
    const Children& layers = m_paste->getChildren();
    layers[finer - 1]->runAction(fadeOut(CrossFadeSeconds));
    layers[finer]->setVisible(true);
    layers[finer]->setOpacity(0);
    layers[finer]->runAction(fadeIn(CrossFadeSeconds));
    if (finer + 1 < IngredientLayers)
        return;

    // Further half turns would index past the last layer, so the stick is closed before the
    // celebration.
    m_stick->cancelThisTouch();
    m_stick->setEnabled(false, false);
    celebrateAt(getBowlInWorld().center());
    runAction(after(1, [this] { gotoStepFlash(Daub, FlashSeconds, Color3::Black); }));
}

void P001::step1_stickLayerTip()
{
    Sprite* arrow = showArrowTip("game/common/arrow_cir.png", *getSceneJson(), EffectZOrder, m_bowlArea.center());
    arrow->setName("arrow_cir");
    // Maps 0 to 360 degrees onto the ellipse in the coordinates of the arrow's parent. The offset
    // of 60 starts the finger at -60 degrees, a quarter of the width right of the centre and below
    // it.
    const auto circle = [this, ellipse = arrow->getNodeToParent().apply(ArrowEllipse)](float degrees) {
        const float angle = -toRadians(degrees + 60);
        getTipFinger()->setPosition(ellipse.center() +
                                    Vec2(ellipse.width / 2 * std::cos(angle), ellipse.height / 2 * std::sin(angle)));
    };
    // Puts the finger on its starting point before the short delay. A round ends where it began,
    // so the endless repeat shows no jump.
    circle(0);
    getTipFinger()->runAction(sequence(delay(0.2f), forever(ActionFloat::create(3, 0, 360, circle))));
}

}  // namespace tavro::p001
