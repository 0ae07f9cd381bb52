/*
 * Fills three tables that together describe how the map's building looks as it grows.
 * MainBuildFile and MainBuildPos share the keys "D001" to "D020" and the order of their three
 * levels, so a picture and its position are found by the same key and the same place in the row.
 * MainBuildLvUp joins them by position alone: its n-th number is the level of the n-th piece. A
 * piece added, removed or moved therefore has to change in all three tables at once.
 */
#include "data/tables/BuildingTables.h"

namespace tavro {

// Whether an entry is a picture or a skeleton is settled for each level and not for each piece:
// "D019" is a picture at its first level and a skeleton at its second. "null" fills the levels
// that a piece does not have, so that each row keeps three entries.
void MainBuildFile::InitData()
{
    // clang-format off
    ConfigDataTemplate<MainBuildFile>::build([] { return std::vector<MainBuildFile>{
        {"D001", {"game/skeleton/p032/beach/beach01", "game/skeleton/p032/beach/beach02", "null"}},
        {"D002", {"game/P032_main/house_lv/building/1.png", "game/P032_main/house_lv/building/2.png", "null"}},
        {"D003", {"game/P032_main/house_lv/door/1.png", "game/P032_main/house_lv/door/2.png", "null"}},
        {"D004", {"game/skeleton/p032/flag/flagl", "game/P032_main/house_lv/flag_l/2.png", "null"}},
        {"D005", {"game/skeleton/p032/flag/flagr", "null", "null"}},
        {"D006", {"game/P032_main/house_lv/flower_ru/1.png", "null", "null"}},
        {"D007", {"game/skeleton/p032/flag/fountain", "game/skeleton/p032/penquan/penquan", "null"}},
        {"D008", {"game/P032_main/house_lv/grass_l/1.png", "null", "null"}},
        {"D009", {"game/P032_main/house_lv/grass_r/1.png", "null", "null"}},
        {"D010", {"game/skeleton/p032/lightf/lightf", "null", "null"}},
        {"D011", {"game/skeleton/p032/light/lightlu", "null", "null"}},
        {"D012", {"game/skeleton/p032/light/lightru", "null", "null"}},
        {"D013", {"game/P032_main/house_lv/parasol_ru/1.png", "game/P032_main/house_lv/parasol_ru/2.png", "null"}},
        {"D014", {"game/P032_main/house_lv/parterre_l/1.png", "game/P032_main/house_lv/parterre_l/2.png", "null"}},
        {"D015", {"game/P032_main/house_lv/parterre_r/1.png", "game/P032_main/house_lv/parterre_r/2.png", "null"}},
        {"D016", {"game/P032_main/house_lv/rubbish01/1.png", "null", "null"}},
        {"D017", {"game/skeleton/p032/signbroke/signbroke", "game/skeleton/p032/signnew/signnew", "null"}},
        {"D018", {"game/P032_main/house_lv/slide/1.png", "game/P032_main/house_lv/slide/2.png", "null"}},
        {"D019", {"game/P032_main/house_lv/swimpool/1.png", "game/skeleton/p032/swimpool/swimpool", "null"}},
        {"D020", {"game/P032_main/house_lv/tree_l/1.png", "game/P032_main/house_lv/tree_l/2.png", "null"}},
    }; });
    // clang-format on
}

// A position belongs to one entry of MainBuildFile, not to the piece: "D019" moves from "162,35"
// to "159,11" when its picture gives way to a skeleton. Whoever swaps a picture has to check the
// position beside it. "0,0" stands just where the other table has "null". Some coordinates have
// fractions, as in "94.5,126.5", so they cannot be read as whole numbers.
void MainBuildPos::InitData()
{
    // clang-format off
    ConfigDataTemplate<MainBuildPos>::build([] { return std::vector<MainBuildPos>{
        {"D001", {"230,12",     "230,12",   "0,0"}},
        {"D002", {"431,240",    "431,240",  "0,0"}},
        {"D003", {"110,84",     "110,84",   "0,0"}},
        {"D004", {"24,55",      "55,34",    "0,0"}},
        {"D005", {"31,23",      "0,0",      "0,0"}},
        {"D006", {"94.5,126.5", "0,0",      "0,0"}},
        {"D007", {"107,5",      "107,90",   "0,0"}},
        {"D008", {"54,31",      "0,0",      "0,0"}},
        {"D009", {"50,33",      "0,0",      "0,0"}},
        {"D010", {"153,0",      "0,0",      "0,0"}},
        {"D011", {"175,118",    "0,0",      "0,0"}},
        {"D012", {"143,124",    "0,0",      "0,0"}},
        {"D013", {"99,126.5",   "99,126.5", "0,0"}},
        {"D014", {"158,25",     "158,25",   "0,0"}},
        {"D015", {"150,25",     "150,25",   "0,0"}},
        {"D016", {"312,45",     "0,0",      "0,0"}},
        {"D017", {"289,35",     "289,35",   "0,0"}},
        {"D018", {"114,113",    "114,113",  "0,0"}},
        {"D019", {"162,35",     "159,11",   "0,0"}},
        {"D020", {"99,75",      "99,75",    "0,0"}},
    }; });
    // clang-format on
}

// Each row gives the whole state and not a difference, so a row can be shown without the ones
// before it. From "L001" to "L002" the 16th number falls from 1 to 0, which takes "D016" away, and
// the row names 16 as changed. Level 0 shows nothing, and no number exceeds the count of that
// piece's entries other than "null". The index repeats the number in the key.
void MainBuildLvUp::InitData()
{
    // clang-format off
    ConfigDataTemplate<MainBuildLvUp>::build([] { return std::vector<MainBuildLvUp>{
        {"L000", "1:1:1:1:1:0:1:0:0:0:0:0:1:1:1:1:1:1:1:1", "0",     0},
        {"L001", "1:2:1:1:1:0:1:0:0:0:0:0:1:1:1:1:1:1:1:1", "2",     1},
        {"L002", "1:2:1:1:1:0:1:0:0:0:0:0:1:1:1:0:1:1:1:1", "16",    2},
        {"L003", "1:2:2:1:1:0:1:0:0:0:0:0:1:1:1:0:1:1:1:1", "3",     3},
        {"L004", "1:2:2:1:1:0:1:0:0:0:0:0:1:1:1:0:1:1:2:1", "19",    4},
        {"L005", "1:2:2:1:1:0:1:0:0:0:0:0:2:1:1:0:1:1:2:1", "13",    5},
        {"L006", "1:2:2:1:1:0:1:0:0:0:0:0:2:2:2:0:1:1:2:1", "14，15", 6},
        {"L007", "1:2:2:1:1:1:1:0:0:0:0:0:2:2:2:0:1:1:2:1", "6",     7},
        {"L008", "2:2:2:1:1:1:1:0:0:0:0:0:2:2:2:0:1:1:2:1", "1",     8},
        {"L009", "2:2:2:1:1:1:2:0:0:0:0:0:2:2:2:0:1:1:2:1", "7",     9},
        {"L010", "2:2:2:1:1:1:2:0:0:0:1:0:2:2:2:0:1:1:2:1", "11",    10},
        {"L011", "2:2:2:0:1:1:2:0:0:0:1:0:2:2:2:0:1:1:2:2", "4,20",  11},
        {"L012", "2:2:2:0:1:1:2:0:0:0:1:1:2:2:2:0:1:1:2:2", "12",    12},
        {"L013", "2:2:2:0:0:1:2:0:0:0:1:1:2:2:2:0:1:2:2:2", "5,18",  13},
        {"L014", "2:2:2:0:0:1:2:0:0:1:1:1:2:2:2:0:1:2:2:2", "10",    14},
        {"L015", "2:2:2:0:0:1:2:0:0:1:1:1:2:2:2:0:2:2:2:2", "17",    15},
    }; });
    // clang-format on
}

}  // namespace tavro
