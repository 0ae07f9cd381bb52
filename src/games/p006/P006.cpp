/*
 * Builds the pearl hunt's scene and runs it from the intro to the result. initSceneJson sets up
 * the layers, the pet, the regions, the clock and the items, and gives up if a vital part is
 * missing. The rest is a chain of callbacks: the intro releases the pet, the countdown leads to
 * prepStart, and from there scheduled updates drive the game. gameEnd stops them, waits for pearls
 * still in flight and reports the stars.
 */
#include "games/p006/P006.h"

#include "data/GameUtil.h"
#include "games/p006/P0006Sound.h"
#include "games/p006/PassingFish.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMGet.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro::p006 {

namespace {

constexpr const char* LayoutFile = "game/json/P006_seabed.json";
constexpr int GuideZOrder = 100;
constexpr float FinishWaitSeconds = 1;

const PLoader Loader(GameNumber::PearlHunt, P006::createSceneNode, P006::asyncLoadSceneResource);

}  // namespace

void P006::asyncLoadSceneResource()
{
    KSLayerJsonPreload::getInstance()->asyncPreload(LayoutFile);
}

bool P006::init()
{
    P006Trigger::resetParticlesRef();
    return PBase::init() && initSceneJson(LayoutFile);
}

bool P006::initSceneJson(const std::string& file)
{
    // The order matters: initRole hands the pet to the guide that initLayers creates, and the
    // nodes below are added to the sea bed found there.
    if (!PBase::initSceneJson(file) || !initLayers() || !initRole())
        return false;

    m_flyingKey = KSSprite::create();
    m_flyingKey->initWithFile("game/P006_seabed/boxes/lock/key.png");
    m_flyingKey->setVisible(false);
    m_seaBed->addChild(m_flyingKey, QMGet::children_limit_zoder(m_seaBed, true));
    m_followMarker = KSSprite::create();
    m_seaBed->addChild(m_followMarker);

    initRegions();
    m_fish = PassingFish::create(getSceneJson()->getSubNode("fishLayer"));
    m_clock.attach(*getSceneJson());
    initPearlBar();
    initItems();
    return true;
}

bool P006::initLayers()
{
    const KSLayerJson& layout = *getSceneJson();
    m_seaBed = layout.getSubLayer("roll_back");
    m_moveLimit = layout.getSubLayer("move_limit");
    m_uiLayer = layout.getSubLayer("UILayer");
    KSLayer* sea = layout.getSubLayer("touchLayer");
    if (!sea || !m_moveLimit || !m_seaBed)
        return false;

    m_rollLayers = {{m_seaBed, 1}};
    // The factor gives depth: when the camera moves by 10, roll_mid moves by 8 and roll_far by 5.
    // Scenery that the layout lacks is left out.
    for (const auto& [name, factor] : {std::pair{"roll_front", 1.0f}, {"roll_mid", 0.8f}, {"roll_far", 0.5f}}) {
        if (KSLayer* scenery = layout.getSubLayer(name))
            m_rollLayers.push_back({scenery, factor});
    }

    m_guide = P006Guide::create();
    m_seaBed->addChild(m_guide, GuideZOrder);
    sea->noClickMoveEffect();
    sea->setOnTouchAble(std::bind_front(&P006::onTouchLayerTouchAble, this));
    // The layer only takes the touch; it must not move along with the finger.
    sea->setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
    return true;
}

// The layout's placeholder gives the pet its position, scale and z-order. It is hidden but stays
// for the intro: the pet follows it until endIntro lets go.
bool P006::initRole()
{
    auto* placeholder = QMGet::child<KSSkeletonAnimation>("role", "roleLayer", getSceneJson());
    m_role = P006Role::create(GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag()));
    if (!placeholder || !m_role)
        return false;

    placeholder->setVisible(false);
    m_role->setPosition(placeholder->getPosition());
    m_role->setBaseScale(placeholder->getScaleX());
    m_role->followNode(placeholder, {}, false, true);
    m_role->setTimeScale(SlowestSwim);
    m_role->setAirBubbleLayer(getSceneJson()->getSubLayer("bob"));
    placeholder->getParent()->addChild(m_role, placeholder->getZOrder());
    m_guide->setRole(m_role);
    return true;
}

void P006::initRegions()
{
    m_rangeLayer = getSceneJson()->getSubLayer("rangeLayer");
    if (!m_rangeLayer)
        return;
    for (int number = 1; const auto& child : m_rangeLayer->getChildren()) {
        if (auto* layer = dynamic_cast<KSLayer*>(child.get()))
            readCollisionAngle::read(m_regions.emplace_back(number, layer));
        // Children that are no layers are counted as well, so a region's number is its place in
        // the layout. If the second of three is no layer, the regions are 1 and 3.
        ++number;
    }
}

void P006::onEnterTransitionFinished()
{
    PBase::onEnterTransitionFinished();
    P0006Sound::getInstance()->setOpen(true);
    P0006Sound::cue(P0006Sound::Sea);
}

void P006::startGame()
{
    followTimeline(getSceneJson()->playAnimationOnly("intro", false), [this] { endIntro(); });
}

void P006::endIntro()
{
    // The pet must let go before prepStart removes the node it follows.
    m_role->followNode(nullptr);
    m_role->toUpdateVisibleAirBubble(true);
    if (m_fish)
        m_fish->toUpdateVisibleFish(true);
    // The items are watched during the countdown already, while the clock starts only in
    // prepStart, so the countdown costs no time.
    schedule(&P006::updateForTrigger);
    countDown321go([this] { prepStart(); });
}

void P006::prepStart()
{
    QMRemove::node("role", "roleLayer", getSceneJson());
    KSUtils::setNodeAnchorPoint(m_role, {0.5f, 0.5f});
    schedule(&P006::updateInfoLayerPosition);
    schedule(&P006::updateRollLayer);
    schedule(&P006::updateGameTime);
    toUpdateNextVisiblePostionTip(true, true);
    // The pet is put on the guide at every frame, so the guide must start where the pet is, or the
    // pet would jump. Touches are allowed only after that.
    m_guide->setPos(m_role);
    setTouchOn(true);
    Common::sound.play("P006:tech_move");
}

void P006::updateGameTime(float seconds)
{
    m_clock.advance(seconds);
    // The exact comparison works because getSecondsLeft returns a plain 0 once the total is
    // reached.
    if (m_clock.getSecondsLeft() == 0)
        gameEnd();
}

// May run twice for one hunt. If pearls are in flight, the first run only stops the game, and
// updateWaitPearlRef calls it again when the last one has landed.
void P006::gameEnd()
{
    m_ended = true;
    unschedule(&P006::updateWaitPearlRef);
    // The time left is frozen from here on, so waiting for a pearl costs no star.
    unschedule(&P006::updateGameTime);
    unschedule(&P006::updateForTrigger);
    toUpdateNextVisiblePostionTip(false, true);
    setTouchOn(false);
    if (m_pearlsInFlight > 0) {
        schedule(&P006::updateWaitPearlRef);
        return;
    }

    P006Trigger::resetParticlesRef();
    // The pearls decide before the clock does: with all of them taken, even 0 seconds left is a
    // win, with one star.
    if (areAllPearlsTaken()) {
        gameFinish(getGameNumber(), HuntClock::getStars(m_clock.getSecondsLeft()), FinishWaitSeconds);
        return;
    }
    Common::sound.play("P002:003");
    followTimeline(getSceneJson()->playAnimationOnly("timesup", false),
                   [this] { gameFinish(getGameNumber(), 0, FinishWaitSeconds); });
}

void P006::updateWaitPearlRef(float /*seconds*/)
{
    if (m_pearlsInFlight == 0)
        gameEnd();
}

}  // namespace tavro::p006
