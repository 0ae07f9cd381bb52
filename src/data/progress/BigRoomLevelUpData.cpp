/*
 * Turns a house's saved points into a level and a share of the way to the top level. The points
 * may run up to 100, but level and share are full at 24, the sum of LevelSteps.
 */
#include "data/progress/BigRoomLevelUpData.h"

#include "data/progress/DataXmlTool.h"
#include "data/progress/RoleDataUtil.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tavro {

namespace {

constexpr int MostPoints = 100;
constexpr std::array LevelSteps{4, 8, 12};
constexpr int TopLevel = LevelSteps.size();

// The points needed in total for a level: 4, 12 and 24 for levels 1 to 3. The clamp keeps the
// range inside the array, so level 5 also gives 24.
int pointsFor(int level)
{
    return std::accumulate(LevelSteps.begin(), LevelSteps.begin() + std::clamp(level, 0, TopLevel), 0);
}

float fractionOf(int points)
{
    return std::clamp(static_cast<float>(points) / static_cast<float>(pointsFor(TopLevel)), 0.0f, 1.0f);
}

}  // namespace

void BigRoomLevelUpStruct::readAll()
{
    m_number = std::clamp(DataXmlTool::readInt(RoleDataUtil::getForHouseNumberKey(m_house)), 0, MostPoints);
}

void BigRoomLevelUpStruct::addNumber(int points)
{
    m_number = std::min(m_number + points, MostPoints);
    DataXmlTool::writeInt(RoleDataUtil::getForHouseNumberKey(m_house), m_number, true);
}

int BigRoomLevelUpData::getBigRoomLevel()
{
    int total = 0;
    for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house)
        total += getOneHouseLevelInfo(house).level;
    return total;
}

int BigRoomLevelUpData::getOneHouseMaxNumber()
{
    return pointsFor(TopLevel);
}

BigRoomLevelUpData::Level BigRoomLevelUpData::calculateLevel(int points)
{
    // With 13 points the loop passes 4 and 12 and stops before 24: level 2, with a fraction of
    // about 0.54.
    int level = 0;
    while (level < TopLevel && points >= pointsFor(level + 1))
        ++level;
    return {level, fractionOf(points)};
}

float BigRoomLevelUpData::getEachLevelPosPer(int level)
{
    // Level 1 stands at 4 / 24, level 2 in the middle and level 3 at the end.
    return fractionOf(pointsFor(level));
}

}  // namespace tavro
