/*
 * Moves props between the bar and the room, and saves how each one stands there. PropData looks up
 * the record and checks its location, then PropStruct changes its fields and writes them under
 * their keys. Writes are mostly made without a flush, so that a group of them goes out with the
 * last one or with a single flush at the end.
 */
#include "data/progress/PropData.h"

#include "data/progress/DataUtil.h"
#include "data/progress/DataXmlTool.h"
#include "engine/core/Log.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro {

PropStruct::PropStruct(int house, int prop)
    : OwnedItem(house, DataUtil::getUsefulPropNumber(prop), DataUtil::getPropLocationXmlKey)
{
    readProp();
}

void PropStruct::readProp()
{
    // The location has to be known first, because a placement is read only for a prop that is
    // shown. A newly made record in the bar keeps its defaults, such as scale 1.
    readLocation();
    if (!isShown())
        return;

    m_z = DataXmlTool::readInt(DataUtil::getPropZoderXmlKey(getHouseIndex(), getIndex()));
    // A place that cannot be read is better taken as none than as a corner.
    m_x = Settings::instance().getFloat(DataUtil::getPropPosXXmlKey(getHouseIndex(), getIndex()), NAN);
    m_y = Settings::instance().getFloat(DataUtil::getPropPosYXmlKey(getHouseIndex(), getIndex()), NAN);
    m_scale = DataXmlTool::readFloat(DataUtil::getPropScaleXmlKey(getHouseIndex(), getIndex()));
    m_rotation = DataXmlTool::readFloat(DataUtil::getPropRotationXmlKey(getHouseIndex(), getIndex()));
}

void PropStruct::setZ(int z, bool flush)
{
    m_z = z;
    DataXmlTool::writeInt(DataUtil::getPropZoderXmlKey(getHouseIndex(), getIndex()), z, flush);
}

void PropStruct::setX(float x, bool flush)
{
    m_x = x;
    DataXmlTool::writeFloat(DataUtil::getPropPosXXmlKey(getHouseIndex(), getIndex()), x, flush);
}

void PropStruct::setY(float y, bool flush)
{
    m_y = y;
    DataXmlTool::writeFloat(DataUtil::getPropPosYXmlKey(getHouseIndex(), getIndex()), y, flush);
}

void PropStruct::setS(float scale, bool flush)
{
    m_scale = scale;
    DataXmlTool::writeFloat(DataUtil::getPropScaleXmlKey(getHouseIndex(), getIndex()), scale, flush);
}

void PropStruct::setR(float rotation, bool flush)
{
    m_rotation = rotation;
    DataXmlTool::writeFloat(DataUtil::getPropRotationXmlKey(getHouseIndex(), getIndex()), rotation, flush);
}

void PropStruct::showInHouse(Vec2 position, int z)
{
    setShow();
    resetPlacement(position, z);
}

void PropStruct::oneBackToBar()
{
    setNew();
    resetPlacement({}, 0);
}

// Scale and rotation start afresh at 1 and 0, so a prop that was enlarged before it went to the
// bar returns at normal size.
void PropStruct::resetPlacement(Vec2 position, int z)
{
    setZ(z, false);
    setX(position.x, false);
    setY(position.y, false);
    setS(1, false);
    setR(0, false);
}

bool PropData::showOneInHouse(int house, int prop, Vec2 position, int z)
{
    PropStruct* record = getOneHouseOneData(house, prop);
    // A prop that already stands in the room is refused too, which keeps its placement from being
    // reset.
    if (!record || !record->isInBar())
        return false;

    record->showInHouse(position, z);
    DataXmlTool::flush();
    return true;
}

void PropData::saveOneZoder(int house, int prop, int z, bool flush)
{
    if (PropStruct* record = findPlaced(house, prop))
        record->setZ(z, flush);
}

void PropData::saveOnePos(int house, int prop, Vec2 position, bool flush)
{
    if (PropStruct* record = findPlaced(house, prop)) {
        // The first write never flushes; the second carries the caller's choice, so one flush
        // covers both coordinates.
        record->setX(position.x, false);
        record->setY(position.y, flush);
    }
}

void PropData::saveOneScale(int house, int prop, float scale, bool flush)
{
    if (PropStruct* record = findPlaced(house, prop))
        record->setS(scale, flush);
}

void PropData::saveOneRotation(int house, int prop, float rotation, bool flush)
{
    if (PropStruct* record = findPlaced(house, prop))
        record->setR(rotation, flush);
}

void PropData::oneBackToBar(int house, int prop)
{
    if (PropStruct* record = findPlaced(house, prop)) {
        record->oneBackToBar();
        DataXmlTool::flush();
    }
}

// Nothing is recorded as owned here. For a badge, prop receives its number even when the answer is
// false because the house has it.
bool PropData::getNew(int house, int& prop, int game, bool badge)
{
    if (getOneHouseTotal(house) >= PropStruct::Count) {
        logInfo("PropData::getNew :->  prop max <-");
        return false;
    }
    if (badge) {
        prop = DScrollUtil::getBadgeNumber(game);
        return !hasData(house, prop);
    }

    // The draw stops at HousePropCount, while the check above counts the owned props against
    // PropStruct::Count.
    std::vector<int> missing = listMissing(house, DScrollUtil::HousePropCount);
    if (missing.empty())
        return false;
    // The music box is kept for last.
    if (missing.size() > 1)
        std::erase_if(missing, DScrollUtil::isSkeletonProp);
    prop = missing[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(missing.size())))];
    return true;
}

// Gives null both for a prop that is not owned and for one in the bar, so a late save cannot give
// a placement to a prop that has left the room.
PropStruct* PropData::findPlaced(int house, int prop)
{
    PropStruct* record = getOneHouseOneData(house, prop);
    return record && record->isShown() ? record : nullptr;
}

}  // namespace tavro
