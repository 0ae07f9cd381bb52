/*
 * Joins the house, the item and the field into one key: house 1 and game 2 give
 * "House001_Game002_PlayTimes".
 */
#include "data/progress/DataUtil.h"

namespace tavro {

std::string DataUtil::getPlayTimesXmlKey(int house, int game)
{
    return getHouseXmlKey(house) + "_" + getGameXmlKey(game) + "_PlayTimes";
}

std::string DataUtil::propUitlReader(int house, int prop, const std::string& field)
{
    return getHouseXmlKey(house) + "_" + getPropXmlKey(prop) + "_" + field;
}

std::string DataUtil::paperUtilReader(int house, int paper, const std::string& field)
{
    return getHouseXmlKey(house) + "_" + getPaperXmlKey(paper) + "_" + field;
}

}  // namespace tavro
