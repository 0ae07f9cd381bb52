/*
 * Decides which owned wallpaper hangs in a house and which missing one may come next. Hanging one
 * sends the previous one back to the bar, and both changes go out in one flush.
 */
#include "data/progress/PaperData.h"

#include "data/progress/DataUtil.h"
#include "data/progress/DataXmlTool.h"
#include "engine/core/Log.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

PaperStruct::PaperStruct(int house, int paper)
    : OwnedItem(house, DataUtil::getUsefulPaperNumber(paper), DataUtil::getPaperLocationXmlKey)
{
    readPaper();
}

int PaperData::hasPaperShow(int house)
{
    const auto& papers = getOneHouseData(house);
    const auto shown = std::ranges::find_if(papers, &PaperStruct::isShown);
    return shown == papers.end() ? 0 : shown->getIndex();
}

// With 3 on the wall and 5 in the bar, 3 goes to the bar, 5 is shown and the answer is 3. An
// answer of 0 means a bare wall before, or that nothing was changed.
int PaperData::changePaper(int house, int paper)
{
    PaperStruct* wanted = getOneHouseOneData(house, paper);
    const int shown = hasPaperShow(house);
    if (!wanted || paper == shown)
        return 0;

    if (PaperStruct* previous = getOneHouseOneData(house, shown))
        previous->setNew();
    wanted->setShow();
    DataXmlTool::flush();
    return shown;
}

// This only picks a number and does not make it owned; paper is left untouched on false.
bool PaperData::getNew(int house, int& paper)
{
    const std::vector<int> missing = listMissing(house, PaperStruct::Count);
    if (missing.empty()) {
        logInfo("PaperData::getNew :->  paper max <-");
        return false;
    }
    paper = missing[static_cast<std::size_t>(KSUtils::randomInt(static_cast<int>(missing.size())))];
    return true;
}

bool PaperData::detectionOnlyOnePaperShow(int house)
{
    return std::ranges::count_if(getOneHouseData(house), &PaperStruct::isShown) <= 1;
}

}  // namespace tavro
