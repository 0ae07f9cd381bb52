#pragma once

#include "data/progress/HouseRecords.h"

#include <utility>

namespace tavro {

/// The hearts that one pet has collected. Every change is saved at once.
class RoleLevelStruct final {
public:
    RoleLevelStruct() = default;
    explicit RoleLevelStruct(int pet) : m_pet(pet) { readNumber(); }

    int getNumber() const { return m_number; }
    void readNumber();
    void addNumber(int hearts);
    /// Adds hearts that are still to be shown, as far as the top level, without a flush.
    void addNumberAhead(int hearts);
    /// Answers the hearts added ahead, and forgets them.
    int takeNumberAhead() { return std::exchange(m_ahead, 0); }

private:
    int m_pet = 0;
    int m_number = 0;
    /// Of this run only: the hearts that have been saved before their stars reached the pet.
    int m_ahead = 0;
};

/// The hearts of all pets, and the levels from 1 to 9 that they amount to.
class RoleLevelData final : public Singleton<RoleLevelData>, public HouseRecords<RoleLevelStruct> {
public:
    struct Level {
        int level = 1;
        /// The hearts towards the next level, how many that takes, and their ratio. All are 0 at the top.
        int inStep = 0;
        int stepSize = 0;
        float fraction = 0;
        bool isTop = false;
    };

    int getOneHouseNumber(int pet) { return read(pet, &RoleLevelStruct::getNumber); }
    void addOneHouseNumber(int pet, int hearts) { change(pet, &RoleLevelStruct::addNumber, hearts); }
    /// For hearts that are on their way to the pet: they are saved with the next flush, and whoever shows them arriving
    /// takes them, so as not to count them again.
    void sendOneHouseNumberAhead(int pet, int hearts) { change(pet, &RoleLevelStruct::addNumberAhead, hearts); }
    int takeOneHouseNumberAhead(int pet);
    Level getOneHouseLv(int pet) { return getLevelOf(getOneHouseNumber(pet)); }
    static Level getLevelOf(int hearts);
    /// The hearts that lead from this level to the next, or 0.
    static int getCurrentLvEach(int level);
};

}  // namespace tavro
