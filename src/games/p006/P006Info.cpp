/*
 * Builds a square badge from a frame, a picture and an arrow, and turns the arrow towards the item
 * at each scheduled update.
 */
#include "games/p006/P006Info.h"

#include "toolkit/utils/KSUtils.h"

namespace tavro::p006 {

namespace {
constexpr std::uint8_t Faint = 80;
}  // namespace

RefPtr<P006Info> P006Info::create(P006Trigger& item)
{
    auto badge = makeRef<P006Info>(item);
    return badge->init() ? badge : nullptr;
}

bool P006Info::init()
{
    m_arrow = KSSprite::create("game/P006_seabed/infoUi/arrow.png");
    if (!m_arrow)
        return false;

    // The side is twice the arrow's width and the arrow is anchored at its left end, so it swings
    // about the middle without leaving the badge. The size must be set before addInMiddle reads
    // its centre.
    const float radius = m_arrow->getContentSize().width;
    setContentSize({2 * radius, 2 * radius});
    setAnchorIgnored(false);
    m_arrow->setAnchor({0, 0.5f});
    addInMiddle(m_arrow, 3);
    if (m_item.hasPearl() || m_item.hasKey())
        addInMiddle(KSSprite::create(m_item.hasPearl() ? "game/P006_seabed/pearl.png" : "game/P006_seabed/key.png"), 2);
    addInMiddle(KSSprite::create("game/P006_seabed/infoUi/frame.png"), 1);
    schedule(&P006Info::updateArrowRotation);
    return true;
}

void P006Info::addInMiddle(const RefPtr<KSSprite>& sprite, int zOrder)
{
    // A frame or picture that fails to load is left out; only the arrow is essential.
    if (!sprite)
        return;
    sprite->setPosition(getContentSize().center());
    addChild(sprite, zOrder);
}

void P006Info::setInScreenShow(bool faint)
{
    setOpacity(faint ? Faint : Opaque);
}

void P006Info::updateArrowRotation(float /*seconds*/)
{
    const Vec2 origin = m_pointsFromPet && m_petPosition ? m_petPosition() : m_arrow->getWorldPosition();
    m_arrow->setRotation(-KSUtils::twoPointDegreeNormal(m_item.getTriggerRealWPos(), origin));
}

}  // namespace tavro::p006
