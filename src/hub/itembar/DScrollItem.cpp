/*
 * Builds one icon of the item bar and computes how it steps aside. The displacement starts from
 * the stored rest position and depends on which side of a point the item rests, and on how far the
 * lifted item or the prop has come. A gift also carries a skeleton, whose idle loop gives way to a
 * light animation in a cycle of timer, animation and completion listener.
 */
#include "hub/itembar/DScrollItem.h"

#include "engine/core/Random.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "hub/room/PropInterface.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float ShortestWaitForLight = 3;
constexpr float LongestWaitForLight = 8;
constexpr int HeartsZOrder = 100;

}  // namespace

RefPtr<DScrollItem> DScrollItem::create(ItemType type, int house, int number, bool clone)
{
    const auto item = makeRef<DScrollItem>();
    return item->init(type, house, number, clone) ? item : nullptr;
}

bool DScrollItem::init(ItemType type, int house, int number, bool clone)
{
    m_type = type;
    m_house = house;
    m_number = number;
    m_clone = clone;
    // The icon comes first, because initInvitation centres the skeleton on its size. If either
    // fails, create returns null.
    return initWithFile(DScrollUtil::getIconFilePath(type, house, number)) && (!isTypeGift() || initInvitation());
}

bool DScrollItem::initInvitation()
{
    const auto invitation = KSSkeletonAnimation::createWithFile(m_giftSkeletonFilePath);
    if (!invitation)
        return false;

    m_invitation = invitation;
    addChild(invitation);
    invitation->setPosition(getContentSize().center());
    invitation->setSkin(formatText("invitation%d", m_number));
    invitation->playAnimation(m_giftStrIdle, true);
    invitation->setCompleteListener([this](int track, int) { onGiftSkeletonComplete(track); });
    setUpdatePlayLightOpen(true);
    return true;
}

void DScrollItem::paperChange(int number)
{
    m_number = number;
    loadSpriteTexture(DScrollUtil::getIconFilePath(m_type, m_house, number));
    setPosition(m_fromPosition);
    setZoder(true);
    clearFromPos();
}

float DScrollItem::getFixMoveLength() const
{
    // Each side closes half the gap. For an item 100 wide, held up by half its height, that is 0.5
    // * (100 + 60) / 2 = 40. From one full height on it is 80 per side, and the neighbours stand
    // 60 apart again.
    return std::clamp(getLift(), 0.0f, 1.0f) * (getItemSizeWidth() + getSpace()) / 2;
}

void DScrollItem::setFixPos(const DScrollItem* dragItem, const DScrollItem* neighbour, bool leftOfNeighbour)
{
    if (!dragItem || !neighbour)
        return;

    const float distance = (getItemSizeWidth() + neighbour->getItemSizeWidth()) / 2 + getSpace();
    // Builds on the neighbour's rest position, since its current one may be displaced: widths of
    // 100 and 140 give 120 + 60 = 180.
    m_fixPosition = neighbour->m_fixPosition + Vec2(leftOfNeighbour ? -distance : distance, 0);
    fixMove(*dragItem);
}

void DScrollItem::backToFixPos(float /*duration*/)
{
    stopAllActions();
    setPosition(m_fixPosition);
}

void DScrollItem::fixMove(const DScrollItem& dragItem)
{
    if (propInMySide(dragItem.m_fromPosition) != 0)
        propInMove(dragItem.m_fromPosition, -dragItem.getFixMoveLength());
}

void DScrollItem::fixMove(const PropInterface& prop, float length)
{
    propInMove(QMNode::world_to_node(this, prop.getCenterWPos(), false), length);
}

Vec2 DScrollItem::getAfterPorpInPos(Vec2 point, float length) const
{
    return m_fixPosition + Vec2(propInMySide(point) <= 0 ? -length : length, 0);
}

void DScrollItem::playGiftSkeletonJumpAnimaiton()
{
    if (!m_invitation || m_invitation->getPlayingAnimationName() == m_giftStrJump)
        return;

    m_invitation->stopAllAnimation();
    m_invitation->playAnimation(m_giftStrJump);
}

void DScrollItem::setUpdatePlayLightOpen(bool on)
{
    unschedule(&DScrollItem::updatePlayLight);
    if (!on)
        return;

    resetPlayLightTime();
    schedule(&DScrollItem::updatePlayLight);
}

void DScrollItem::resetPlayLightTime()
{
    m_secondsToLight = Random::effects().between(ShortestWaitForLight, LongestWaitForLight);
}

void DScrollItem::updatePlayLight(float seconds)
{
    m_secondsToLight -= seconds;
    if (m_secondsToLight > 0)
        return;

    setUpdatePlayLightOpen(false);
    // If the light animation is already running, this call does nothing, and the end of that
    // animation starts the timer again.
    playGiftSkeletonJumpAnimaiton();
}

void DScrollItem::onGiftSkeletonComplete(int track)
{
    if (m_invitation->getAnimationName(track) != m_giftStrJump)
        return;

    m_invitation->playAnimation(m_giftStrIdle, true);
    setUpdatePlayLightOpen(true);
}

void DScrollItem::addNewItemParticles()
{
    if (!m_hearts)
        m_hearts = QMParticle::add("particles/heart.plist", this, HeartsZOrder, getContentSize().center());
}

void DScrollItem::removeNewItemParticles()
{
    // Emptying the member first makes a second removal do nothing, and lets a later call add new
    // hearts.
    if (const auto hearts = std::exchange(m_hearts, nullptr))
        hearts->removeFromParent();
}

}  // namespace tavro
