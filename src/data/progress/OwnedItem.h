#pragma once

#include <string>

namespace tavro {

/// A wallpaper or a prop of one house, and where it is: not owned, in the bar, or in the room.
class OwnedItem {
public:
    int getHouseIndex() const { return m_houseIndex; }
    int getIndex() const { return m_index; }
    int getLocation() const { return m_location; }
    bool isInBar() const;
    bool isShown() const;

    /// Both wait for the next flush.
    void setNew();
    void setShow();

protected:
    OwnedItem(int house, int index, std::string (*locationKey)(int, int));

    void readLocation();

private:
    int m_houseIndex;
    int m_index;
    std::string m_locationKey;
    int m_location = 0;
};

}  // namespace tavro
