// The first step: a carousel of glasses.

#include "app/scenes/ActionFloat.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "games/p005/DrinkRules.h"
#include "games/p005/P005.h"
#include "helpers/QMGet.h"

#include <cmath>

namespace tavro::p005 {
namespace {

// Lets the player turn a ring of six glasses and take the one in front. The opening turn, a drag
// and the settling after it all go through step1_setFirstClipTag, which places every holder from
// the single number m_carouselPos. Next is offered only once that number rests on a whole place;
// step1_next then works out the front holder from it, and step1_takeGlass dresses m_glass for the
// steps that follow.
constexpr int GlassCount = 6;
/// So a drag to the right takes the front glass to the right.
constexpr int CarouselOrder[GlassCount] = {1, 6, 5, 4, 3, 2};
constexpr float DragPerGlass = 400;
constexpr float OpeningTurnSeconds = 3;
constexpr float FlingSecondsPerGlass = 0.3f;
constexpr float RopeSparkleSeconds = 0.5f;

}  // namespace

// Looks up all the holders even after one has failed. step1_init and step1_next use these children
// without a null check, so they depend on a true result.
bool P005::hasCupHolders() const
{
    bool whole = true;
    for (int number = 1; number <= GlassCount; ++number) {
        const Node* swing =
            QMGet::need("glass_toooo", getSceneJson()->getSubLayer(formatText("clip_layer%02d", number)));
        whole &= QMGet::need("rope_w", swing) != nullptr;
    }
    return whole;
}

void P005::step1_init()
{
    m_cupLayer->setVisible(true);
    m_glass->setVisible(false);
    showStands(false);
    setWaterPercent(0);
    m_creamTop->setVisible(false);

    // The order of pushing becomes the track, while the tag keeps the number of the glass: index 1
    // holds glass 6.
    for (const int number : CarouselOrder) {
        KSLayer* holder = getSceneJson()->getSubLayer(formatText("clip_layer%02d", number));
        holder->setTag(number);
        holder->getChildByName("glass_toooo")->setVisible(true);
        m_cupHolders.push_back(holder);
    }

    addTouchLayer();
    m_touchLayer->setTouchSwallowsTouches(false);
    m_touchLayer->setOnTouchAble([this](Node*, KSTouchEvent*) { return step1_touchLayer_onTouchAble(); });
    m_touchLayer->setOnWillMoveTo([this](Node*, KSTouchEvent* event) { return step1_touchLayer_onWillMoveTo(*event); });
    m_touchLayer->setOnTouchEnded([this](Node*, KSTouchEvent* event) { step1_touchLayer_onTouchEnded(*event); });
}

void P005::step1_begin()
{
    // One whole turn, from 0 to 6, which wraps to 0 and so ends with glass 1 in front. A touch
    // stops whatever is left of it.
    m_touchLayer->runAction(step1_clipFromTo(OpeningTurnSeconds, 0, GlassCount));
    playSound("P001:001", 0.4f);
    play("aniglass01", [this] {
        playSound("P005:tech_cup");
        m_touchLayer->setEnabled(true, false);
    });
}

/// The places that the layout gave the holders are the track along which they travel.
void P005::step1_setFirstClipTag(float position)
{
    m_carouselPos = wrap(position, GlassCount);
    // At position 1.25, place is 1 and part is 0.25: index 0 stands a quarter of the way from
    // place 1 to place 2, and each later holder one place further on.
    auto place = static_cast<std::size_t>(m_carouselPos);
    const float part = m_carouselPos - static_cast<float>(place);
    const auto between = [part](float from, float to) { return mix(from, to, part); };
    for (KSLayer* holder : m_cupHolders) {
        const KSLayer& from = *m_cupHolders[place];
        place = (place + 1) % GlassCount;
        const KSLayer& to = *m_cupHolders[place];
        holder->setPosition(mix(from.getSavedPosition(), to.getSavedPosition(), part));
        holder->setScale(between(from.getSavedScaleX(), to.getSavedScaleX()),
                         between(from.getSavedScaleY(), to.getSavedScaleY()));
        holder->setZOrder(static_cast<int>(
            between(static_cast<float>(from.getSavedZOrder()), static_cast<float>(to.getSavedZOrder()))));
        holder->setOpacity(static_cast<std::uint8_t>(between(from.getSavedOpacity(), to.getSavedOpacity())));
    }
}

ActionPtr P005::step1_clipFromTo(float duration, float from, float to)
{
    return easeSineOut(ActionFloat::create(duration, from, to, [this](float at) { step1_setFirstClipTag(at); }));
}

bool P005::step1_touchLayer_onTouchAble()
{
    m_touchLayer->stopAllActions();
    // Next must not be pressed between two places, because step1_next cuts the position down to a
    // whole index.
    setNextTouchable(false);
    return true;
}

bool P005::step1_touchLayer_onWillMoveTo(const KSTouchEvent& event)
{
    step1_setFirstClipTag(m_carouselPos + event.stepX / DragPerGlass);
    return false;
}

void P005::step1_touchLayer_onTouchEnded(const KSTouchEvent& event)
{
    const auto fling = flingDistance(event.worldOffsetX, event.elapsedMs, DragPerGlass);
    // The target is not wrapped, so the turn keeps its direction: from 5.7 it runs on to 6, which
    // becomes 0, and not back through the whole ring.
    const float target = std::round(m_carouselPos + fling.value_or(0));
    if (!fling && target == m_carouselPos) {
        offerNext();
        return;
    }

    // A fling of 2 places takes 0.6 seconds; without a fling, settling from 2.3 to 2 takes 0.3.
    const float seconds = fling ? std::abs(*fling) * FlingSecondsPerGlass : std::abs(target - m_carouselPos);
    m_touchLayer->runAction(sequence(step1_clipFromTo(seconds, m_carouselPos, target), call([this] {
                                         offerNext();
                                         playSound("P005:004");
                                     })));
}

void P005::step1_next()
{
    m_touchLayer->setEnabled(false, false);
    m_touchLayer->stopAllActions();
    m_cupLayer->setEnabled(false, true);

    // Index i stands at place i + m_carouselPos, so the holder at place 0 has index 6 -
    // m_carouselPos. Position 1 gives index 5, which is glass 2; position 0 gives 6, which the
    // remainder turns into 0.
    const KSLayer& holder = *m_cupHolders[static_cast<std::size_t>(GlassCount - m_carouselPos) % GlassCount];
    step1_takeGlass(holder.getTag());
    Node* swing = holder.getChildByName("glass_toooo");
    for (const auto& spot : swing->getChildByName("rope_w")->getChildren())
        playParticleAt("particles/oo.plist", this, InterfaceZOrder, spot->getWorldPosition());
    playSound("Effect:005");

    runActionDelay(RopeSparkleSeconds, [this, swing] {
        swing->setVisible(false);
        m_glass->setVisible(true);
        showStands(true);
        playSound("P005:005");
        play("anisling01");
        play("d", [this] {
            playSound("P005:cup_land");
            gotoStep(JuiceStep);
        });
    });
}

void P005::step1_takeGlass(int number)
{
    const std::string picture = formatText("game/P005_icedrink/glass/glass%02d", number);
    if (KSSprite* glass = QMGet::need<KSSprite>("glass01", m_glass))
        glass->loadSpriteTexture(picture + ".png");
    if (KSSprite* shine = QMGet::need<KSSprite>("glass01_1", m_glass))
        shine->loadSpriteTexture(picture + "_1.png");
    m_glassMask->setTextureFile(picture + "_2.png");
    m_glassMask->setBlend(Mask);
    m_glass->setTag(number);
    // step2_init starts the juice and the crank from this level, and step7_drink stops at it.
    m_emptyLevel = emptyLevel(number);
}

void P005::step1_end()
{
    m_cupLayer->setVisible(false);
    m_touchLayer->removeFromParent();
    m_touchLayer = nullptr;
    m_cupHolders.clear();
}

}  // namespace tavro::p005
