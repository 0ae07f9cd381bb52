/*
 * Takes a tool through a cycle of intro, touch, flight home and idle hint, calling virtual hooks
 * that a concrete step can override. offerTool has to run before begin, because it saves the
 * properties that are restored later and installs the touch callbacks. A touch stops the hint and
 * brings the tool to the finger; letting go sends it to its saved position, where onHome opens it
 * for the next touch. Once lockTool has set m_locked, a release no longer starts that flight.
 */
#include "games/p002/washing/ToolStep.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "helpers/InteractiveAnimation.h"

namespace tavro::p002 {

namespace {
constexpr float HeldGrowth = 0.05f;
}  // namespace

ToolStep::ToolStep(P002& scene, const char* toolName, std::string intro, std::string voice)
    : Step(scene), m_tool(layout().getSubSprite(toolName)), m_intro(std::move(intro)), m_voice(std::move(voice))
{
}

void ToolStep::offerTool()
{
    m_tool->setVisible(true);
    m_tool->saveCurrentProperties();
    m_tool->noClickMoveEffect();
    m_tool->setEnabled(false, true);
    m_tool->setOnTouchAble(std::bind_front(&ToolStep::onTouchAble, this));
    m_tool->setOnTouchEnded(std::bind_front(&ToolStep::onTouchEnded, this));
    m_tool->setOnWillMoveTo([this](Node*, KSTouchEvent* event) {
        onStroke(*event);
        return true;
    });
}

void ToolStep::begin()
{
    startIdleHint();
    playIntro();
}

void ToolStep::playIntro()
{
    P002::playSound("P001:001");
    scene().playTimeline(m_intro, [this] {
        // Home is where the intro leaves the tool, so this replaces the position that offerTool
        // saved.
        m_tool->saveCurrentPosition();
        m_tool->setEnabled(true, true);
        P002::playSound(m_voice);
        onIntroOver();
    });
}

bool ToolStep::onTouchAble(Node* /*tool*/, KSTouchEvent* event)
{
    P002::playSound("Common:006");
    stopIdleHint();
    m_tool->setScale(m_tool->getSavedScale() + HeldGrowth);
    onPickUp(event->touch);
    // The way leads from the child "offset" to the finger, and is measured after the scaling
    // because that can shift the child.
    followFinger(event->touch.location - m_tool->getChildByName("offset")->getWorldPosition());
    return true;
}

void ToolStep::followFinger(Vec2 way)
{
    m_tool->runAction(moveBy(GameUtil::PickUpSeconds, way));
}

void ToolStep::onTouchEnded(Node* /*tool*/, KSTouchEvent* event)
{
    // Ends a pick-up move that may still be running and would pull against the flight home.
    m_tool->stopAllActions();
    m_tool->setEnabled(false, true);
    m_tool->restoreSavedScale();
    onRelease(event->touch);
    // onRelease may have locked the tool, and putToolAway starts a flight of its own.
    if (!m_locked)
        InteractiveAnimation::moveWithEndFunc(m_tool, TRAniTypeMove::Quick, m_tool->getSavedPosition(),
                                              [this] { onHome(); });
}

void ToolStep::onHome()
{
    startIdleHint();
    m_tool->setEnabled(true, true);
}

Vec2 ToolStep::getTipOffset() const
{
    return m_tool->getChildByName("p")->getWorldPosition() - m_tool->getChildByName("offset")->getWorldPosition();
}

KSLayer* ToolStep::addHitLayer(Size size, Vec2 position) const
{
    const auto layer = KSLayer::create();
    layer->setContentSize(size);
    layer->setPosition(position);
    m_tool->addChild(layer);
    return layer;
}

void ToolStep::step1To5FinishPar()
{
    if (std::exchange(m_sparkled, true))
        return;
    sparkleOver(pet());
    P002::playSound("Effect:006");
}

void ToolStep::perform(const std::string& animation) const
{
    pet().playAnimation(animation);
    pet().addAnimation("aniIdle01", true);
}

void ToolStep::startIdleHint()
{
    // The timer runs on the step and the hint on the tool, both under HintTag, so stopIdleHint has
    // to stop both.
    runAction(after(IdleSeconds, [this] { propUseHint(); }), HintTag);
}

void ToolStep::propUseHint()
{
    m_tool->runAction(createHint(), HintTag);
}

void ToolStep::stopIdleHint()
{
    stopActionByTag(HintTag);
    m_tool->stopActionByTag(HintTag);
    // Rocking can be cut off in mid-swing, which would leave the tool tilted.
    m_tool->restoreSavedRotation();
}

void ToolStep::lockTool()
{
    m_locked = true;
    stopIdleHint();
    m_tool->stopAllActions();
    m_tool->setEnabled(false, true);
    m_tool->removeTouchEventListener();
}

void ToolStep::putToolAway(std::function<void()> onGone)
{
    lockTool();
    const auto vanish = [this, onGone = std::move(onGone)] {
        stopVoice();
        m_tool->removeFromParent();
        if (onGone)
            onGone();
    };
    InteractiveAnimation::moveWithEndFunc(m_tool, TRAniTypeMove::Quick, m_tool->getSavedPosition(), vanish);
}

}  // namespace tavro::p002
