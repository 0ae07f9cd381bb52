/*
 * Makes picture props and keeps the touch pulse apart from the scale that a pinch sets. The scale
 * without the pulse is noted when a touch begins and after a pinch step, and is put back when the
 * touch ends.
 */
#include "hub/room/PropSprite.h"

#include "data/GameUtil.h"
#include "data/progress/DataUtil.h"
#include "engine/actions/Actions.h"
#include "hub/itembar/DScrollItem.h"

namespace tavro {

namespace {

constexpr int PulseTag = 987;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 0.1f;

}  // namespace

RefPtr<PropSprite> PropSprite::create(int house, int number)
{
    if (!GameUtil::isUsefulHouseNumber(house) || !DataUtil::isUsefulPropNumber(number) ||
        DScrollUtil::isSkeletonProp(number))
        return nullptr;

    const auto prop = makeRef<PropSprite>(house, number);
    return prop->initWithFile(DScrollUtil::getNormalProp(house, number)) ? prop : nullptr;
}

RefPtr<PropSprite> PropSprite::create(const DScrollItem& item)
{
    return create(item.getHouseIndex(), item.getItemIndex());
}

void PropSprite::utilInit()
{
    setZoomAble(true);
    setZoomMinScale(SmallestScale);
    setZoomMaxScale(LargestScale);
    setRotateAble(true);
}

void PropSprite::doTouchBegin()
{
    stopAllActions();
    m_baseScale = getScale();
    // From a scale of 1 the prop grows to 1.2 and is back at 1 after 0.2 seconds.
    runAction(sequence(scaleTo(PulseSeconds, m_baseScale * PulseScale), scaleTo(PulseSeconds, m_baseScale)), PulseTag);
}

void PropSprite::touchesMoved(const std::vector<Touch>& touches)
{
    const float before = getScale();
    KSSprite::touchesMoved(touches);
    // A difference within this one call comes from the pinch, not the pulse. Plain moves and turns
    // let the pulse run on.
    if (getScale() == before)
        return;

    stopActionByTag(PulseTag);
    m_baseScale = getScale();
}

void PropSprite::doTouchEnd()
{
    // A short tap can end in mid-pulse, and the prop would otherwise stay swollen.
    stopActionByTag(PulseTag);
    setScale(m_baseScale);
}

}  // namespace tavro
