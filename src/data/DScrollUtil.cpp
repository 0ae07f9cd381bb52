/*
 * Builds the paths of item pictures from a kind, a house and a number. Prop and paper numbers
 * outside their range fall back to 1, so they still give a path, while gift and star numbers are
 * used as they come.
 */
#include "data/DScrollUtil.h"

#include "data/GameUtil.h"
#include "data/progress/DataUtil.h"

namespace tavro {

namespace {

const std::string ItemsFolder = "game/P032_main/Items/";

std::string houseFolder(int house)
{
    return formatText("House%03d/", GameUtil::getUsefulHouseNumber(house));
}

std::string pictureName(int number)
{
    return formatText("%03d.png", number);
}

// Props 11 to 16 are the shared badges and ignore the house: prop 14 becomes 004.png below Util.
// The range check comes first, so 17 turns into the house's prop 1 and not into a badge.
std::string propPicture(int house, int prop, const char* subfolder)
{
    const int number = DScrollUtil::getUsefulPropNumber(prop);
    if (number > DScrollUtil::HousePropCount)
        return DScrollUtil::getPropFilePath() + "Util/" + subfolder + pictureName(number - DScrollUtil::HousePropCount);
    return DScrollUtil::getPropFilePath() + houseFolder(house) + subfolder + pictureName(number);
}

}  // namespace

int DScrollUtil::getBadgeNumber(int game)
{
    // The reverse of the subtraction in propPicture: game 4 has badge 14, and game 6 has 16, the
    // last prop.
    return GameUtil::isUsefulGameNumber(game) ? game + HousePropCount : 0;
}

DScrollUtil::ItemType DScrollUtil::typeNumberToItemType(int kind)
{
    if (kind == DataUtil::GiftTypePaper)
        return ItemType::Paper;
    // Any other kind counts as a gift, so Star never comes out of here.
    return kind == DataUtil::GiftTypeProp ? ItemType::Prop : ItemType::Gift;
}

std::string DScrollUtil::getGiftFilePath()
{
    return ItemsFolder + "Gift/";
}

std::string DScrollUtil::getStarFilePath()
{
    return ItemsFolder + "Star/";
}

std::string DScrollUtil::getPropFilePath()
{
    return ItemsFolder + "Prop/";
}

std::string DScrollUtil::getPaperFilePath()
{
    return ItemsFolder + "Paper/";
}

std::string DScrollUtil::getIconGift(int game)
{
    return getGiftFilePath() + pictureName(game);
}

std::string DScrollUtil::getIconStar(int game)
{
    return getStarFilePath() + pictureName(game);
}

std::string DScrollUtil::getIconPaper(int house, int paper)
{
    return getPaperFilePath() + houseFolder(house) + "Icon/" + pictureName(getUsefulPaperNumber(paper));
}

std::string DScrollUtil::getIconProp(int house, int prop)
{
    return propPicture(house, prop, "Icon/");
}

std::string DScrollUtil::getIconFilePath(ItemType type, int house, int number)
{
    switch (type) {
    case ItemType::Gift:
        return getIconGift(number);
    case ItemType::Star:
        return getIconStar(number);
    case ItemType::Paper:
        return getIconPaper(house, number);
    case ItemType::Prop:
        return getIconProp(house, number);
    }
    return {};
}

std::string DScrollUtil::getNormalProp(int house, int prop)
{
    // The skeleton's name has no file ending, so callers must ask isSkeletonProp before they load
    // the result as a picture.
    return isSkeletonProp(prop) ? getSkeletonProp(house) : propPicture(house, prop, "Prop/");
}

std::string DScrollUtil::getSkeletonProp(int house)
{
    return "game/skeleton/p032/soundbox1-5/soundbox" + to2Number(house);
}

}  // namespace tavro
