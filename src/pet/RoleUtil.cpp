/*
 * Builds picture paths from a slot and a number, and turns the dress table's slot lists into a
 * lookup by part, once, in the constructor.
 */
#include "pet/RoleUtil.h"

#include "data/tables/DressTables.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

bool DressSlotAtt::isMesh(const std::string& slot) const
{
    return std::ranges::count(meshSlots, slot) > 0;
}

RoleUtil::RoleUtil()
{
    for (const auto& [key, row] : ConfigDataTemplate<DressUpSlot>::mapdata()) {
        KSUtils::split(row.slots, ":", m_parts[key].slots);
        KSUtils::split(row.subset, ":", m_parts[key].meshSlots);
    }
}

std::string RoleUtil::getDressPicture(const std::string& slot, int number)
{
    // Slot "dress10" and number 4 end in "dress10/clothes04_dress10.png".
    return getDressFilePath(slot) + formatText("/clothes%02d_%s.png", number, slot.c_str());
}

std::string RoleUtil::getBlinkPicture(const std::string& slot, int number, int frame)
{
    return getDressFilePath(slot) + formatText("/clothes%02d_%d_%s.png", number, frame, slot.c_str());
}

const DressSlotAtt* RoleUtil::getSlotAtt(const std::string& part) const
{
    const auto found = m_parts.find(part);
    // The pointer stays good as long as this object, since only the constructor fills the map.
    return found == m_parts.end() ? nullptr : &found->second;
}

}  // namespace tavro
