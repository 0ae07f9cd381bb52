#pragma once

#include "data/GameUtil.h"

#include <vector>

namespace tavro {

/// One record for each house or pet, each made from its number. Other numbers have none.
template <class Record>
class HouseRecords {
public:
    HouseRecords()
    {
        for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house)
            m_records.emplace_back(house);
    }

    Record* getOneHouseData(int house)
    {
        return GameUtil::isUsefulHouseNumber(house) ? &m_records[static_cast<std::size_t>(house - GameUtil::HouseMin)]
                                                    : nullptr;
    }

protected:
    /// What the getter answers for the house's record, or 0 or false when there is none.
    template <class Result>
    Result read(int house, Result (Record::*getter)() const)
    {
        const Record* record = getOneHouseData(house);
        return record ? (record->*getter)() : Result();
    }

    /// Calls the member on the house's record, if there is one.
    template <class... Args>
    void change(int house, void (Record::*member)(Args...), Args... args)
    {
        if (Record* record = getOneHouseData(house))
            (record->*member)(args...);
    }

private:
    std::vector<Record> m_records;
};

}  // namespace tavro
