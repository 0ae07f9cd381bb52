#pragma once

#include "data/progress/HouseRecords.h"

namespace tavro {

/// The hearts that one pet has collected. Every change is saved at once.
class RoleLevelStruct final {
public:
    RoleLevelStruct() = default;
    explicit RoleLevelStruct(int pet) : m_pet(pet) { readNumber(); }

    int getNumber() const { return m_number; }
    void readNumber();
    void addNumber(int hearts);

private:
    int m_pet = 0;
    int m_number = 0;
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
    Level getOneHouseLv(int pet);
    /// The hearts that lead from this level to the next, or 0.
    static int getCurrentLvEach(int level);
};

}  // namespace tavro
