/*
 * Fills the sea bed with items from a randomly chosen arrangement and carries what the pet takes
 * to where it belongs. A touch on a sprite is traced back to its item, which decides the result
 * and calls back here: a pearl flies to a free slot in the bar, a key to a locked box while the
 * camera follows. The bar has to be set up before the items, because addHint makes no badge
 * without it. The game ends from the landing of a pearl, once no item has one left.
 */
#include "games/p006/P006.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "games/p006/P0006Sound.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMUtil.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p006 {

namespace {
constexpr int PearlCount = 5;
constexpr float PearlFlightSeconds = 0.8f;
constexpr float BarMargin = 15;
}  // namespace

void P006::initPearlBar()
{
    m_pearlBar = QMGet::need<KSSprite>("bar", m_uiLayer);
    for (int number = 1; number <= PearlCount; ++number) {
        // A slot missing from the scene is skipped, which leaves fewer free slots.
        if (auto* slot = QMGet::need<KSSprite>(ToNumberComplete::to2Number(number), m_pearlBar)) {
            slot->setVisible(false);
            m_freeSlots.push_back(slot);
        }
    }
    m_clockBack = QMGet::child("back", "bar00", getSceneJson());
    // Placed once right away, so that the bar does not wait for the first scheduled update.
    updatePearlBarPos(0);
    schedule(&P006::updatePearlBarPos);
}

void P006::initItems()
{
    const auto& arrangements = ConfigDataTemplate<P006minePos>::mapdata();
    const auto chosen = std::next(arrangements.begin(), KSUtils::randomInt(static_cast<int>(arrangements.size())));
    std::vector<int> kinds;
    QMUtil::decompositionString(kinds, chosen->second.kinds);

    const KSLayer* places = getSceneJson()->getSubLayer("items");
    // Stops at the shorter of the two lists, so places beyond the listed kinds stay as they are.
    for (std::size_t index = 0; places && index < std::min(kinds.size(), places->getChildren().size()); ++index) {
        Node* place = places->getChildren()[index];
        // A kind below 1 means an empty place, which is hidden. The badges and callbacks keep
        // references to the items, so the elements of m_items must not move in memory.
        if (auto* layer = dynamic_cast<KSLayer*>(place); layer && kinds[index] >= 1)
            addHint(m_items.emplace_back(kinds[index], *layer, *this));
        else
            place->setVisible(false);
    }
}

P006Trigger* P006::getTriggerByNode(const Node* node)
{
    const auto found =
        std::ranges::find_if(m_items, [node](const P006Trigger& item) { return item.isChildTouch(node); });
    return found == m_items.end() ? nullptr : &*found;
}

bool P006::onTriggerTouchAble(Node* node, KSTouchEvent* event)
{
    P006Trigger* item = m_touchOn ? getTriggerByNode(node) : nullptr;
    // Relies on the order of Result: Nothing and StoneInTheWay come first and leave both the hint
    // countdown and the swim alone.
    if (!item || item->onTriggerNodeTouchAble(event->touch.location) <= P006Trigger::Result::StoneInTheWay)
        return false;

    toUpdateNextVisiblePostionTip(true, true);
    m_guide->stopMove();
    return true;
}

void P006::updateForTrigger(float /*seconds*/)
{
    for (P006Trigger& item : m_items)
        item.updateVisibleParticle();
}

bool P006::doKeyMoveToLockBox(P006Trigger& keyItem)
{
    std::vector<P006Trigger*> locked;
    for (P006Trigger& item : m_items) {
        if (item.hasUnLockBox())
            locked.push_back(&item);
    }
    // The key has already been marked as taken by then; it just makes no flight.
    if (locked.empty())
        return false;
    P006Trigger* boxItem = locked[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(locked.size())))];
    // Linked both ways, so that keyMoveToLockBoxEnd finds the box through the key.
    keyItem.setInteractionPtr(boxItem, true);

    setTouchOn(false);
    setControlRollByNode(true);
    schedule(&P006::updateRollLayerByControlNode);
    // These saved positions are where keyMoveFinishLayerRollBack brings the layers back to.
    for (const auto& [layer, factor] : m_rollLayers)
        layer->saveCurrentPosition();
    // The pet's layer does not scroll, so it holds on to the sea bed while the camera is away.
    m_followMarker->setPositionFromNode(m_role);
    m_role->followNode(m_followMarker);

    KSSprite& key = *keyItem.getKeyPtr();
    key.setVisible(false);
    // Must be set before the first updateRollLayerByControlNode, which takes the difference from
    // it as the key's step.
    m_lastKeyPosition = QMNode::pos_to_other(&key, m_flyingKey, false);
    const Vec2 lock = QMNode::pos_to_other(boxItem->getBoxPtr(), m_flyingKey, false);
    m_flyingKey->stopAllActions();
    m_flyingKey->setPosition(m_lastKeyPosition);
    m_flyingKey->setScale(key.getScaleX(), key.getScaleY());
    m_flyingKey->setRotation(key.getRotation());
    m_flyingKey->setOpacity(Opaque);
    m_flyingKey->setVisible(true);

    P0006Sound::cue(P0006Sound::KeyFlies);
    // Dividing the distance by KeySpeed keeps the average speed the same for near and far boxes.
    // The box opens after the fade, and half a second later the camera starts back.
    m_flyingKey->runAction(sequence(easeSineInOut(moveTo(m_lastKeyPosition.distanceTo(lock) / KeySpeed, lock)),
                                    fadeOut(0.3f), call([this, &keyItem] { keyMoveToLockBoxEnd(keyItem); }), hide(),
                                    after(0.5f, [this] { keyMoveFinishLayerRollBack(); })));
    return true;
}

void P006::keyMoveToLockBoxEnd(P006Trigger& keyItem)
{
    QMSound::stop(P0006Sound::KeyFlies);
    unschedule(&P006::updateRollLayerByControlNode);
    keyItem.getInteractionPtr()->openUnlockBox();
}

void P006::doUiLayerAddPearl(const KSSprite& pearl)
{
    if (m_freeSlots.empty()) {
        logWarning("宝箱里面的珍珠数量大于了需要获得的珍珠数量");
        return;
    }
    KSSprite* slot = m_freeSlots.front();
    // Given up at take-off rather than on landing, so a second pearl taken within the 0.8 seconds
    // heads for another slot.
    m_freeSlots.erase(m_freeSlots.begin());

    const auto copy = KSSprite::create();
    copy->initWithFile(pearl.getSpriteFileName());
    m_pearlBar->addChild(copy, slot->getZOrder());
    // Scale and position are converted from the pearl's own place, so the copy starts out looking
    // just like the pearl on the sea bed.
    const Vec2 scale = pearl.getScaleInNode(m_pearlBar);
    copy->setScale(scale.x, scale.y);
    copy->setPosition(QMNode::pos_to_other(&pearl, copy, false));

    ++m_pearlsInFlight;
    copy->runAction(sequence(spawn(easeSineOut(moveTo(PearlFlightSeconds, slot->getPosition())),
                                   scaleTo(PearlFlightSeconds, slot->getScaleX(), slot->getScaleY())),
                             call([this, slot] { actionPearlMoveToBarEnd(*slot); }), removeSelf()));
}

void P006::actionPearlMoveToBarEnd(KSSprite& slot)
{
    // The slot takes over from the copy, which the same sequence removes next.
    slot.setVisible(true);
    P0006Sound::cue(P0006Sound::PearlLands);
    --m_pearlsInFlight;
    if (areAllPearlsTaken())
        gameEnd();
}

bool P006::areAllPearlsTaken() const
{
    // Items without a pearl count as taken.
    return std::ranges::all_of(m_items, &P006Trigger::pearlIsTakenAway);
}

void P006::updatePearlBarPos(float /*seconds*/)
{
    if (!m_pearlBar)
        return;

    const Rect area = getFreeArea();
    const float left = QMNode::world_to_node(m_pearlBar, area.origin(), false).x;
    // With the free area's left edge at 0 and a bar 300 wide, x becomes 165.
    m_pearlBar->setPositionX(left + m_pearlBar->getContentSize().width / 2 + BarMargin);

    Node* clock = getSceneJson()->findSubNode("jd_bar");
    if (clock && m_clockBack) {
        const Vec2 place{area.center().x, area.top() - m_clockBack->getContentSize().height / 2};
        clock->setPosition(QMNode::world_to_node(clock, place, false));
    }
}

}  // namespace tavro::p006
