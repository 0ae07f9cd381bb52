/*
 * Builds the makeup salon's scene, runs its eight steps and supplies the touch, hint, effect and
 * tool helpers that they share. init refuses the scene unless the layout has the parts it checks
 * for, then prepares the first step, which startGame begins. From there the step calls and the
 * next button go through one table of member functions, indexed by step. The next button raises
 * m_stepClosed, and preparing a step lowers it again.
 */
#include "games/p001/P001.h"

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/drawables/ParticleSystem.h"
#include "engine/scene/NameLookups.h"
#include "helpers/QMGet.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/layout/LayoutMisses.h"
#include "toolkit/scroll/KSScrollLayer.h"
#include "toolkit/utils/KSUtils.h"

#include <tuple>

namespace tavro::p001 {

namespace {

constexpr const char* LayoutFile = "game/json/P001_makeup.json";
constexpr float TipFadeSeconds = 0.2f;
constexpr float PraiseMixSeconds = 0.2f;
// Its construction during static initialisation is what counts: it hands PLoader the functions
// that create and preload this scene.
const PLoader loader(GameNumber::MakeupSalon, P001::createSceneNode, P001::asyncLoadSceneResource);

std::string pickOne(std::initializer_list<const char*> names)
{
    // The list needs at least one name, as the number drawn is used as an index at once.
    return names.begin()[Random::game().below(static_cast<int>(names.size()))];
}

Node* findDescendant(const Node& parent, std::string_view name)
{
    for (const auto& child : parent.getChildren()) {
        // Goes depth first: a match deep inside the first child wins over a second child that has
        // the name itself. The parent is not tested.
        if (Node* found = child->getName() == name ? child.get() : findDescendant(*child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

RefPtr<Node> P001::createSceneNode(void* data)
{
    return build<P001>(data);
}

void P001::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P001::init()
{
    // The order matters: the checks look into the layout that initSceneJson loads, and createRole
    // comes last because it changes that layout.
    if (!NVPBaseExtension::init() || !initSceneJson(LayoutFile) || !hasMixingTools() || !hasHeldTools() ||
        !hasLists() || !hasStyleParts() || !hasShowParts() || !createRole())
        return false;

    for (const auto& stage : getSceneJson()->getChildren())
        stage->setVisible(false);
    // The area starts one margin left of the design, so its width takes two margins to reach as
    // far out on the right.
    getSceneJson()->setClipArea({{-BackdropMargin, 0}, Size(DesignSize.width + 2 * BackdropMargin, DesignSize.height)},
                                false);
    // The mask is daubed on piece by piece, out of its dish.
    m_face = getPart<KSLayer>("roleLayer", "face");
    const bool hasFace = QMGet::needChildren<KSSprite>(m_face, "sprite");
    m_dish = getPart<KSSprite>("plasterLayer", "plaster");
    if (!hasFace || !m_dish)
        return false;
    m_face->setVisible(false);
    getPart<ParticleSystem>("hoodLayer", "Particle_pos")->stop();
    getPart("hoodLayer", "light")->setTag(1);
    m_hairFile = step3_getHairFileNameByButtonTag(0, 0);

    addNextBtn(false);
    createTipFinger();
    cloudRepeatMove();
    stepInit(Mix);
    return true;
}

bool P001::hasMixingTools() const
{
    // Gathered with &= instead of an early return, so that one run looks up every part and reports
    // each one that findPart misses.
    bool whole = true;
    for (const char* name : {"stickLayer", "stockLayer"})
        whole &= getLayer(name) != nullptr;
    for (const auto& [layer, part] : {std::pair{"bagLayer", "items"}, {"bowlLayer", "stick"}})
        whole &= getPart(layer, part) != nullptr;
    // The paste shows a layer for each stage of stirring, in their order, each made of pieces, if any.
    const auto* paste = getPart<KSSprite>("bowlLayer", "plaster");
    whole &= QMGet::needChildren<Node>(paste, "layer", IngredientLayers);
    for (const auto& layer : paste ? paste->getChildren() : Node::Children{})
        whole &= QMGet::needChildren<KSSprite>(layer.get(), "sprite", 0);
    // The hints point at the first stock of each kind, and go without it: told of here, as a hint may never come.
    for (const char* hinted : {"a_01", "b_01"})
        getPart("stockLayer", hinted);
    return whole;
}

bool P001::hasHeldTools() const
{
    // Each tool is held by its "offset"; the brush and the pen paint at their "shot", and show their colour as "items".
    bool whole = true;
    for (const auto& [name, paints] : {std::pair{"towel", false}, {"brush", true}, {"penLayer", true}}) {
        const KSLayer* tool = getLayer(name);
        // The order of the && keeps a missing tool from being asked for its children, and the
        // towel, which does not paint, from being asked for "shot" or "items".
        whole &=
            tool && QMGet::need("offset", tool) && (!paints || (QMGet::need("shot", tool) && getPart(name, "items")));
    }
    return whole && getPart("towel", "collision");
}

bool P001::hasLists() const
{
    // The eyes' styles are dragged out of their cells by the cell's "offset"; the face's are only tapped.
    bool whole = true;
    for (const auto& [name, item, dragged] :
         {std::tuple{"eyelashLayer", "icon", true}, {"cooleyesLayer", "icon", true}, {"faceLayer", "back", false}}) {
        const auto* list = getPart<KSScrollLayer>(name, "roll");
        whole &= QMGet::needChildren<Node>(list, "cell");
        for (const auto& cell : list ? list->getChildren() : Node::Children{})
            whole &= QMGet::need<KSSprite>(item, cell.get()) && (!dragged || QMGet::need("offset", cell.get()));
    }
    return whole;
}

bool P001::createRole()
{
    m_role = Role::create(getPet(), false);
    if (!m_role)
        return false;

    Node* placeholder = getPart("roleLayer", "role");
    if (!placeholder)
        return false;
    // Scale, parent and z order are read before the placeholder is removed, since removal may
    // destroy it.
    m_role->setScale(placeholder->getScaleX(), placeholder->getScaleY());
    placeholder->getParent()->addChild(m_role, placeholder->getZOrder());
    placeholder->removeFromParent();

    m_role->setEyeLine(0, true);
    m_role->setPupilLeft(0, true);
    m_role->setPupilRight(0, true);
    m_role->setFace(0, true);
    for (const char* slot : {"tishiL", "tishiR", "paint", "paint2"})
        m_role->setSlotOpacity(slot, 0);

    m_role->playAnimation("aniIdle01");
    // Whatever animation has just ended, one of these follows, so playCompleteAnimation need not
    // bring the pet back to idling.
    m_role->setCompleteListener([this](auto&&...) {
        m_role->playAnimation(pickOne({"aniIdle01", "aniIdle02", "aniHappy02"}));
    });
    return true;
}

void P001::playCompleteAnimation()
{
    playSound(formatText("Common:pet%02d_happy", getPet()));
    const std::string praise = pickOne({"aniComfort", "aniComplete", "aniHappy01", "aniHappy03"});
    // The mix is set for this pair of animations, so the current name has to be read before the
    // praise starts.
    m_role->setAnimationMix(m_role->getAnimationName(), praise, PraiseMixSeconds);
    m_role->playAnimation(praise);
}

void P001::runStepHandler(int step, Handler StepHandlers::*which)
{
    // The rows keep the order of Step, which counts from 1, so Hairstyle, 3, reads Steps[2]. The
    // member pointer picks the column. Daub and Show have no next handler, and for them the button
    // does only the common work.
    static constexpr StepHandlers Steps[] = {
        {&P001::step1_init, &P001::step1_begin, &P001::step1_next, &P001::step1_end},
        {&P001::step2_init, &P001::step2_begin, nullptr, &P001::step2_end},
        {&P001::step3_init, &P001::step3_begin, &P001::step3_next, &P001::step3_end},
        {&P001::step4_init, &P001::step4_begin, &P001::step4_next, &P001::step4_end},
        {&P001::step5_init, &P001::step5_begin, &P001::step5_next, &P001::step5_end},
        {&P001::step6_init, &P001::step6_begin, &P001::step6_next, &P001::step6_end},
        {&P001::step7_init, &P001::step7_begin, &P001::step7_next, &P001::step7_end},
        {&P001::step8_init, &P001::step8_begin, nullptr, &P001::step8_end},
    };
    if (step < Mix || step > Show)
        return;
    if (const Handler handler = Steps[step - Mix].*which)
        (this->*handler)();
}

void P001::startGame()
{
    NVPBaseExtension::startGame();
    // init has already prepared this step, so only its beginning is left to do.
    stepBegin(Mix);
}

void P001::stepInit(int step)
{
    m_stepClosed = false;
    runStepHandler(step, &StepHandlers::init);
}

void P001::stepBegin(int step)
{
    NVPBaseExtension::stepBegin(step);
    runStepHandler(step, &StepHandlers::begin);
}

void P001::stepEnd(int step)
{
    NVPBaseExtension::stepEnd(step);
    runStepHandler(step, &StepHandlers::end);
}

void P001::onNextBtnClickedCallback()
{
    // Raised before anything else, so that whatever the calls below set off already finds the step
    // closed.
    m_stepClosed = true;
    disableNextBtn(true, true);
    hideTips();
    runStepHandler(getCurrentStep(), &StepHandlers::next);
}

void P001::setDragHooks(KSBase& node, Question touchAble, Question willMoveTo, Notice ended)
{
    node.noClickMoveEffect();
    // The hooks keep a plain pointer to the scene, so the node must not be touched after the scene
    // is gone.
    node.setOnTouchAble(hook(touchAble));
    node.setOnWillMoveTo(hook(willMoveTo));
    node.setOnTouchEnded(hook(ended));
}

Node* P001::findPart(std::string_view parent, std::string_view name) const
{
    const Node* holder = getSceneJson()->getSubNode(parent);
    // A walk of its own, which whoever listens for lookups by name must hear of as well.
    if (holder)
        NameLookups::note(*holder, name);
    Node* part = holder ? findDescendant(*holder, name) : nullptr;
    // A missing parent is reported here as well, as a miss of the part. A part of another type
    // than asked for is not reported: getPart's cast just gives null.
    if (!part)
        LayoutMisses::report(LayoutFile, "node", name, parent);
    return part;
}

void P001::setShown(std::initializer_list<std::string_view> names, bool shown)
{
    for (const std::string_view name : names) {
        if (Node* node = getSceneJson()->getSubNode(name))
            node->setVisible(shown);
    }
}

void P001::playLayout(const std::string& animation, std::function<void()> onEnd, Vec2 shift)
{
    // The lambda refers to the parameters themselves, so it has to run before playLayout returns.
    // Moving onEnd hands the callback to the timeline, which plays on after that.
    getSceneJson()->playAnimationFramesOnly(animation, false, false, nullptr, [&](KSActionTimeline* timeline) {
        timeline->setPositionFrameOffset(shift);
        timeline->setLastFrameCallback(std::move(onEnd));
    });
}

ParticleSystem* P001::playEffect(const std::string& file, Vec2 worldPosition)
{
    playSound("Effect:002");
    return KSUtils::playParticle(file, this, EffectZOrder, true, false, toNodeSpace(worldPosition));
}

void P001::celebrateAt(Vec2 worldPosition)
{
    if (ParticleSystem* sparks = playEffect("particles/complete02.plist", worldPosition))
        sparks->setDuration(1);
}

void P001::addTouchLayer()
{
    m_touchLayer = KSLayer::create();
    m_touchLayer->setName("touchLayer");
    m_touchLayer->setEnabled(false, false);
    m_touchLayer->noClickMoveEffect();
    addChild(m_touchLayer, TouchLayerZOrder);
}

void P001::removeTouchLayer()
{
    // Needs a layer from addTouchLayer, as null would be dereferenced. The member is emptied
    // first, and the temporary holds the layer until the removal is over.
    std::exchange(m_touchLayer, nullptr)->removeFromParent();
}

void P001::hideTips()
{
    stopTip();
    stopDelayTip();
}

void P001::showFingerTip(Vec2 worldFrom, Vec2 worldTo)
{
    tipFingerRepeatTapFromTo(getSceneJson()->toNodeSpace(worldFrom), getSceneJson()->toNodeSpace(worldTo));
}

void P001::setShakeTip(Node* tool)
{
    // Both closures keep the bare pointer, so the tool has to live until other tips replace these.
    setTip([this, tool] { beginShakeTip(tool); });
    setTipStop([this, tool] { stopShakeTip(tool); });
}

Sprite* P001::showArrowTip(const std::string& file, Node& parent, int zOrder, Vec2 position)
{
    const auto arrow = Sprite::create();
    arrow->setTextureFile(file);
    arrow->setPosition(position);
    arrow->setOpacity(0);
    arrow->runAction(fadeIn(TipFadeSeconds));
    parent.addChild(arrow, zOrder);
    // The parent owns the arrow and this reference is weak, so once the arrow has removed itself
    // hideArrowTip finds null and skips it.
    m_tipArrow = arrow.get();

    getTipFinger()->stopAllActions();
    getTipFinger()->runAction(fadeIn(TipFadeSeconds));
    return arrow;
}

void P001::hideArrowTip()
{
    if (m_tipArrow) {
        // Ends a fade in that is still running. A second call during the fade out starts that
        // again, and it still ends in removal.
        m_tipArrow->stopAllActions();
        m_tipArrow->runAction(sequence(fadeOut(TipFadeSeconds), removeSelf()));
    }
    tipFingerFadeOut();
}

void P001::slideUnderFinger(Node& node, Vec2 grip, const Touch& touch)
{
    // With the grip at (100, 100) and the finger at (130, 90) the node moves by (30, -10). The
    // difference is in world units, so it fits nodes whose parent is neither scaled nor turned.
    node.runAction(moveBy(GrabSeconds, touch.location - grip));
}

void P001::grabTool(KSLayer& tool, const Touch& touch)
{
    playSound("Common:006");
    // Stopped before the grip is measured, or a move still under way would go on beneath the
    // slide. The "offset" is used unchecked, relying on hasHeldTools.
    tool.stopAllActions();
    slideUnderFinger(tool, tool.getChildByName("offset")->getWorldPosition(), touch);
    hideTips();
}

void P001::releaseTool(KSLayer& tool)
{
    tool.stopAllActions();
    tool.restoreSavedPosition(PutBackSeconds);
    // Starts the idle wait afresh, which grabTool had ended through hideTips.
    delayTip(IdleHintSeconds);
}

Vec2 P001::getTipOffset(const Node& tool)
{
    // With "shot" at (10, 80) and "offset" at (40, 20) this is (-30, 60). It is in the tool's own
    // space, without the tool's scale or rotation.
    return tool.getChildByName("shot")->getPosition() - tool.getChildByName("offset")->getPosition();
}

void P001::carryClone(Node& node)
{
    // The user object has room for one clone, so an earlier one left there would stay in the scene
    // with nothing pointing to it.
    dropClone(node);
    if (KSBase* clone = convertToKSBase(&node)->cloneToNode(this, EffectZOrder, false, false)) {
        clone->followNode(&node, {}, true, true);
        node.setUserObject(clone->nodeInstance());
    }
}

void P001::dropClone(Node& node)
{
    // Without a clone the cast gives null, so this may be called on a node that is not being
    // carried.
    if (auto* clone = dynamic_cast<Node*>(node.getUserObject()))
        clone->removeFromParent();
    node.setUserObject(nullptr);
    node.setVisible(true);
}

}  // namespace tavro::p001
