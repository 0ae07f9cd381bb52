/*
 * Holds which skeleton slots each part of a dress covers, and the level at which each wardrobe
 * item opens. The slot rows are written out, while the locks are computed by makeLocks() from the
 * pet and item numbers. getLvLock() finds them again by the same key, so callers must spell it
 * exactly as makeLocks() does.
 */
#include "data/tables/DressTables.h"

#include "data/GameUtil.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr int WardrobeItems = 12;
constexpr int ItemsOpenFromTheStart = 4;

// The first four items open at level 1 and each later one a level higher: item 5 gives 1 + 1 = 2,
// and item 12 gives 1 + 8 = 9. The numbers in the key have two digits, as in "pet01_cloth05".
std::vector<LockTemplate> makeLocks()
{
    std::vector<LockTemplate> rows;
    for (int pet = GameUtil::HouseMin; pet <= GameUtil::HouseMax; ++pet) {
        for (int item = 1; item <= WardrobeItems; ++item)
            rows.push_back({formatText("pet%02d_cloth%02d", pet, item), 1 + std::max(item - ItemsOpenFromTheStart, 0)});
    }
    return rows;
}

}  // namespace

void DressUpSlot::InitData()
{
    // clang-format off
    ConfigDataTemplate<DressUpSlot>::build([] { return std::vector<DressUpSlot>{
        {"hair",       "dress10",                             "", "0"},
        {"hat",        "hat:hat01",                           "", "1"},
        {"glass",      "glasses",                             "", "2"},
        {"coat",       "dress01:dress02:dress03:leg01:leg02", "", "3"},
        {"shoes",      "shoes01:shoes02:shoes03:shoes04",     "", "4"},
        {"pupilLeft",  "eyeballl",                            "", "5"},
        {"pupilRight", "eyeballr",                            "", "6"},
        {"eyeline",    "eye01:eye02",                         "", "7"},
        {"face",       "paint",                               "", "8"},
        {"eyelid",     "yanpil:yanpir",                       "", "9"},
    }; });
    // clang-format on
}

// The index runs on across both figures, 0 to 4 for "man:" and 5 to 9 for "wman:". Each name in
// the subset also stands among the slots of its row.
void DressUpSlotTemplate::InitData()
{
    // clang-format off
    ConfigDataTemplate<DressUpSlotTemplate>::build([] { return std::vector<DressUpSlotTemplate>{
        {"man:hair", "fa:fa-h", "", "0"},
        {"man:hat_glass", "maozi:yanjing", "", "1"},
        {"man:coat", "yi:xiuzi-r:xiuzi-l:xiuzi-lx:xiuzi-rx", "yi", "2"},
        {"man:pants", "kutou:kuzi:kuzi-l:kuzi-r:kuzi-lx:kuzi-rx:yupao", "kuzi:yupao", "3"},
        {"man:shoes", "xie-l:xie-r", "xie-l:xie-r", "4"},
        {"wman:hair",
         "fa-er-l:fa-er-r:fa-hou:fa-mawei2-l:fa-mawei2-r:fa-mawei-l:fa-mawei-r:fa-qian:fa-zhong:heichangzhi", "", "5"},
        {"wman:hat_glass", "maozi:toujin", "", "6"},
        {"wman:coat",
         "shoushi:xianglian:xiuzi-l:xiuzi-l-1:xiuzi-r:xiuzi-r-1:yi:yi-s:hudiejie:xiuzi-lx:xiuzi-rx:yi-hh:yi-ss",
         "yi:yi-s:xiuzi-l-1:xiuzi-r-1", "7"},
        {"wman:pants", "kuzi:qunzi:qunzi-h:wazi-l:wazi-r", "kuzi:qunzi:wazi-l:wazi-r", "8"},
        {"wman:shoes", "xie-l:xie-r", "xie-l:xie-r", "9"},
    }; });
    // clang-format on
}

void LockTemplate::InitData()
{
    ConfigDataTemplate<LockTemplate>::build(makeLocks);
}

int LockHelper::getLvLock(const std::string& key)
{
    const LockTemplate* row = ConfigDataTemplate<LockTemplate>::Tem(key);
    // A misspelt key gives the same 1 as an item that is open from the start, so the mistake shows
    // no error.
    return row ? row->level : 1;
}

}  // namespace tavro
