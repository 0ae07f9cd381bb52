/*
 * Keeps a play count for each game in each house, read from the saved settings when the records
 * are made. Callers name a house and a game; find() turns the pair into a record or null, and the
 * queries give a default answer for null. savePlayTimes() writes without a flush, so the caller
 * has to flush before the counts are sure to be on disk.
 */
#include "data/progress/GameData.h"

#include "data/progress/DataUtil.h"
#include "data/progress/DataXmlTool.h"

#include <algorithm>

namespace tavro {

GameStruct::GameStruct(int house, int game)
    : m_houseIndex(GameUtil::getUsefulHouseNumber(house)), m_index(GameUtil::getUsefulGameNumber(game))
{
    readPlayTimes();
}

void GameStruct::readPlayTimes()
{
    m_playTimes = std::clamp(DataXmlTool::readInt(DataUtil::getPlayTimesXmlKey(m_houseIndex, m_index)), 0, MostPlays);
}

void GameStruct::savePlayTimes() const
{
    DataXmlTool::writeInt(DataUtil::getPlayTimesXmlKey(m_houseIndex, m_index), m_playTimes, false);
}

void GameStruct::repair(int plays)
{
    m_playTimes += std::clamp(plays, 0, getRepairNumber());
    savePlayTimes();
}

GameData::GameData()
{
    for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house) {
        // The games go in by number from 1, because find() takes game - 1 as the position.
        for (int game = 1; game <= GameUtil::GameCount; ++game)
            m_houses[house].emplace_back(house, game);
    }
}

std::vector<GameStruct>* GameData::getOneHouseGameData(int house)
{
    // The check keeps operator[] from adding an empty entry for an unknown house.
    return m_houses.contains(house) ? &m_houses[house] : nullptr;
}

void GameData::addGamePlayTimes(int house, int game)
{
    if (GameStruct* record = find(house, game))
        record->addPlayTimes();
}

int GameData::getGamePlayTimes(int house, int game)
{
    const GameStruct* record = find(house, game);
    return record ? record->getPlayTimes() : 0;
}

bool GameData::getOneHouseOneGameIsUseful(int house, int game)
{
    const GameStruct* record = find(house, game);
    // An unknown game counts as useful, so DataManager may still pick an item for it, though no
    // play is counted.
    return !record || record->isUseful();
}

bool GameData::getOneHouseOneGameIsNextBadge(int house, int game)
{
    const GameStruct* record = find(house, game);
    return record && record->isNextBadgeTimes();
}

int GameData::getHouseTotalPlayTimes(int house)
{
    return sum(house, &GameStruct::getPlayTimes);
}

int GameData::getHouseValidPlayTimes(int house)
{
    return sum(house, &GameStruct::getValidPlayTimes);
}

bool GameData::repair(int house, int plays)
{
    if (plays <= 0 || !m_houses.contains(house))
        return false;

    // Fills the games in order: 5 plays over gaps of 2, 0 and 4 are shared out as 2, 0 and 3. If
    // plays are left over the result is false, but the shares already given stay.
    for (GameStruct& record : m_houses[house]) {
        const int share = std::min(plays, record.getRepairNumber());
        record.repair(share);
        plays -= share;
        if (plays == 0)
            return true;
    }
    return false;
}

void GameData::getGift(int house, std::vector<int>& games)
{
    listGames(house, true, games);
}

void GameData::getStar(int house, std::vector<int>& games)
{
    listGames(house, false, games);
}

GameStruct* GameData::find(int house, int game)
{
    auto* records = getOneHouseGameData(house);
    return records && GameUtil::isUsefulGameNumber(game) ? &(*records)[static_cast<std::size_t>(game - 1)] : nullptr;
}

int GameData::sum(int house, int (GameStruct::*count)() const)
{
    // An unknown house adds up to 0.
    int total = 0;
    if (const auto* records = getOneHouseGameData(house)) {
        for (const GameStruct& record : *records)
            total += (record.*count)();
    }
    return total;
}

void GameData::listGames(int house, bool useful, std::vector<int>& games)
{
    const auto* records = getOneHouseGameData(house);
    // An unknown house leaves the caller's list as it was; a known one replaces its content.
    if (!records)
        return;

    games.clear();
    for (const GameStruct& record : *records) {
        // getGift() asks for the useful games and getStar() for the rest, so a game stands in just
        // one of the two lists.
        if (record.isUseful() == useful)
            games.push_back(record.getIndex());
    }
}

}  // namespace tavro
