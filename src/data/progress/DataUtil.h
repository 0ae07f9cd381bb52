/*
 * Builds the names under which a house's progress is saved, and holds the codes stored there. A
 * key is the house part, a game or item part where there is one, and a field, joined by
 * underscores; most getters only fix the field. Spellings and codes together are the save format:
 * after a change to them, earlier saves read as missing or as something else.
 */
#pragma once

#include "data/DScrollUtil.h"

namespace tavro {

/// The saved keys of the houses, such as "House001_Prop012_Scale", and the numbers that are stored under them.
class DataUtil final : public Singleton<DataUtil> {
public:
    /// An owned item lies in the bar, or shows in the room. One that is not owned has 0.
    static constexpr int LocationNew = 1;
    static constexpr int LocationShow = 2;
    /// A gift of stars only has 0.
    static constexpr int GiftTypePaper = 1;
    static constexpr int GiftTypeProp = 2;
    /// All the items that a house can own.
    static constexpr int ValidNumber = DScrollUtil::PropCount + DScrollUtil::PaperCount;

    // False for 0, so a gift of stars only has no useful type.
    static bool isUsefulGiftTypeNumber(int type) { return type == GiftTypePaper || type == GiftTypeProp; }
    static int getUsefulPropNumber(int prop) { return DScrollUtil::getUsefulPropNumber(prop); }
    static int getUsefulPaperNumber(int paper) { return DScrollUtil::getUsefulPaperNumber(paper); }
    // A number is useful when the mapping leaves it unchanged.
    static bool isUsefulPropNumber(int prop) { return getUsefulPropNumber(prop) == prop; }
    static bool isUsefulPaperNumber(int paper) { return getUsefulPaperNumber(paper) == paper; }

    static std::string getHouseXmlKey(int house) { return "House" + to3Number(house); }
    static std::string getGameXmlKey(int game) { return "Game" + to3Number(game); }
    // The number is mapped first, so one that is not useful shares the key of the number it maps
    // to. House and game numbers go in as they are.
    static std::string getPropXmlKey(int prop) { return "Prop" + to3Number(getUsefulPropNumber(prop)); }
    static std::string getPaperXmlKey(int paper) { return "Paper" + to3Number(getUsefulPaperNumber(paper)); }

    static std::string getPlayTimesXmlKey(int house, int game);
    static std::string propUitlReader(int house, int prop, const std::string& field);
    static std::string paperUtilReader(int house, int paper, const std::string& field);

    static std::string getPropLocationXmlKey(int house, int prop) { return propUitlReader(house, prop, "Location"); }
    static std::string getPropPosXXmlKey(int house, int prop) { return propUitlReader(house, prop, "PosX"); }
    static std::string getPropPosYXmlKey(int house, int prop) { return propUitlReader(house, prop, "PosY"); }
    static std::string getPropScaleXmlKey(int house, int prop) { return propUitlReader(house, prop, "Scale"); }
    static std::string getPropRotationXmlKey(int house, int prop) { return propUitlReader(house, prop, "Rotation"); }
    // "Zoder" is part of the saved key and has to stay spelled this way.
    static std::string getPropZoderXmlKey(int house, int prop) { return propUitlReader(house, prop, "Zoder"); }
    static std::string getPaperLocationXmlKey(int house, int paper)
    {
        return paperUtilReader(house, paper, "Location");
    }

    // The gift keys carry no gift number, so a house has room for one waiting gift.
    static std::string getGiftIndexXmlKey(int house) { return getHouseXmlKey(house) + "_GiftIndex"; }
    static std::string getGiftTypeXmlKey(int house) { return getHouseXmlKey(house) + "_GiftType"; }
    static std::string getGiftLevelKey(int house) { return getHouseXmlKey(house) + "_GiftLevel"; }
    static std::string getGiftGameKey(int house) { return getHouseXmlKey(house) + "_GiftGame"; }
};

}  // namespace tavro
