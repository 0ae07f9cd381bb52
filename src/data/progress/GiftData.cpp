/*
 * Keeps the one gift that can wait in a house as four numbers in memory, each mirrored under a
 * saved key. The constructor reads them back and reduces impossible combinations to a gift of
 * stars or to none; updateGift replaces all four together and clearGift zeroes them. Both end in
 * writeGift, so the settings are handed what memory holds.
 */
#include "data/progress/GiftData.h"

#include "data/progress/DataUtil.h"
#include "data/progress/DataXmlTool.h"

namespace tavro {

namespace {

bool isItem(int index, int type)
{
    if (type == DataUtil::GiftTypePaper)
        return DataUtil::isUsefulPaperNumber(index);
    return type == DataUtil::GiftTypeProp && DataUtil::isUsefulPropNumber(index);
}

}  // namespace

GiftStruct::GiftStruct(int house) : m_houseIndex(GameUtil::getUsefulHouseNumber(house))
{
    readGift();
}

void GiftStruct::readGift()
{
    m_index = DataXmlTool::readInt(DataUtil::getGiftIndexXmlKey(m_houseIndex));
    m_type = DataXmlTool::readInt(DataUtil::getGiftTypeXmlKey(m_houseIndex));
    m_level = DataXmlTool::readInt(DataUtil::getGiftLevelKey(m_houseIndex));
    m_game = GameUtil::getUsefulGameNumber(DataXmlTool::readInt(DataUtil::getGiftGameKey(m_houseIndex)));

    // An item that does not exist would be taken for number 1, and opening it would clear that one's place.
    if (!isItem(m_index, m_type))
        m_index = m_type = 0;
    // A bad item costs only the item and leaves a gift of stars, but a bad level drops the whole
    // gift, game included.
    if (!GameUtil::isUsefulLevelUpNumber(m_level))
        m_index = m_type = m_level = m_game = 0;
}

void GiftStruct::writeGift() const
{
    DataXmlTool::writeInt(DataUtil::getGiftIndexXmlKey(m_houseIndex), m_index, false);
    DataXmlTool::writeInt(DataUtil::getGiftTypeXmlKey(m_houseIndex), m_type, false);
    DataXmlTool::writeInt(DataUtil::getGiftLevelKey(m_houseIndex), m_level, false);
    DataXmlTool::writeInt(DataUtil::getGiftGameKey(m_houseIndex), m_game, false);
}

void GiftStruct::clearGift()
{
    m_index = m_type = m_level = m_game = 0;
    writeGift();
}

void GiftStruct::updateGift(int index, int type, int level, int game)
{
    // Both numbers must be 0 here; an index of 0 with another type has to pass isItem. After a
    // refusal the earlier gift stays.
    const bool starsOnly = index == 0 && type == 0;
    if (!(starsOnly || isItem(index, type)) || !GameUtil::isUsefulLevelUpNumber(level) ||
        !GameUtil::isUsefulGameNumber(game))
        return;

    m_index = index;
    m_type = type;
    m_level = level;
    m_game = game;
    writeGift();
}

}  // namespace tavro
