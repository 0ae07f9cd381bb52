/*
 * Carries a reward from the finished game to the item in the room's bar. gameFinsih() picks an
 * item, counts the play and stores the gift; openOneHouseGift() reads the gift back, clears it and
 * hands out the hearts and the item. This class holds no state of its own: it all lives in the
 * game, gift, paper and prop records, and each of the two steps ends with a flush of what they
 * wrote.
 */
#include "data/progress/DataManager.h"

#include "data/Umeng.h"
#include "data/progress/DataXmlTool.h"
#include "data/progress/RoleLevelData.h"
#include "engine/core/Log.h"

#include <array>

namespace tavro {

namespace {
// How many items a house owns before its first wallpaper comes, and before its second.
constexpr std::array PaperThresholds{0, 9};
// getNew() indexes the thresholds by the number of wallpapers owned, so each wallpaper needs one.
static_assert(PaperThresholds.size() == DScrollUtil::PaperCount);

/// By the gift's level. A game that has been played often brings only as many stars as it earned.
constexpr std::array StarsOfEarlyPlays{2, 3, 5};
}  // namespace

void DataManager::gameFinsih(int house, int game, int level)
{
    if (GameUtil::isUsefulLevelUpNumber(getGiftData()->getGiftLevel(house)) || !GameUtil::isUsefulLevelUpNumber(level))
        return;

    // These values stay for a gift of stars only, when the game is no longer useful or the house
    // owns everything.
    int index = 0;
    ItemType itemType = ItemType::Gift;
    if (getGameData()->getOneHouseOneGameIsUseful(house, game))
        getNew(house, index, itemType, game);

    // The play is counted after the choice, because the useful and badge checks must see the count
    // without it.
    getGameData()->addGamePlayTimes(house, game);
    getGiftData()->addGift(house, index, scrollItemTypeToNumber(itemType), level, game);
    flushWriteData();
}

void DataManager::openOneHouseGift(int house)
{
    // Everything is read before clearGift(), since getGiftStarNumber() works from the waiting gift
    // as well.
    const int index = getGiftData()->getGiftIndex(house);
    const int type = getGiftData()->getGiftType(house);
    const int hearts = getGiftStarNumber(house);
    getGiftData()->clearGift(house);
    // Each pet owns the house of its own number.
    RoleLevelData::getInstance()->sendOneHouseNumberAhead(house, hearts);

    if (type == DataUtil::GiftTypePaper && getPaperData()->wirteNew(house, index))
        getPaperData()->addNew(house, index);
    if (type == DataUtil::GiftTypeProp && getPropData()->wirteNew(house, index))
        getPropData()->addNew(house, index);
    flushWriteData();
    sendDecoAllForUmeng();
}

int DataManager::getGiftStarNumber(int house)
{
    const int level = getGiftData()->getGiftLevel(house);
    if (!GameUtil::isUsefulLevelUpNumber(level))
        return 0;

    const int plays = getGameData()->getGamePlayTimes(house, getGiftData()->getGiftGame(house));
    // A gift of level 2 brings 3 stars, but 2 once the game has reached MostPlays. gameFinsih()
    // has already counted the play that left the gift.
    return plays >= GameStruct::MostPlays ? level : StarsOfEarlyPlays[static_cast<std::size_t>(level - 1)];
}

void DataManager::getNew(int house, int& index, ItemType& itemType, int game)
{
    const int total = getPaperPlusPropNumber(house);
    if (total >= getValidNumber())
        return;

    const bool badge = getGameData()->getOneHouseOneGameIsNextBadge(house, game);
    const auto papers = static_cast<std::size_t>(getPaperData()->getOneHouseTotal(house));
    // The first item is a wallpaper unless a badge is due. With one wallpaper and 5 props the
    // total of 6 is below 9, so a prop comes; from 9 on it is the second wallpaper. A badge only
    // puts a wallpaper off, as the total still meets the threshold afterwards. The size check must
    // come before the index.
    if (!badge && papers < PaperThresholds.size() && total >= PaperThresholds[papers])
        getPaper(house, index, itemType);
    else
        getProp(house, index, itemType, game, badge);
}

bool DataManager::getPaper(int house, int& index, ItemType& itemType)
{
    // Set before the search, so the kind is Paper even when none is found.
    itemType = ItemType::Paper;
    return getPaperData()->getNew(house, index);
}

bool DataManager::getProp(int house, int& index, ItemType& itemType, int game, bool badge)
{
    itemType = ItemType::Prop;
    return getPropData()->getNew(house, index, game, badge);
}

int DataManager::getPaperPlusPropNumber(int house)
{
    return getPaperData()->getOneHouseTotal(house) + getPropData()->getOneHouseTotal(house);
}

bool DataManager::detectionPaperPlusPropEqualGameTimes(int house)
{
    const int plays = getGameData()->getHouseValidPlayTimes(house);
    const int owned = getPaperPlusPropNumber(house);
    if (plays > getValidNumber() || owned > getValidNumber())
        return false;

    const bool equal = plays == owned;
    logInfo("DataManager : -> check %s <-", equal ? "succeed" : "Fail");
    return equal;
}

int DataManager::scrollItemTypeToNumber(ItemType itemType)
{
    if (itemType == ItemType::Paper)
        return DataUtil::GiftTypePaper;
    return itemType == ItemType::Prop ? DataUtil::GiftTypeProp : 0;
}

// Runs after each opened gift and relies on Umeng to send an event once. The first house alone
// decides the first event; the second needs all the houses.
void DataManager::sendDecoAllForUmeng()
{
    if (!hasAllPropAndPaper(GameUtil::HouseMin))
        return;
    Umeng::sendDefaultDecoAll();

    for (int house = GameUtil::HouseMin + 1; house <= GameUtil::HouseMax; ++house) {
        if (!hasAllPropAndPaper(house))
            return;
    }
    Umeng::sendDecoAll();
}

void DataManager::flushWriteData()
{
    DataXmlTool::flush();
}

}  // namespace tavro
