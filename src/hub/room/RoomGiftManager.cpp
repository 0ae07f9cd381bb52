/*
 * Shows a room's gift box, throws stars out of it and sends them to the hearts display. init adds
 * the box, its glow and an overlay that follows the finger; showGiftStar drops the stars, and they
 * stay untouchable until registerTouch. A tap, a sweep or autoGetStar then leads into collect,
 * whose animation ends in onStarComplete, which starts the flight that ends in onStarArrived. A
 * star's state only moves from Waiting through Collected to Arrived, which keeps it from being
 * counted twice. leaveRoomFinish removes only arrived stars, so it answers false while others are
 * left.
 */
#include "hub/room/RoomGiftManager.h"

#include "data/progress/DataManager.h"
#include "engine/actions/Actions.h"
#include "helpers/InteractiveAnimation.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "hub/map/P032Sound.h"
#include "hub/room/GiftBox.h"
#include "hub/room/Room.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float BobHeight = 70;
constexpr float BobSeconds = 1.33f;

// From the box's position to the left edge of the first star.
constexpr float RowMargin = 50;
constexpr float RowGap = 10;
constexpr float RowY = 190;
constexpr float JumpInterval = 0.15f;
constexpr float JumpSeconds = 1.5f;
constexpr float JumpHeight = 100;

constexpr float CollectInterval = 0.1f;
constexpr float FlightSeconds = 0.5f;
constexpr int AboveLevelButton = 10;
// Stars that arrive closer together than this share one sound.
constexpr int ShortestVoiceGapMs = 100;

constexpr const char* CollectAnimation = "aniGet";

}  // namespace

bool RoomGiftManager::init()
{
    Node* layer = doIns()->getPosLayer();
    const Node* home = QMGet::need("giftPos", layer);
    if (!home)
        return false;

    const auto gift =
        GiftBox::add(*layer, getRoomUtil()->getGiftInPosLayerZoder(), home->getPosition(), RoomUtil::GiftParticle);
    if (!gift)
        return false;

    initSweep();
    m_box = gift->box;
    m_glow = gift->glow;
    m_box->setEventListener([this](int, const SkeletonEvent& event) { giftEventListener(event.name); });
    m_box->setScale(getRoomUtil()->getGiftInSamllRoomScale());
    // While the car still has the gift, the box stays hidden until doCarGiftMoveIn shows it.
    setGiftVisible(isUsefulGift() && !isCarBringingGift());
    // Done for a hidden box too, since doCarGiftMoveIn only shows it and does not wrap it.
    if (isUsefulGift())
        GiftBox::wrapFor(*m_box, GiftData::getInstance()->getGiftGame(getHouseIndex()));
    if (m_box->isVisible())
        runGiftIdleAction();
    return true;
}

/// A finger that slides over the floor collects the stars on its way.
void RoomGiftManager::initSweep()
{
    const auto sweep = KSLayer::create();
    sweep->setContentSize(doIns()->getPosLayer()->getContentSize());
    // The overlay lets touches through, so one touch can reach both it and a star beneath.
    sweep->noClickMoveEffect()->setTouchSwallowsTouches(false);
    sweep->setOnTouchAble([this](Node*, KSTouchEvent* event) {
        if (!doIns()->getTouchOn())
            return false;
        touchLayerTriggerTouchStar(event->touch.location);
        return true;
    });
    sweep->setOnWillMoveTo([this](Node*, KSTouchEvent* event) {
        touchLayerTriggerTouchStar(event->touch.location);
        return false;
    });
    doIns()->getPosLayer()->addChild(sweep, getRoomUtil()->getTouchLayerForStarInPosLayerZoder());
}

void RoomGiftManager::setGiftCompeleteSelector(std::function<void(int, int)> callback)
{
    m_box->setCompleteListener(std::move(callback));
}

bool RoomGiftManager::isUsefulGift() const
{
    return GameUtil::isUsefulLevelUpNumber(GiftData::getInstance()->getGiftLevel(getHouseIndex()));
}

bool RoomGiftManager::isGiftHasNewPropOrPaper() const
{
    return DataUtil::isUsefulGiftTypeNumber(GiftData::getInstance()->getGiftType(getHouseIndex()));
}

bool RoomGiftManager::isCarBringingGift() const
{
    return getGameUtil()->getGamePersonTag() == getHouseIndex() &&
           GameUtil::isUsefulGameNumber(getGameUtil()->getLastGameIndex());
}

int RoomGiftManager::getStarNumber() const
{
    return DataManager::getGiftStarNumber(getHouseIndex());
}

void RoomGiftManager::setGiftVisible(bool visible)
{
    m_box->setVisible(visible);
    m_glow->setVisible(visible);
}

// Starts again from the saved position, so that repeated calls do not let the box drift upwards.
// One rise and fall takes 2.66 seconds. Stopping all actions also ends a scaling begun by
// onScaleBigBegin, so that one has to be started afterwards or be finished.
void RoomGiftManager::runGiftIdleAction()
{
    const Vec2 home = m_box->getSavedPosition();
    m_box->stopAllActions();
    m_box->setPosition(home);
    m_box->runAction(forever(sequence(easeSineInOut(moveTo(BobSeconds, home + Vec2(0, BobHeight))),
                                      easeSineInOut(moveTo(BobSeconds, home)))));
}

void RoomGiftManager::doCarGiftMoveIn()
{
    if (getGameUtil()->getGamePersonTag() != getHouseIndex())
        return;

    setGiftVisible(true);
    runGiftIdleAction();
}

void RoomGiftManager::onScaleBigBegin(float duration)
{
    m_box->runAction(scaleTo(duration, getRoomUtil()->getGiftInBigRoomScale()));
}

// The animation raises the "open" event that giftEventListener answers with the burst, and its end
// reaches the listener set by setGiftCompeleteSelector.
void RoomGiftManager::open()
{
    P032Sound::cue(UtilSoundKey::m_common009);
    m_box->playAnimation("aniOpen");
}

void RoomGiftManager::giftEventListener(const std::string& event)
{
    if (event == "open") {
        QMParticle::add_WPos("particles/boom_gift.plist", doIns()->getPosLayer(),
                             getRoomUtil()->getGiftBoomParticleInPosLayerZoder(), getGiftWPos());
    }
}

// The box is hidden but not removed, because addStar still takes the starting point of the stars
// from it.
void RoomGiftManager::openFinish()
{
    m_box->stopAllActions();
    m_glow->followNode(nullptr);
    setGiftVisible(false);
}

Vec2 RoomGiftManager::getGiftWPos() const
{
    return m_box->getWorldPosition();
}

std::string RoomGiftManager::getSkeletonAnimationName(int track) const
{
    return m_box->getAnimationName(track);
}

// The node must belong to an entry of m_stars, as the search result is used without a test. The
// reference holds only until the vector next grows or shrinks.
RoomGiftManager::Star& RoomGiftManager::findStar(const Node* node)
{
    return *std::ranges::find_if(m_stars, [node](const Star& star) { return star.node == node; });
}

void RoomGiftManager::showGiftStar()
{
    clearAll();
    const int count = getStarNumber();
    for (int index = 0; index < count; ++index)
        addStar(index, index == count - 1);
    // With a count of 0, or when no star could be made, nothing will land, so the callback comes
    // at once and its receiver is not left waiting.
    if (m_stars.empty() && m_onStarsLanded)
        m_onStarsLanded();
}

void RoomGiftManager::addStar(int index, bool last)
{
    const auto star = KSSkeletonAnimation::createWithFile(RoomUtil::StarSkeleton);
    if (!star)
        return;

    m_stars.push_back({star});
    // Keeps the star from being collected in mid-jump; registerTouch enables it.
    star->setEnabled(false, true);
    star->noClickMoveEffect();
    star->setMoveAble(true);
    star->setHorizontalMove(false);
    star->setVerticalMove(false);
    // The entry is looked up at the time of the touch: a captured Star reference would dangle once
    // a later push_back moves the vector's contents.
    star->setOnTouchAble([this](Node* node, KSTouchEvent*) { return onStarTouchAble(findStar(node)); });
    // Captures the plain pointer, since a RefPtr held by the node's own listener would keep the
    // node alive for ever.
    star->setCompleteListener([this, node = star.get()](int track, int) { onStarComplete(*node, track); });
    // Position and parent must be set before starDropAction, because getLandingX measures from the
    // star's position and converts a world point through its place in the scene.
    star->setPosition(m_box->getPosition());
    doIns()->getPosLayer()->addChild(star, getRoomUtil()->getStarInPosLayerZoder());
    starDropAction(*star, index, last);
}

/// The stars form a row to the right of the box. Those that find no room in it land somewhere among the others.
float RoomGiftManager::getLandingX(KSSkeletonAnimation& star, int index) const
{
    // A step of no time poses the skeleton, so that the bounding box can be measured before the
    // first frame.
    star.update(0);
    const float width = star.getBoundingBox().width;
    const float rowStart = star.getPositionX() + RowMargin;
    const float room = QMNode::world_to_node(&star, {Common::getVisibleRect().right(), 0}, false).x - rowStart;
    // With a width of 90 and 450 of room, 450 / 100 gives 4 places.
    const int places = static_cast<int>(room / (width + RowGap));
    // Not even one star fits beside the box, so it comes down where it started.
    if (places < 1)
        return star.getPositionX();

    // In the same example, indexes 0 to 3 get the offsets 0, 100, 200 and 300, and later ones a
    // random offset bounded by 450 - 135 = 315. Half a width is added below because the x value is
    // the star's middle.
    const float offset = index < places ? static_cast<float>(index) * (width + RowGap)
                                        : static_cast<float>(KSUtils::randomInt(static_cast<int>(room - width * 1.5f)));
    return rowStart + width / 2 + offset;
}

void RoomGiftManager::starDropAction(KSSkeletonAnimation& star, int index, bool last)
{
    const auto land = [this, &star, last] {
        star.saveCurrentProperties();
        InteractiveAnimation::tipRepeat(&star, TRAniTypeTip::Pulse);
        // The last star has the longest delay and the jumps are equally long, so the others are
        // down by then. With three stars it starts after 0.3 seconds and lands after 1.8.
        if (last && m_onStarsLanded)
            m_onStarsLanded();
    };
    star.runAction(sequence(delay(JumpInterval * static_cast<float>(index)),
                            jumpTo(JumpSeconds, {getLandingX(star, index), RowY}, JumpHeight, 1), call(land)));
}

// A star that autoGetStar has already taken is enabled again as well, but onStarTouchAble turns it
// away by its state.
void RoomGiftManager::registerTouch()
{
    for (const Star& star : m_stars)
        star.node->setEnabled(true, true);
}

bool RoomGiftManager::onStarTouchAble(Star& star)
{
    // The star and the overlay may both report the same touch, and a moving finger reports again
    // and again; only the first report counts.
    if (star.state != Star::State::Waiting)
        return false;

    collect(star, 0);
    P032Sound::cue(UtilSoundKey::m_common005);
    return true;
}

void RoomGiftManager::touchLayerTriggerTouchStar(Vec2 finger)
{
    for (Star& star : m_stars) {
        // The enabled test leaves out stars that are still dropping. Collecting changes an entry
        // but not the vector, so the loop may go on.
        if (star.node->isEnabled() && star.node->getContentRectInWorld().contains(finger))
            onStarTouchAble(star);
    }
}

void RoomGiftManager::autoGetStar()
{
    float wait = 0;
    for (auto star = m_stars.rbegin(); star != m_stars.rend(); ++star) {
        if (star->state == Star::State::Waiting) {
            collect(*star, wait);
            wait += CollectInterval;
        }
    }
}

void RoomGiftManager::collect(Star& star, float wait)
{
    KSSkeletonAnimation* node = star.node;
    // Set before the wait begins, so that a touch during the wait cannot collect the star a second
    // time.
    star.state = Star::State::Collected;
    node->setEnabled(false, true);
    // Must come before the delayed animation is started, or it would stop that too. It also cuts
    // off an unfinished drop together with its landing call, so stars should have landed before
    // they are collected.
    node->stopAllActions();
    node->runActionDelay(wait, [node] { node->playAnimation(CollectAnimation); });
}

void RoomGiftManager::onStarComplete(KSSkeletonAnimation& star, int track)
{
    // The listener hears other animations end as well, and those must not start the flight.
    if (star.getAnimationName(track) != CollectAnimation)
        return;

    star.cancelThisTouch();
    // The new parent comes first, because the target below is worked out in the coordinates the
    // star then moves in.
    QMNode::change_parent_without_move(&star, doIns()->getUILayer());
    star.setZOrder(doIns()->getLvLayer()->getZOrder() + AboveLevelButton);
    const Vec2 head = QMNode::self_pos_to_other(doIns()->getHeartsTarget(), &star, 0.5f, 0.5f, false);
    InteractiveAnimation::move(&star, TRAniTypeMove::Linear, head, 0, FlightSeconds, {}, 1, {},
                               [this, &star] { onStarArrived(findStar(&star)); });
}

void RoomGiftManager::onStarArrived(Star& star)
{
    // Only the sound is held back; the state and the message below follow for every star that
    // arrives.
    if (KSUtils::canClick("star_move_to_head_voice", ShortestVoiceGapMs))
        P032Sound::cue(UtilSoundKey::m_common011);
    star.state = Star::State::Arrived;
    // The node stays in the scene, unseen, until leaveRoomFinish or clearAll removes it.
    InteractiveAnimation::hideNotCleanUp(star.node, TRAniTypeHide::GrowAndFade);
    doIns()->sendMessageToIns(MainUtilEvent::AddOneLevelNumber);
}

bool RoomGiftManager::leaveRoomFinish()
{
    // The entry's RefPtr keeps the node alive while it leaves its parent; the entry itself is
    // erased afterwards.
    std::erase_if(m_stars, [](const Star& star) {
        if (star.state == Star::State::Arrived)
            star.node->removeFromParent();
        return star.state == Star::State::Arrived;
    });
    return m_stars.empty();
}

void RoomGiftManager::clearAll()
{
    // The member is emptied before the first node goes, so nothing called during the removal finds
    // a half-cleared list.
    for (const Star& star : std::exchange(m_stars, {}))
        star.node->removeFromParent();
}

}  // namespace tavro
