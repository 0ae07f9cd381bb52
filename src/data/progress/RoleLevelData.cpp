/*
 * Counts a pet's hearts and turns the total into a level by walking through the step sizes. Only
 * the total is saved; levels are worked out on demand.
 */
#include "data/progress/RoleLevelData.h"

#include "data/progress/DataXmlTool.h"
#include "data/progress/RoleDataUtil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

namespace tavro {

namespace {
constexpr std::array LevelSteps{4, 6, 10, 12, 14, 14, 15, 15};
/// Hearts that come beyond these are not counted.
constexpr int TopNumber = std::accumulate(LevelSteps.begin(), LevelSteps.end(), 0);
}  // namespace

void RoleLevelStruct::readNumber()
{
    // Leaves room to go on adding, whatever the file says.
    m_number = std::clamp(DataXmlTool::readInt(RoleDataUtil::getLevelNumberKey(m_pet)), 0,
                          std::numeric_limits<int>::max() / 2);
}

void RoleLevelStruct::addNumber(int hearts)
{
    if (hearts == 0)
        return;
    m_number += hearts;
    DataXmlTool::writeInt(RoleDataUtil::getLevelNumberKey(m_pet), m_number, true);
}

void RoleLevelStruct::addNumberAhead(int hearts)
{
    // At 88 hearts, 5 more are cut to 2. From 90 on, the inner max keeps the room at 0 instead of
    // negative.
    hearts = std::min(hearts, std::max(TopNumber - m_number, 0));
    if (hearts == 0)
        return;
    m_number += hearts;
    m_ahead += hearts;
    DataXmlTool::writeInt(RoleDataUtil::getLevelNumberKey(m_pet), m_number, false);
}

int RoleLevelData::takeOneHouseNumberAhead(int pet)
{
    RoleLevelStruct* record = getOneHouseData(pet);
    return record ? record->takeNumberAhead() : 0;
}

// 25 hearts pay for steps of 4, 6 and 10, which leaves 5 of 12 at level 4. Exactly 4 hearts give
// level 2 with 0 of 6.
RoleLevelData::Level RoleLevelData::getLevelOf(int hearts)
{
    int level = 1;
    for (const int step : LevelSteps) {
        if (hearts < step)
            return {level, hearts, step, static_cast<float>(hearts) / static_cast<float>(step)};
        hearts -= step;
        ++level;
    }
    return {.level = level, .isTop = true};
}

int RoleLevelData::getCurrentLvEach(int level)
{
    // Level 1 gives 4 and level 8 gives 15; level 9 has no next step and gives 0.
    return level >= 1 && level <= std::ssize(LevelSteps) ? LevelSteps[static_cast<std::size_t>(level - 1)] : 0;
}

}  // namespace tavro
