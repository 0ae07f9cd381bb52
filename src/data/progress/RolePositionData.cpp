/*
 * Remembers where a pet stands, as two coordinates and a flag that says whether they count. The
 * flag is believed on reading only if both coordinates are finite numbers.
 */
#include "data/progress/RolePositionData.h"

#include "data/progress/DataXmlTool.h"
#include "data/progress/RoleDataUtil.h"

#include <cmath>

namespace tavro {

void RolePositionStruct::readAll()
{
    // NAN as the fallback marks a missing coordinate, which 0 could not do, being a possible
    // position.
    const Vec2 saved{Settings::instance().getFloat(RoleDataUtil::getPosXKey(m_pet), NAN),
                     Settings::instance().getFloat(RoleDataUtil::getPosYKey(m_pet), NAN)};
    // Without both numbers, the pet is better off at its usual place than in a corner.
    const bool whole = std::isfinite(saved.x) && std::isfinite(saved.y);
    m_useful = whole && DataXmlTool::readBool(RoleDataUtil::getPosUsefulKey(m_pet));
    m_position = whole ? saved : Vec2();
}

void RolePositionStruct::setUseful(bool useful)
{
    m_useful = useful;
    DataXmlTool::writeBool(RoleDataUtil::getPosUsefulKey(m_pet), useful, true);
}

void RolePositionStruct::setPosX(float x)
{
    m_position.x = x;
    DataXmlTool::writeFloat(RoleDataUtil::getPosXKey(m_pet), x, true);
}

void RolePositionStruct::setPoxY(float y)
{
    m_position.y = y;
    DataXmlTool::writeFloat(RoleDataUtil::getPosYKey(m_pet), y, true);
}

Vec2 RolePositionData::getOneHousePosition(int pet)
{
    const RolePositionStruct* record = getOneHouseData(pet);
    // A known pet without a saved place gives a default Vec2, not Nowhere, so getOneHouseUseful is
    // needed to tell the two apart.
    return record ? Vec2(record->getPoxX(), record->getPoxY()) : Nowhere;
}

void RolePositionData::setOneHousePosition(int pet, Vec2 position)
{
    RolePositionStruct* record = getOneHouseData(pet);
    if (!record)
        return;

    // The flag is written only when it changes, which spares a flush on later moves.
    if (!record->getUseful())
        record->setUseful(true);
    record->setPosX(position.x);
    record->setPoxY(position.y);
}

}  // namespace tavro
