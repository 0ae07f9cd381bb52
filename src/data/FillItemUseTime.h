#pragma once

#include "data/DScrollUtil.h"

namespace tavro {

/// How often one item is already in the bar. The bar copies the rarest first.
///
/// An Item is anything with `getType()` and `getIndex()`; the bar's own item class lies in a higher layer.
class FillItemUseTime final {
public:
    FillItemUseTime() = default;
    template <class Item>
    explicit FillItemUseTime(const Item* item)
        : m_type(item ? item->getType() : DScrollUtil::ItemType::Gift), m_index(item ? item->getIndex() : 0)
    {
    }

    DScrollUtil::ItemType getType() const { return m_type; }
    void setType(DScrollUtil::ItemType type) { m_type = type; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getTimes() const { return m_times; }
    void setTimes(int times) { m_times = times; }
    void addTimes(int times) { m_times += times; }

    template <class Item>
    bool isSame(const Item* item) const
    {
        return item && item->getType() == m_type && item->getIndex() == m_index;
    }

    /// Counts the item if it is this one, and answers whether it was.
    template <class Item>
    bool addTimes(const Item* item)
    {
        if (!isSame(item))
            return false;
        ++m_times;
        return true;
    }

    bool operator<(const FillItemUseTime& other) const { return m_times < other.m_times; }

private:
    DScrollUtil::ItemType m_type = DScrollUtil::ItemType::Gift;
    int m_index = 0;
    int m_times = 0;
};

}  // namespace tavro
