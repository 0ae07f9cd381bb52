#pragma once

#include "data/progress/DataUtil.h"
#include "data/progress/GameData.h"
#include "data/progress/GiftData.h"
#include "data/progress/PaperData.h"
#include "data/progress/PropData.h"

namespace tavro {

/// The reward loop: a finished mini-game leaves a gift in the house, and opening it puts the item into the room's bar
/// and the gift's hearts into the pet's level. Each of the two reaches the disk whole or not at all.
class DataManager final : public Singleton<DataManager> {
public:
    using ItemType = DScrollUtil::ItemType;

    static GameData* getGameData() { return GameData::getInstance(); }
    static GiftData* getGiftData() { return GiftData::getInstance(); }
    static PaperData* getPaperData() { return PaperData::getInstance(); }
    static PropData* getPropData() { return PropData::getInstance(); }

    /// Counts the play and leaves a gift, unless one is still waiting or the game earned no star.
    static void gameFinsih(int house, int game, int level);
    /// The hearts are saved with the item, though the stars that bring them fly only afterwards: a game that is ended
    /// during their flight would otherwise lose them. The ring of hearts learns of them from RoleLevelData.
    static void openOneHouseGift(int house);
    /// How many stars jump out of the gift that waits in the house, each a heart for its pet.
    static int getGiftStarNumber(int house);

    // These choose the item of the next gift. The index stays as it is when nothing of the chosen kind is left.
    static void getNew(int house, int& index, ItemType& itemType, int game);
    static bool getPaper(int house, int& index, ItemType& itemType);
    static bool getProp(int house, int& index, ItemType& itemType, int game, bool badge);

    static int getValidNumber() { return DataUtil::ValidNumber; }
    static int getPaperPlusPropNumber(int house);
    static bool hasAllPropAndPaper(int house) { return getPaperPlusPropNumber(house) == getValidNumber(); }
    /// Whether the house owns one item for each rewarded play.
    static bool detectionPaperPlusPropEqualGameTimes(int house);
    /// To the kind of a saved gift.
    static int scrollItemTypeToNumber(ItemType itemType);

    static void sendDecoAllForUmeng();
    static void flushWriteData();
};

}  // namespace tavro
