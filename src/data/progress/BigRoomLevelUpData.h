#pragma once

#include "data/progress/HouseRecords.h"

namespace tavro {

/// The building points of one house, from 0 to 100. Every change is saved at once.
class BigRoomLevelUpStruct final {
public:
    explicit BigRoomLevelUpStruct(int house) : m_house(house) { readAll(); }

    int getNumber() const { return m_number; }
    void readAll();
    void addNumber(int points);

private:
    int m_house;
    int m_number = 0;
};

/// How far each house has grown the big building on the map.
class BigRoomLevelUpData final : public Singleton<BigRoomLevelUpData>, public HouseRecords<BigRoomLevelUpStruct> {
public:
    struct Level {
        /// From 0 to 3.
        int level = 0;
        /// Of the whole way, from 0 to 1.
        float fraction = 0;
    };

    int getOneHouseNumber(int house) { return read(house, &BigRoomLevelUpStruct::getNumber); }
    void addOneHouseNumber(int house, int points) { change(house, &BigRoomLevelUpStruct::addNumber, points); }
    Level getOneHouseLevelInfo(int house) { return calculateLevel(getOneHouseNumber(house)); }
    /// The sum of the five houses' levels.
    int getBigRoomLevel();

    /// The points of a complete house.
    static int getOneHouseMaxNumber();
    static Level calculateLevel(int points);
    static Level getOneHouseLevelPer(int points) { return calculateLevel(points); }
    /// Where the mark of a level stands on a house's progress bar, from 0 to 1.
    static float getEachLevelPosPer(int level);
};

}  // namespace tavro
