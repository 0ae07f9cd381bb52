/*
 * Plays a delivery as a chain of callbacks. sendGift prepares the box and starts the drive in, the
 * end of that animation starts flyBox, and the flight's last action calls onBoxArrived. From there
 * either the star flies and the building manager takes over, or driveOut runs at once. The box
 * leaves the car's layer for its flight, and onBoxArrived puts it back.
 */
#include "hub/map/MainSendGiftManager.h"

#include "data/progress/BigRoomLevelUpData.h"
#include "data/progress/GiftData.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "helpers/QMRead.h"
#include "hub/building/MainBuildingManager.h"
#include "hub/map/P032Sound.h"
#include "hub/room/GiftBox.h"
#include "toolkit/layout/KSActionTimeline.h"

namespace tavro {

namespace {

constexpr float BoxFlightSeconds = 1;
constexpr float StarFlightSeconds = 2;

/// Where the timeline is missing, its end comes at once.
void listenTo(KSActionTimeline* timeline, const std::function<void(const std::string&)>& onEvent)
{
    // Each stage waits for the end event of the one before. Without this call a missing timeline
    // would stall the delivery, and after driveOut the map's touch would stay off.
    timeline ? timeline->setFrameEventCallback(onEvent) : onEvent(AnimationEndEvent);
}

}  // namespace

bool MainSendGiftManager::init()
{
    m_actionLayer = layout().getSubLayer("actionLayer");
    m_car = layout().getSubLayer("carLayer");
    const Node* load = QMGet::need("posNode", m_car);
    const auto star = KSSprite::create("game/P032_main/build_level/star.png");
    if (!m_actionLayer || !load || !star)
        return false;

    // The gift goes two orders above the star at the same spot, so it is drawn over the star until
    // it flies off.
    const auto gift = GiftBox::add(*m_car, load->getZOrder() + 2, load->getPosition(), "particles/blink_gift.plist");
    if (!gift)
        return false;

    m_box = gift->box;
    m_glow = gift->glow;
    m_star = star;
    star->setPosition(load->getPosition());
    m_car->addChild(star, load->getZOrder());
    setLayerVisible(false);
    return true;
}

bool MainSendGiftManager::sendGift()
{
    const int game = GameUtil::getInstance()->getLastGameIndex();
    const int house = GameUtil::getInstance()->getGamePersonTag();
    if (!GameUtil::isUsefulGameNumber(game) ||
        !GameUtil::isUsefulLevelUpNumber(GiftData::getInstance()->getGiftLevel(house)))
        return false;

    GiftBox::wrapFor(*m_box, game);
    // This visibility is also the decision that onBoxArrived reads later: a visible star flies,
    // and a hidden one sends the car straight out.
    m_star->setVisible(BigRoomLevelUpData::getInstance()->getOneHouseLevelInfo(house).fraction < 1);
    setLayerVisible(true);
    listenTo(layout().playAnimationOnly("carIn"), [this](const std::string& event) { onCarInEvent(event); });
    return true;
}

void MainSendGiftManager::onCarInEvent(const std::string& event)
{
    // The three tests are independent, so one event can both play its own sound and stop the
    // running one. An event with a colon in it is taken as the name of a sound.
    if (event.find(':') != std::string::npos)
        Common::sound.play(event);
    if (event == P032Sound::CarStopping)
        Common::sound.stop(P032Sound::CarRunning);
    if (event == AnimationEndEvent)
        flyBox();
}

ActionPtr MainSendGiftManager::makeFlightPath(int house) const
{
    const std::string file = formatText("game/P032_main/giftLine/giftline%02d.plist", house);
    // flyBox has already moved the box to the action layer, so this is the difference between the
    // box's place in the layout and its place in that layer.
    const Vec2 offset = m_box->getPositionInNode(&layout()) - m_box->getPosition();
    const auto readFirstCurve = [&](float segmentSeconds) {
        Vec2 start;
        const auto curves = QMRead::readBezierLine(file, segmentSeconds, offset, false, start);
        return curves.empty() ? CurveFile::Actions() : curves.front();
    };

    // The first action only places the box.
    const std::size_t actions = readFirstCurve(BoxFlightSeconds).size();
    // The file is read once to count the actions and again with the right time for each. With 5
    // actions, 4 of them fly, at 0.25 seconds each, so the flight lasts as long as the scaling
    // beside it. The divisor is at least 1, also for an empty curve.
    return sequence(readFirstCurve(BoxFlightSeconds / static_cast<float>(actions < 2 ? 1 : actions - 1)));
}

void MainSendGiftManager::flyBox()
{
    // The house is read again here and not kept from sendGift, so it must not change while the car
    // drives in.
    const int house = GameUtil::getInstance()->getGamePersonTag();
    const Vec2 scale = map().getRoomScale(house) * RoomUtil::getInstance()->getGiftInSamllRoomScale();
    QMNode::change_parent_without_move(m_box, m_actionLayer);
    // The two scales multiply: a room at 0.5 on the map and a gift at 0.4 within it bring the box
    // down to 0.2.
    m_box->runAction(sequence(spawn(makeFlightPath(house), scaleTo(BoxFlightSeconds, scale.x, scale.y)),
                              call([this] { onBoxArrived(); })));
    P032Sound::cue(P032Sound::GiftFlying);
}

void MainSendGiftManager::onBoxArrived()
{
    map().sendMessageToRoom(MainUtilEvent::CarGiftMoveToHouseFinish);
    m_box->setVisible(false);
    m_glow->setVisible(false);
    m_car->addChild(m_box);
    QMNode::restore_save_all_status(m_box, 0);
    QMSound::stop(P032Sound::GiftFlying);
    m_star->isVisible() ? flyStar() : driveOut();
}

void MainSendGiftManager::flyStar()
{
    Node* layer = layout().getSubLayer("buildUI");
    const Node* icon = QMGet::node("icon", layer);
    m_star->stopAllActions();
    QMNode::change_parent_without_move(m_star, layer);
    m_star->setZOrder(icon->getZOrder() + 5);

    // The trail lies above the icon but below the star, which is at 5. Both callbacks share
    // ownership of it, and it may be null, in which case the star flies without one.
    const RefPtr<ParticleSystem> trail =
        QMParticle::add_by_node("particles/build_exp.plist", m_star, icon->getZOrder() + 1);
    const auto pullTrail = [trail](Node& star, float) {
        if (trail)
            trail->setPosition(star.getPosition());
    };
    const auto arrive = [this, trail] {
        P032Sound::cue("Common:017");
        if (trail)
            trail->stop();
        // This path does not call driveOut. Whoever takes over must do so, since that is what
        // turns the map's touch on again.
        map().doMainBuildManager()->increaseAction();
    };
    m_star->runAction(sequence(
        spawn(easeSineOut(moveTo(StarFlightSeconds, icon->getPosition())), tween(StarFlightSeconds, pullTrail)), hide(),
        call(arrive)));
}

void MainSendGiftManager::driveOut()
{
    GameUtil::getInstance()->gameUnFinishClearLastAllIndex();
    Common::sound.play(P032Sound::CarRunning);
    listenTo(layout().playAnimationOnly("carOut"), [this](const std::string& event) {
        if (event != AnimationEndEvent)
            return;
        setLayerVisible(false);
        map().setTouchOn(true);
        Common::sound.stop(P032Sound::CarRunning);
    });
}

}  // namespace tavro
