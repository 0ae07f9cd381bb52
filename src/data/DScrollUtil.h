#pragma once

#include "data/Singleton.h"

#include <string>

namespace tavro {

/// The items of a room's bar: their kinds, how many there are, and where their pictures lie.
class DScrollUtil final : public Singleton<DScrollUtil> {
public:
    /// Gift and Star items start a mini-game and carry its number.
    enum class ItemType { Gift, Star, Paper, Prop };

    /// Props up to this number belong to their house. The rest are the mini-games' badges, which all houses share.
    static constexpr int HousePropCount = 10;
    static constexpr int PropCount = 16;
    static constexpr int PaperCount = 2;

    static int getUsefulPropNumber(int prop) { return prop >= 1 && prop <= PropCount ? prop : 1; }
    static int getUsefulPaperNumber(int paper) { return paper >= 1 && paper <= PaperCount ? paper : 1; }
    /// 0 for anything but a mini-game.
    static int getBadgeNumber(int game);
    /// The music box is a skeleton; all other props are pictures.
    static bool isSkeletonProp(int prop) { return prop == MusicBox; }
    /// From the kind of a saved gift.
    static ItemType typeNumberToItemType(int kind);

    static std::string getGiftFilePath();
    static std::string getStarFilePath();
    static std::string getPropFilePath();
    static std::string getPaperFilePath();

    static std::string getIconGift(int game);
    static std::string getIconStar(int game);
    static std::string getIconPaper(int house, int paper);
    static std::string getIconProp(int house, int prop);
    static std::string getIconFilePath(ItemType type, int house, int number);

    /// The picture that stands in the room, or the name of the skeleton.
    static std::string getNormalProp(int house, int prop);
    static std::string getSkeletonProp(int house);

private:
    static constexpr int MusicBox = 10;
};

}  // namespace tavro
