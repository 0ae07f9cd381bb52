/*
 * Loads a pet's outfit from the settings and saves single parts of it. Reading filters each number
 * through readItem, and writing goes through save, which updates the field and flushes.
 */
#include "data/progress/RoleDressData.h"

#include "data/progress/DataXmlTool.h"

namespace tavro {

namespace {

/// Item numbers stand in file names with two digits.
int readItem(const std::string& key)
{
    constexpr int HighestItem = 99;
    const int item = DataXmlTool::readInt(key);
    // A saved 100 or -1 would not fit two digits and is read as 0, no item.
    return item >= 0 && item <= HighestItem ? item : 0;
}

}  // namespace

void RoleDressStruct::readAll()
{
    m_hair = readItem(RoleDataUtil::getHairKey(m_pet));
    m_hat = readItem(RoleDataUtil::getHatKey(m_pet));
    m_glass = readItem(RoleDataUtil::getGlassKey(m_pet));
    m_coat = readItem(RoleDataUtil::getCoatKey(m_pet));
    m_shoes = readItem(RoleDataUtil::getShoesKey(m_pet));
    m_pupilLeft = readItem(RoleDataUtil::getPupilLeftKey(m_pet));
    m_pupilRight = readItem(RoleDataUtil::getPupilRightKey(m_pet));
    m_eyeLine = readItem(RoleDataUtil::getEyeLineKey(m_pet));
    m_face = readItem(RoleDataUtil::getFaceKey(m_pet));
}

// The caller must pair the field with the key of the same part.
void RoleDressStruct::save(int& field, const std::string& key, int item)
{
    field = item;
    DataXmlTool::writeInt(key, item, true);
}

}  // namespace tavro
