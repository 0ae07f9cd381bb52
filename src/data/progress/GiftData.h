#pragma once

#include "data/progress/HouseRecords.h"

namespace tavro {

/// The gift that waits in one house. Its writes wait for the next flush.
class GiftStruct final {
public:
    explicit GiftStruct(int house);

    /// The wallpaper or prop inside, and its kind; both are 0 for a gift of stars only.
    int getGiftIndex() const { return m_index; }
    int getGiftType() const { return m_type; }
    /// The stars of the game that earned it, or 0 when no gift waits.
    int getGiftLevel() const { return m_level; }
    int getGiftGame() const { return m_game; }

    void readGift();
    void writeGift() const;
    void clearGift();
    /// Refuses numbers that are out of range.
    void updateGift(int index, int type, int level, int game);

private:
    int m_houseIndex;
    int m_index = 0;
    int m_type = 0;
    int m_level = 0;
    int m_game = 0;
};

/// The waiting gifts of all houses.
class GiftData final : public Singleton<GiftData>, public HouseRecords<GiftStruct> {
public:
    int getGiftIndex(int house) { return read(house, &GiftStruct::getGiftIndex); }
    int getGiftType(int house) { return read(house, &GiftStruct::getGiftType); }
    int getGiftLevel(int house) { return read(house, &GiftStruct::getGiftLevel); }
    int getGiftGame(int house) { return read(house, &GiftStruct::getGiftGame); }

    void clearGift(int house) { change(house, &GiftStruct::clearGift); }
    void addGift(int house, int index, int type, int level, int game)
    {
        change(house, &GiftStruct::updateGift, index, type, level, game);
    }
};

}  // namespace tavro
