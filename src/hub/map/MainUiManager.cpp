/*
 * Runs the interface over an open room. showRoomUI starts a heart count for the house whose room
 * is Big, addNumberCounts feeds it, and update advances it and redraws the ring and number.
 * lvIncreaseFinish drops the count once it has settled, which lets the room close. The nodes
 * belong to the map's layout, and clicks go back to the rooms as messages through the map. Outside
 * a visit m_hearts may be empty, so it is tested before use.
 */
#include "hub/map/MainUiManager.h"

#include "data/Umeng.h"
#include "data/tables/MessageTemplate.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/text/Label.h"
#include "helpers/PressFeedback.h"
#include "helpers/QMGet.h"
#include "helpers/QMParticle.h"
#include "hub/map/P032Sound.h"
#include "toolkit/nodes/KSSprite.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float Margin = 20;
constexpr Size FingerSize{80, 80};
constexpr int HeartParticleZOrder = 10;
constexpr int LevelUpParticleZOrder = 100;

float getForegroundFadeSeconds()
{
    // The fade takes 0.2 s less than the zoom: 0.3 s for the default zoomSeconds of 0.5. Below a
    // zoom of 0.3 s the floor of 0.1 takes over, which also keeps the result from turning
    // negative.
    return std::max(P032::getP032Util()->zoomSeconds - 0.2f, 0.1f);
}

void reportLevelUp(int pet, int level)
{
    // The loop has no early exit, because the last report needs the state of every house.
    bool allAtTop = true;
    for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house) {
        const bool atTop = RoleLevelData::getInstance()->getOneHouseLv(house).isTop;
        allAtTop &= atTop;
        if (atTop && house == GameUtil::HouseMin)
            Umeng::sendDefaultLevelAll();
        if (house == pet)
            Umeng::sendLevelUp(pet, level);
    }
    if (allAtTop)
        Umeng::sendLevelAll();
}

}  // namespace

bool MainUiManager::init()
{
    m_layer = layout().getSubLayer("houseUI");
    m_foreground = layout().getSubLayer("bg_front");
    m_buildingIcon = QMGet::child<KSBase>("icon", "buildUI", &layout());
    // The foreground, the level's number, its ring and the pet's head only show: the stars fly to the level button
    // when the head is missing. Without the back button a room is still left by the back key.
    m_backButton = QMGet::need<KSSprite>("backButton", m_layer);
    m_levelButton = QMGet::need<KSLayer>("levelButton", m_layer);
    m_levelLabel = QMGet::need<Label>("num", m_levelButton);
    m_head = QMGet::need<KSSprite>("role", m_levelButton);
    // False makes create answer null, and the map's own init then fails too. Later code, such as
    // placeButtons, uses these two without a test.
    if (!m_buildingIcon || !m_levelButton)
        return false;
    initRing();

    const auto install = [this](KSBase& button, void (MainUiManager::*onClick)()) {
        PressFeedback::install(
            button, [] { P032Sound::cue(UtilSoundKey::m_button); },
            [this, onClick](bool clicked) {
                if (clicked && map().hasBigRoom())
                    (this->*onClick)();
            });
    };
    if (m_backButton)
        install(*m_backButton, &MainUiManager::onBackClicked);
    install(*m_levelButton, &MainUiManager::onLevelClicked);

    if (m_levelLabel)
        m_levelLabel->setText("0");
    if (auto* caption = QMGet::need<Label>("lv_text", m_levelButton))
        caption->setText(MessageTemplate::textOf("P032:petlv"));

    m_buildingIcon->saveCurrentProperties();
    // The state between visits is also the starting state: the layer is hidden and its buttons are
    // off.
    prepRoomScaleSmall();
    placeButtons();
    scheduleUpdate();
    return true;
}

Node* MainUiManager::getHeartsTarget() const
{
    if (m_head)
        return m_head;
    return m_levelButton;
}

void MainUiManager::initRing()
{
    // The layout's sprite is the template: the timer takes over its position and z-order, and the
    // sprite is hidden behind it. Without the sprite m_ring stays null, which showHearts and
    // placeButtons allow for.
    KSSprite* source = QMGet::need<KSSprite>("01", m_levelButton);
    if (!source)
        return;

    const auto ring = ProgressTimer::create(*source, ProgressTimer::Kind::Radial);
    m_ring = ring;
    ring->setPosition(source->getPosition());
    m_levelButton->addChild(ring, source->getZOrder());
    source->setVisible(false);
}

void MainUiManager::update(float seconds)
{
    // Comes before the early return, so that the buttons keep following the layout when no hearts
    // are being counted.
    placeButtons();
    if (!m_hearts || m_hearts->isSettled())
        return;

    if (m_hearts->advance(seconds))
        celebrateLevel();
    showHearts();
}

/// They follow the scene's own interface, which makes way for a banner.
void MainUiManager::placeButtons()
{
    const KSLayer* leader = map().getTopLayer();
    // How far the top layer is from its saved place. Added to both corners, it moves the buttons
    // along: a layer 100 higher than saved lifts them by 100.
    const Vec2 shift = leader->getPosition() - leader->getSavedPosition();
    const Rect visible = map().getVisibleRect();
    const Vec2 topLeft = Vec2(visible.left() + Margin, visible.top()) + shift;
    const Vec2 topRight = Vec2(visible.right() - Margin, visible.top()) + shift;

    const Size ring = m_ring ? m_ring->getContentSize() : m_levelButton->getContentSize();
    const Vec2 icon = m_buildingIcon->nodeInstance()->getContentSize().center();
    if (m_backButton) {
        const Vec2 back = m_backButton->getContentSize().center();
        m_backButton->setPositionWorld(topLeft + Vec2(back.x, -back.y - Margin));
    }
    // The y axis points up, so subtracting moves down. A ring of 120 by 120 puts the button 60 to
    // the left of the corner and 80 below it.
    m_levelButton->setPositionWorld(topRight - Vec2(ring.width / 2, ring.height / 1.5f));
    m_buildingIcon->setPositionWorld(topRight - icon - Vec2(0, Margin));
}

bool MainUiManager::uiContainsPropTouchPoint(Vec2 point) const
{
    // A button is near when its "unTouch" layer overlaps a box of 80 by 80 around the point. One
    // without that layer never counts.
    const auto isNear = [finger = Rect::around(point, FingerSize)](const Node* button) {
        const KSLayer* area = QMGet::ks_layer("unTouch", button);
        return area && area->getSelfRectInWorld().intersects(finger);
    };
    return isNear(m_levelButton) || isNear(m_backButton);
}

void MainUiManager::visibleBuildLvButton(bool visible)
{
    // This acts on the building's icon, not on m_levelButton. Both calls go together, so that a
    // hidden icon is disabled as well.
    m_buildingIcon->nodeInstance()->setVisible(visible);
    m_buildingIcon->setEnabled(visible, true);
}

void MainUiManager::onBackClicked()
{
    if (!map().isRoomTouchEnable())
        return;

    // Both switches go off before the rooms are told. The back key tests the same room touch flag,
    // so it cannot send the message a second time while the room closes.
    setButtonEnable(false);
    map().disableRoomTouch();
    map().sendMessageToRoom(MainUtilEvent::UIBackButtonClicked);
}

void MainUiManager::onLevelClicked()
{
    // Room touch stays on here, unlike in onBackClicked, so the back key still works. showRoomUI
    // enables the buttons again.
    setButtonEnable(false);
    map().sendMessageToRoom(MainUtilEvent::UILvButtonClicked);
}

void MainUiManager::doRoomScaleBigBegin()
{
    if (!m_foreground)
        return;
    // A fade in that is still running from the last visit would work against the fade out.
    m_foreground->stopAllActions();
    m_foreground->runActionFadeOut(getForegroundFadeSeconds());
    visibleBuildLvButton(false);
}

void MainUiManager::showRoomUI()
{
    // A count left from an earlier visit must go even if no room is big, or addNumberCounts would
    // go on feeding it.
    m_hearts.reset();
    if (const int house = map().getRoomIndexWithStatus(P032::RoomScaleStatus::Big); house != 0) {
        m_hearts.emplace(house);
        // update draws nothing while the counter is settled, so without this call the ring and
        // number of the previous room could stay.
        showHearts();
        if (m_head)
            m_head->loadSpriteTexture(formatText("game/P032_main/level/%03d.png", house));
    }
    removeLevelUpParticle();
    setLayerVisible(true);
    setButtonEnable(true);
    // Sent last, so that the rooms hear of it when the layer is visible and its buttons work.
    map().sendMessageToRoom(MainUtilEvent::UILayerShowFinish);
}

void MainUiManager::addNumberCounts(int hearts)
{
    if (!m_hearts || m_hearts->isAtTop())
        return;

    // The ring and the number do not change here; update moves them as the counter advances.
    m_hearts->add(hearts);
    Node* head = getHeartsTarget();
    QMParticle::add("particles/heart_boom.plist", head, HeartParticleZOrder, head->getContentSize().center());
}

void MainUiManager::showHearts()
{
    // A fraction of 0.25 becomes 25 on the ring.
    if (m_ring)
        m_ring->setPercentage(m_hearts->getFraction() * 100);
    if (m_levelLabel)
        m_levelLabel->setText(std::to_string(m_hearts->getLevel()));
}

void MainUiManager::celebrateLevel()
{
    // A second level gained soon after the first replaces its particle, so that only one is kept
    // track of.
    removeLevelUpParticle();
    Node* head = getHeartsTarget();
    m_levelUpParticle =
        QMParticle::add("particles/levelup.plist", head, LevelUpParticleZOrder, head->getContentSize().center());
    reportLevelUp(m_hearts->getPet(), m_hearts->getLevel());
    P032Sound::cue(P032Sound::PetLevelUp);
}

void MainUiManager::removeLevelUpParticle()
{
    if (const auto particle = std::exchange(m_levelUpParticle, nullptr))
        particle->removeFromParent();
}

bool MainUiManager::lvIncreaseFinish()
{
    // No count at all also means finished, so asking again after the reset still answers true. The
    // map turns false into Wait and true into Done.
    if (m_hearts && !m_hearts->isSettled())
        return false;

    m_hearts.reset();
    return true;
}

void MainUiManager::prepRoomScaleSmall()
{
    setLayerVisible(false);
    setButtonEnable(false);
    removeLevelUpParticle();
}

void MainUiManager::doRoomScaleSmallEnd()
{
    if (m_foreground)
        m_foreground->runActionFadeIn(getForegroundFadeSeconds());
    visibleBuildLvButton(true);
}

}  // namespace tavro
