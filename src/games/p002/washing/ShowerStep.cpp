/*
 * Rinses the foam off the pet with a jet of water that hangs below the shower head. A timer, not
 * the finger's moves, looks for bubbles in the jet, so holding the shower still rinses too.
 * m_bubblesLeft falls as each bubble starts to go, and m_done is set once few enough are left. The
 * release fades the rest, and the step ends when the shower is home.
 */
#include "games/p002/washing/ShowerStep.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

// A bubble's tag
constexpr int OnPet = 0;
constexpr int Rinsing = 11;
constexpr int Rinsed = 1;

constexpr Size JetSize{100, 340};
constexpr Vec2 WaterOffset{9, 10};
constexpr float LowestY = 571;
constexpr float TickSeconds = 0.1f;
constexpr int BubblesPerTick = 3;
/// So many may be missed; they fade by themselves.
constexpr int SpareBubbles = 4;
constexpr const char* WaterSound = "P002:waterjet";

void rinse(Node& bubble)
{
    // Tagged before the action starts, so the next tick does not take the same bubble again.
    bubble.setTag(Rinsing);
    bubble.runAction(
        sequence(spawn(scaleTo(1, 0.2f), moveBy(1, {0, -70})), hide(), call([&bubble] { bubble.setTag(Rinsed); })));
}

}  // namespace

void ShowerStep::setUp()
{
    m_foam = layout().getSubLayer("bubblelayer");
    m_bubblesLeft = m_foam->getChildCount();
    // The bubbles may still carry tags from ShampooStep, whose numbers mean other things.
    for (const auto& bubble : m_foam->getChildren())
        bubble->setTag(OnPet);

    const Vec2 rose(tool().getContentSize().width / 2, 0);
    // With the rose at x = 60, the jet reaches from 10 to 110 across and from 340 below the tool's
    // lower edge up to it.
    m_jet = addHitLayer(JetSize, rose - Vec2(JetSize.width / 2, JetSize.height));
    m_water = ParticleSystem::create("particles/pengtou.plist");
    if (m_water) {
        m_water->setName("par");
        m_water->setPosition(rose + WaterOffset);
        m_water->stop();
        tool().addChild(m_water);
    }
    offerTool();
    tool().setOnMoving([this](Node*, KSTouchEvent*) { onShowerMoving(); });
}

void ShowerStep::onShowerMoving()
{
    // A height of 500 becomes 571, while 600 stays as it is.
    tool().setPositionY(std::max(tool().getPositionY(), LowestY));
}

void ShowerStep::onPickUp(const Touch& /*touch*/)
{
    tool().restoreSavedPosition();
    schedule(&ShowerStep::updateShower, TickSeconds);
    if (m_water)
        m_water->restart();
    P002::playSound(WaterSound, true, true);
}

void ShowerStep::followFinger(Vec2 way)
{
    // The tween lasts as long as the move and applies the lower limit on each of its steps.
    tool().runAction(spawn(moveBy(GameUtil::PickUpSeconds, way),
                           tween(GameUtil::PickUpSeconds, [this](Node&, float) { onShowerMoving(); })));
}

void ShowerStep::updateShower(float /*seconds*/)
{
    const Rect jet = m_jet->getSelfRectInWorld();
    int handled = 0;
    for (const auto& bubble : m_foam->getChildren()) {
        // Three bubbles in a tick make at most 30 a second. Leaving here also puts off the test
        // below to a later tick.
        if (handled == BubblesPerTick)
            return;
        if (bubble->getTag() == OnPet && jet.contains(bubble->getWorldPosition())) {
            rinse(*bubble);
            ++handled;
            --m_bubblesLeft;
        }
    }
    // The exchange lets the success be scheduled only once, though the timer goes on. Of 40
    // bubbles, 36 must have been hit.
    if (m_bubblesLeft <= SpareBubbles && !std::exchange(m_done, true))
        runAction(after(0.6f, [this] { step1To5FinishPar(); }));
}

void ShowerStep::onRelease(const Touch& touch)
{
    if (m_water)
        m_water->stop();
    unschedule(&ShowerStep::updateShower);
    P002::stopSound(WaterSound);
    // Home moves sideways to where the finger let go but keeps its height.
    tool().setSavedPosition({stage().toNodeSpace(touch.location).x, tool().getSavedPosition().y});
    if (m_done)
        m_foam->runActionFadeOut(0.2f, 0.25f, true);
}

void ShowerStep::onHome()
{
    if (m_done)
        runAction(after(0.45f, [this] { scene().endCurrentStep(); }));
    else
        ToolStep::onHome();
}

void ShowerStep::end()
{
    tool().removeChild(m_water);
    putToolAway([this] { scene().startNextStep(); });
}

}  // namespace tavro::p002
