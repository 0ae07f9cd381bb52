/*
 * Sets up the iced-drink scene and drives its seven steps. init() loads the layout, finds and
 * checks the nodes, builds the display of the drink and prepares the glass step, which startGame()
 * then begins. Step events and the next button go through runStepPart(), which picks a member
 * function from one table. The steps share the glass, its render texture and plain pointers into
 * the layout, so findNodes() must have succeeded before buildDrinkDisplay() or a step's part runs.
 */
#include "games/p005/P005.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "helpers/QMGet.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/paint/KSCanvas.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p005 {
namespace {

constexpr const char* LayoutFile = "game/json/P005_icedrink.json";
/// How far the cream reaches down into a full glass.
constexpr float CreamDepth = 60;
constexpr float RoomAfterLastItem = 100;
constexpr float SnapSeconds = 0.1f;

const PLoader loader(GameNumber::IcedDrink, P005::createSceneNode, P005::asyncLoadSceneResource);

}  // namespace

void P005::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P005::init()
{
    // The order matters: findNodes() reads the layout that initSceneJson() has loaded, and
    // everything after this line uses the pointers without testing them again.
    if (!NVPBaseExtension::init() || !initSceneJson(LayoutFile) || !findNodes())
        return false;

    // Everything but the background and the shadows starts hidden; a step shows its own layer when
    // it is prepared, as step3_init() does.
    for (const auto& child : m_mainNode->getChildren())
        child->setVisible(child->getName() == "bg01" || child->getName().starts_with("shadow"));
    m_serveNode->setVisible(false);
    m_glass->setTag(1);
    buildDrinkDisplay();
    for (const Shelf* shelf : {&m_decorations, &m_straws})
        shelf->list->setScrollFirstLastSpace(0, RoomAfterLastItem);

    addNextBtn(false);
    createTipFinger();
    stepInit(GlassStep);
    return true;
}

bool P005::findNodes()
{
    const KSLayerJson& layout = *getSceneJson();
    m_mainNode = layout.getSubNode("01");
    m_serveNode = layout.getSubNode("02");
    m_creamPictures = layout.getSubNode("Ice");
    m_creamPicture = layout.getSubSprite("Ice01");
    m_glass = layout.getSubSprite("glass");
    m_plate = layout.getSubNode("plate");
    m_plate02 = layout.getSubNode("plate02");
    m_plate03 = layout.getSubNode("plate03");

    m_cupLayer = layout.getSubLayer("01_layer");
    m_juiceLayer = layout.getSubLayer("02_layer");
    m_fruitHolder = QMGet::ks_layer("02_layer", m_juiceLayer);
    m_crank = layout.getSubSprite("rocker");
    m_crabLayer = layout.getSubLayer("03_layer");
    m_creamLayer = layout.getSubLayer("04_layer");
    m_creamPanel = layout.getSubLayer("oard_panle");
    m_creamBag = layout.getSubSprite("cream");
    m_syrupLayer = layout.getSubLayer("05_layer");
    m_decorations = {.layer = layout.getSubLayer("06_layer"),
                     .list = QMGet::child<KSScrollLayer>("decorate", "decorateLayer", &layout),
                     .respond = &P005::step5_decorate_response};
    m_straws = {.layer = layout.getSubLayer("07_layer"),
                .list = QMGet::child<KSScrollLayer>("decorate", "strawLayer", &layout),
                .respond = &P005::step6_straw_response};
    // Each step plays with these. The plates only show the glass stands, and may be missing. The drink fills the box of
    // the glass's first picture.
    const std::initializer_list<const Node*> needed{
        m_mainNode,         m_serveNode,    m_creamPictures, m_creamPicture, m_glass,
        m_cupLayer,         m_juiceLayer,   m_fruitHolder,   m_crank,        m_crabLayer,
        m_creamLayer,       m_creamPanel,   m_creamBag,      m_syrupLayer,   m_decorations.layer,
        m_decorations.list, m_straws.layer, m_straws.list};
    // The null test must come first, because the checks behind it follow these pointers:
    // hasInnerParts() asks the crank for its parent, and hasCreamCards() asks the decoration list
    // for its items.
    return std::ranges::none_of(needed, [](const Node* node) { return node == nullptr; }) && hasCupHolders() &&
           hasInnerParts() && hasCreamCards() && hasShelfParts() && QMGet::needChildren<Sprite>(m_glass, "sprite");
}

// With the prefix "zs" and a count of 3 it looks for "zs01", "zs02" and "zs03". It goes on after a
// miss, and null slots give false even for a count of 0.
bool P005::hasSlots(const Node* slots, const char* prefix, std::size_t count)
{
    bool whole = slots != nullptr;
    for (std::size_t number = 1; slots && number <= count; ++number)
        whole &= QMGet::need(formatText("%s%02zu", prefix, number), slots) != nullptr;
    return whole;
}

bool P005::hasInnerParts() const
{
    // Each of them is looked for, so that every one that is missing is told of.
    bool whole = QMGet::needAll({"layer", "collision"}, m_serveNode);
    whole &= QMGet::needAll({"cj"}, m_creamPicture);
    whole &= QMGet::needAll({"rope"}, m_creamLayer);
    whole &= QMGet::needAll({"crab"}, m_crabLayer);
    whole &= QMGet::needAll({"g", "w", "q", "Juicer02"}, m_crank->getParent());
    // The bag is held by its "xifu", and the drink is served at the tray's "Node".
    whole &= QMGet::needAll({"pz", "xifu"}, m_creamBag);
    whole &= QMGet::need("Node", QMGet::node("layer", m_serveNode)) != nullptr;
    for (const auto& holder : m_fruitHolder->getChildren())
        whole &= QMGet::needAll({"fruits", "puu"}, holder.get());
    // Each nozzle is a sprite that the child taps, and sprays from its "n".
    const KSLayer* nozzles = getSceneJson()->getSubLayer("z");
    // The nozzle layer may be null up to the return, so the loop falls back to an empty list.
    whole &= QMGet::needChildren<KSSprite>(nozzles, "sprite");
    for (const auto& nozzle : nozzles ? nozzles->getChildren() : Node::Children{})
        whole &= QMGet::need("n", nozzle.get()) != nullptr;
    return whole && getSceneJson()->getSubNode("glass_layer") && nozzles;
}

// The juice is no child of the glass. It is drawn into a texture as large as the glass's first
// picture, and that texture hangs in the glass between its back and its front.
void P005::buildDrinkDisplay()
{
    m_glassRect = m_glass->getChildren().front()->getBoundingBox();
    m_drinkRender = RenderTexture::create(static_cast<int>(m_glassRect.width), static_cast<int>(m_glassRect.height));
    m_drinkRender->setName("juice");
    m_drinkRender->setPosition(m_glassRect.center());
    m_glass->addChild(m_drinkRender, JuiceZOrder);

    m_glassMask = Sprite::create("game/P005_icedrink/glass/glass01_2.png");
    // Anchored at its corner, the mask covers the texture from the origin, where setWaterPercent()
    // draws it.
    m_glassMask->setAnchor({});
    m_glassMask->setBlend(Mask);
    setJuiceColor(1);

    m_creamTop = KSSprite::create(m_creamPicture->getSpriteFileName());
    m_creamTop->setName("creamTop");
    m_creamTop->setAnchor({});
    m_creamPos = Node::create();
    m_creamPos->setName("creamPos");
    // Centres the cream and sinks its lower edge below the surface of a full drink: in a box 200
    // high the surface is at 154, so the cream begins at 94.
    m_creamPos->setPosition({m_glassRect.center().x - m_creamTop->getContentSize().width / 2,
                             m_glassRect.y + m_glassRect.height * FullLevel / 100 - CreamDepth});
    m_creamPos->addChild(m_creamTop);
    m_glass->addChild(m_creamPos, OverJuice);
}

// Swaps the picture of the juice and carries the level over, so a change of colour doesn't empty
// the glass. What the glass shows stays as it was until setWaterPercent() draws again.
void P005::setJuiceColor(int color)
{
    const float level = m_juice ? m_juice->getPercentage() : 0;
    const auto picture = Sprite::create(formatText("game/P005_icedrink/glass_s/glass_s%02d.png", color));
    m_juiceColor = color;
    m_juice = ProgressTimer::create(*picture, ProgressTimer::Kind::Bar);
    // The midpoint at the bottom and a change rate in height alone make the bar rise from the
    // bottom at its full width.
    m_juice->setMidpoint({0.5f, 0});
    m_juice->setBarChangeRate({0, 1});
    m_juice->setPosition(m_glassRect.size().center());
    m_juice->setPercentage(level);
}

void P005::setWaterPercent(float percent)
{
    m_juice->setPercentage(percent);
    // The juice has to be drawn before the mask, whose blend adds nothing of its own and just
    // scales what is already there by its opacity. That trims the straight-sided bar to the shape
    // of the glass.
    m_drinkRender->beginWithClear();
    m_juice->visitAlone();
    m_glassMask->visitAlone();
    m_drinkRender->end();
}

void P005::showStands(bool visible)
{
    for (Node* plate : {m_plate, m_plate02}) {
        if (plate)
            plate->setVisible(visible);
    }
}

void P005::startGame()
{
    NVPBaseExtension::startGame();
    // init() has already prepared this step, so just its beginning is due.
    stepBegin(GlassStep);
}

void P005::stepInit(int step)
{
    runStepPart(step, &StepParts::init);
}

void P005::stepBegin(int step)
{
    NVPBaseExtension::stepBegin(step);
    runStepPart(step, &StepParts::begin);
}

void P005::stepEnd(int step)
{
    NVPBaseExtension::stepEnd(step);
    runStepPart(step, &StepParts::end);
}

void P005::onNextBtnClickedCallback()
{
    // Disabled before the step's part runs, so that a second tap doesn't start the same exit
    // again.
    disableNextBtn(true, true);
    runStepPart(getCurrentStep(), &StepParts::next);
}

// `part` names a column of the table and `step` a row: step 3 with &StepParts::next runs
// step3_next().
void P005::runStepPart(int step, void (P005::*StepParts::*part)())
{
    static constexpr StepParts Steps[] = {
        {&P005::step1_init, &P005::step1_begin, &P005::step1_next, &P005::step1_end},
        {&P005::step2_init, &P005::step2_begin, &P005::step2_next, &P005::step2_end},
        {&P005::step3_init, &P005::step3_begin, &P005::step3_next, &P005::step3_end},
        {&P005::step4_init, &P005::step4_begin, &P005::step4_next, &P005::step4_end},
        {&P005::step5_init, &P005::step5_begin, &P005::step5_next, &P005::step5_end},
        {&P005::step6_init, &P005::step6_begin, &P005::step6_next, &P005::step6_end},
        {&P005::step7_init, &P005::step7_begin},
    };
    // Keeps the index inside the table; other step numbers are ignored.
    if (step < GlassStep || step > ServingStep)
        return;
    // Serving leaves its last two parts null, and those are passed over.
    if (const auto operation = Steps[step - GlassStep].*part)
        (this->*operation)();
}

// When the animation is missing, `onEnd` has already run by the time this returns, so a caller
// must test the result before using it and must not count on work still lying ahead.
KSActionTimeline* P005::play(const std::string& animation, std::function<void()> onEnd)
{
    KSActionTimeline* timeline = getSceneJson()->playAnimationFramesOnly(animation, false);
    if (timeline)
        timeline->setLastFrameCallback(std::move(onEnd));
    else if (onEnd)
        // The layout lacks it. The step goes on, rather than waiting for ever.
        onEnd();
    return timeline;
}

void P005::addTouchLayer()
{
    m_touchLayer = KSLayer::create();
    m_touchLayer->setName("touchLayer");
    m_touchLayer->setContentSize(getWindowSize());
    m_touchLayer->noClickMoveEffect();
    m_touchLayer->setEnabled(false, false);
    addChild(m_touchLayer);
}

void P005::setNextTouchable(bool touchable) const
{
    getNextButton()->setEnabled(touchable, false);
}

void P005::offerNext()
{
    enableNextBtn(true);
    setNextTouchable(true);
}

ParticleSystem* P005::playParticleAt(const std::string& file, Node* parent, int zOrder, Vec2 position)
{
    return KSUtils::playParticle(file, parent, zOrder, true, false, position);
}

void P005::celebrate(const std::string& sound, Node* node)
{
    playSound(sound);
    // The effect may be missing, in which case the sound plays alone. The duration of one second
    // ends the sparkles by themselves.
    if (ParticleSystem* sparkles = KSUtils::playParticle("particles/complete02.plist", node, EffectZOrder))
        sparkles->setDuration(1);
}

void P005::snapToFinger(Node& node, Vec2 held, const KSTouchEvent& event)
{
    // A held point at (100, 200) and a finger at (130, 180) move the node by (30, -20). The offset
    // is measured in the world but applied in the parent's space, so it fits a parent that is
    // neither scaled nor turned.
    node.runAction(moveBy(SnapSeconds, event.touch.location - held));
}

}  // namespace tavro::p005
