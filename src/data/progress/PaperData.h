#pragma once

#include "data/DScrollUtil.h"
#include "data/progress/OwnedItem.h"
#include "data/progress/UnSetDataTemplete.h"

namespace tavro {

/// One wallpaper of one house.
class PaperStruct final : public OwnedItem {
public:
    static constexpr int Count = DScrollUtil::PaperCount;

    PaperStruct(int house, int paper);

    void readPaper() { readLocation(); }
};

/// The wallpapers that the houses own. At most one of a house's hangs on its wall.
class PaperData final : public Singleton<PaperData>, public UnSetDataTemplete<PaperStruct> {
public:
    /// The wallpaper on the wall, or 0.
    int hasPaperShow(int house);
    /// Hangs an owned wallpaper and saves. Answers the one that has gone back to the bar, or 0.
    int changePaper(int house, int paper);
    /// Those in the bar.
    void getPaper(int house, std::vector<int>& papers) { listInBar(house, papers); }
    /// Draws one that the house lacks; false when it has all.
    bool getNew(int house, int& paper);
    /// Whether no more than one wallpaper is saved as hanging.
    bool detectionOnlyOnePaperShow(int house);
};

}  // namespace tavro
