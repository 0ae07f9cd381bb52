/*
 * Builds an animated prop from a skeleton file and an atlas that share one base path, the one
 * DScrollUtil gives for the house and number. Both create calls end in the same load, and a failed
 * load gives null instead of a prop.
 */
#include "hub/room/PropSkeleton.h"

#include "hub/itembar/DScrollItem.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

namespace tavro {

PropSkeleton::PropSkeleton(const RefPtr<KSSkeletonData>& data, int house, int number)
    : KSSkeletonAnimation(data), PropInterface(static_cast<KSBase&>(*this), house, number)
{
    update(0);
}

RefPtr<PropSkeleton> PropSkeleton::create(int house, int number, float /*scale*/)
{
    const std::string name = DScrollUtil::getNormalProp(house, number);
    KSSkeletonData* data = KSSkeletonDataCache::getInstance()->addSkeletonData(name + ".json", name + ".atlas");
    return data ? makeRef<PropSkeleton>(data, house, number) : nullptr;
}

RefPtr<PropSkeleton> PropSkeleton::create(const DScrollItem& item)
{
    return create(item.getHouseIndex(), item.getItemIndex());
}

}  // namespace tavro
