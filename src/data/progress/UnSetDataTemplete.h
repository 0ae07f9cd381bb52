#pragma once

#include "data/GameUtil.h"

#include <algorithm>
#include <map>
#include <vector>

namespace tavro {

/// The items of one kind that each house owns, by ascending number. T is an OwnedItem with numbers from 1 to T::Count.
/// An unknown house stands for house 1.
template <class T>
class UnSetDataTemplete {
public:
    UnSetDataTemplete()
    {
        for (int house = GameUtil::HouseMin; house <= GameUtil::HouseMax; ++house) {
            for (int number = 1; number <= T::Count; ++number)
                addNew(house, number);
        }
    }

    std::vector<T>& getOneHouseData(int house) { return m_houses[GameUtil::getUsefulHouseNumber(house)]; }
    int getOneHouseTotal(int house) { return static_cast<int>(getOneHouseData(house).size()); }
    bool hasData(int house, int number) { return getOneHouseOneData(house, number) != nullptr; }

    /// Null for an item that is not owned. The pointer is good until the house gets another item.
    T* getOneHouseOneData(int house, int number)
    {
        auto& items = getOneHouseData(house);
        const auto found = std::ranges::find(items, number, &T::getIndex);
        return found == items.end() ? nullptr : &*found;
    }

    /// Writes a missing item as lying in the bar, without a flush and without adding it to the list.
    bool wirteNew(int house, int number)
    {
        if (!isMissing(house, number))
            return false;
        T(house, number).setNew();
        return true;
    }

    /// Adds a missing item to the list, if the saved settings say that it is owned.
    bool addNew(int house, int number)
    {
        const T item(house, number);
        if (!isMissing(house, number) || !(item.isInBar() || item.isShown()))
            return false;

        auto& items = getOneHouseData(house);
        items.insert(std::ranges::upper_bound(items, number, {}, &T::getIndex), item);
        return true;
    }

protected:
    void listInBar(int house, std::vector<int>& numbers)
    {
        numbers.clear();
        for (const T& item : getOneHouseData(house)) {
            if (item.isInBar())
                numbers.push_back(item.getIndex());
        }
    }

    std::vector<int> listMissing(int house, int highestNumber)
    {
        std::vector<int> numbers;
        for (int number = 1; number <= highestNumber; ++number) {
            if (isMissing(house, number))
                numbers.push_back(number);
        }
        return numbers;
    }

private:
    bool isMissing(int house, int number) { return number >= 1 && number <= T::Count && !hasData(house, number); }

    std::map<int, std::vector<T>> m_houses;
};

}  // namespace tavro
