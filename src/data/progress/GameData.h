#pragma once

#include "data/Singleton.h"

#include <map>
#include <vector>

namespace tavro {

/// How often one mini-game has been finished in one house. Its writes wait for the next flush.
class GameStruct final {
public:
    /// So many plays bring an item, the last of them the game's badge.
    static constexpr int RewardedPlays = 3;
    static constexpr int MostPlays = 4;

    GameStruct(int house, int game);

    int getHouseIndex() const { return m_houseIndex; }
    int getIndex() const { return m_index; }
    int getPlayTimes() const { return m_playTimes; }
    int getValidPlayTimes() const { return isUseful() ? m_playTimes : RewardedPlays; }
    /// Whether the next play still brings an item.
    bool isUseful() const { return m_playTimes < RewardedPlays; }
    bool isNextBadgeTimes() const { return m_playTimes == RewardedPlays - 1; }
    /// The plays that can still be counted.
    int getRepairNumber() const { return MostPlays - m_playTimes; }

    void readPlayTimes();
    void savePlayTimes() const;
    /// A count that has reached the top stays as it is, and is not written again.
    void addPlayTimes()
    {
        if (m_playTimes < MostPlays)
            repair(1);
    }
    void repair(int plays);

private:
    int m_houseIndex;
    int m_index;
    int m_playTimes = 0;
};

/// The play counts of all houses.
class GameData final : public Singleton<GameData> {
public:
    GameData();

    /// Null for an unknown house.
    std::vector<GameStruct>* getOneHouseGameData(int house);

    void addGamePlayTimes(int house, int game);
    int getGamePlayTimes(int house, int game);
    bool getOneHouseOneGameIsUseful(int house, int game);
    bool getOneHouseOneGameIsNextBadge(int house, int game);
    int getHouseTotalPlayTimes(int house);
    int getHouseValidPlayTimes(int house);
    /// Spreads extra plays over the games in their order. True when there were some, and all found room.
    bool repair(int house, int plays);

    /// The games that the room's bar shows as gifts, and those it shows as stars. An unknown house leaves the list.
    void getGift(int house, std::vector<int>& games);
    void getStar(int house, std::vector<int>& games);

private:
    GameStruct* find(int house, int game);
    int sum(int house, int (GameStruct::*count)() const);
    void listGames(int house, bool useful, std::vector<int>& games);

    std::map<int, std::vector<GameStruct>> m_houses;
};

}  // namespace tavro
