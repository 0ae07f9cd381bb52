/*
 * Grows foam on the pet wherever the spout passes. A bubble's tag holds its state: it goes from
 * Unseen through Appearing to Small, then through Filling to Full, and only the Unseen and Small
 * ones react to the spout. When enough are Full, m_done is set. The release then washes off the
 * oil, fills the bubbles still waiting and ends the step after a short delay.
 */
#include "games/p002/washing/ShampooStep.h"

#include "engine/actions/Actions.h"
#include "games/p002/washing/OilStep.h"
#include "helpers/QMGet.h"
#include "helpers/QMParticle.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

/// A bubble's tag.
enum class Bubble { Unseen = 0, Small = 1, Full = 2, Appearing = 11, Filling = 12 };

constexpr int FoamZOrder = 150;
constexpr Size SpoutSize{50, 50};
constexpr Vec2 SpoutFromCentre{-30, -40};
constexpr int BubblesPerMove = 5;
/// So many may be missed; they fill by themselves.
constexpr int SpareBubbles = 15;
constexpr float SmallScale = 0.3f;
constexpr float FullScale = 0.6f;
constexpr float QuickSeconds = 0.3f;
constexpr float SlowSeconds = 0.35f;
constexpr const char* FoamSound = "P002:foam";

Bubble stateOf(const Node* bubble)
{
    return static_cast<Bubble>(bubble->getTag());
}

bool waitsForShampoo(const Node* bubble)
{
    return stateOf(bubble) == Bubble::Unseen || stateOf(bubble) == Bubble::Small;
}

// The interim tag is set at once, so further moves over a growing bubble do not start a second
// action on it. The final tag comes only after the scaling.
void grow(Node& bubble, float seconds, float scale, Bubble meanwhile, Bubble afterwards)
{
    bubble.setVisible(true);
    bubble.setTag(static_cast<int>(meanwhile));
    bubble.runAction(sequence(scaleTo(seconds, scale),
                              call([&bubble, afterwards] { bubble.setTag(static_cast<int>(afterwards)); })));
}

}  // namespace

void ShampooStep::setUp()
{
    m_foam = layout().getSubNode("bubblelayer");
    m_foam->setVisible(true);
    m_foam->setZOrder(FoamZOrder);
    for (const auto& bubble : m_foam->getChildren()) {
        bubble->setVisible(false);
        bubble->setScale(0);
        bubble->setTag(static_cast<int>(Bubble::Unseen));
    }
    // From the face's place at rest: the pet may be in the middle of a jump just now.
    const Vec2 face = Role::create(scene().getPet(), false)->getBonePosition("mian");
    // The offset that leaves the foam where the layout has it. With the foam at 300, the pet at
    // 200 and the face at 60, it is 40, and 200 + 60 + 40 gives 300 again.
    pet().bindNodeToBone(m_foam, "mian", m_foam->getPosition() - pet().getPosition() - face);

    m_spout = addHitLayer(SpoutSize, tool().getContentSize().center() + SpoutFromCentre);
    offerTool();
}

void ShampooStep::onPickUp(const Touch& /*touch*/)
{
    m_suds = QMParticle::add("particles/paopao.plist", &stage(), tool().getZOrder() - 1, tool().getPosition());
}

void ShampooStep::onStroke(const KSTouchEvent& event)
{
    if (m_suds)
        m_suds->setPosition(stage().toNodeSpace(event.touch.location));

    const Rect spout(m_spout->getWorldPosition(), SpoutSize);
    const auto& bubbles = m_foam->getChildren();
    int handled = 0;
    for (const auto& bubble : bubbles) {
        if (!waitsForShampoo(bubble) || !spout.contains(bubble->getWorldPosition()))
            continue;

        P002::playSound(FoamSound, false, true);
        if (stateOf(bubble) == Bubble::Unseen) {
            // The coin decides only size and speed. A bubble that appears big is tagged Small all
            // the same and needs a second pass to count as Full.
            const bool isBig = KSUtils::randomInt(2) == 0;
            grow(*bubble, isBig ? QuickSeconds : SlowSeconds, isBig ? FullScale : SmallScale, Bubble::Appearing,
                 Bubble::Small);
        } else {
            grow(*bubble, QuickSeconds, FullScale, Bubble::Filling, Bubble::Full);
            // The bubble that has just begun to fill is not counted, as its tag is still Filling.
            // With 60 bubbles, the step is done once 45 are Full. The signed size lets the bound
            // fall below zero for a small foam.
            if (std::ranges::count(bubbles, Bubble::Full, stateOf) >= std::ssize(bubbles) - SpareBubbles)
                return declareDone();
        }
        // Bubbles beyond the fifth keep their state and wait for a later move.
        if (++handled == BubblesPerMove)
            return;
    }
}

void ShampooStep::declareDone()
{
    m_done = true;
    step1To5FinishPar();
}

void ShampooStep::onRelease(const Touch& /*touch*/)
{
    // The pointer is weak, so the particles may be gone by now.
    if (m_suds)
        m_suds->stop();
    P002::stopSound(FoamSound);

    // A fast child leaves no small bubble at which the count could be taken again.
    const auto isFilled = [](const Node* bubble) {
        return stateOf(bubble) == Bubble::Filling || stateOf(bubble) == Bubble::Full;
    };
    // Counts those still filling as well, so the step can be done although onStroke() never saw
    // enough Full ones.
    if (std::ranges::all_of(m_foam->getChildren(), isFilled))
        declareDone();
    if (!m_done)
        return;

    m_oil.washOff();
    for (const auto& bubble : m_foam->getChildren()) {
        if (waitsForShampoo(bubble))
            grow(*bubble, SlowSeconds, FullScale, Bubble::Filling, Bubble::Full);
    }
    runAction(after(0.3f, [this] { scene().endCurrentStep(); }));
}

void ShampooStep::onHome()
{
    // When done, onRelease() has already arranged the end of the step, so coming home adds
    // nothing.
    if (!m_done)
        ToolStep::onHome();
}

void ShampooStep::end()
{
    QMRemove::node("paoPar", &stage());
    putToolAway([this] { scene().startNextStep(); });
}

}  // namespace tavro::p002
