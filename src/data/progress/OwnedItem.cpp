/*
 * Tracks where one item is as a single number, in memory and under a key that is built once. The
 * constructor leaves the location at 0, so a derived class must call readLocation before asking
 * isInBar or isShown.
 */
#include "data/progress/OwnedItem.h"

#include "data/progress/DataUtil.h"
#include "data/progress/DataXmlTool.h"

namespace tavro {

// The key is built from the corrected house number, so m_houseIndex must stay declared before
// m_locationKey.
OwnedItem::OwnedItem(int house, int index, std::string (*locationKey)(int, int))
    : m_houseIndex(GameUtil::getUsefulHouseNumber(house)),
      m_index(index),
      m_locationKey(locationKey(m_houseIndex, index))
{
}

bool OwnedItem::isInBar() const
{
    return m_location == DataUtil::LocationNew;
}

bool OwnedItem::isShown() const
{
    return m_location == DataUtil::LocationShow;
}

void OwnedItem::setNew()
{
    m_location = DataUtil::LocationNew;
    DataXmlTool::writeInt(m_locationKey, m_location, false);
}

void OwnedItem::setShow()
{
    m_location = DataUtil::LocationShow;
    DataXmlTool::writeInt(m_locationKey, m_location, false);
}

void OwnedItem::readLocation()
{
    m_location = DataXmlTool::readInt(m_locationKey);
}

}  // namespace tavro
