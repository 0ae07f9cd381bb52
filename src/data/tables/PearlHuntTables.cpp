/*
 * Holds the pearl hunt's hiding places, the corners' angles and five ready arrangements. The
 * arrangements refer to the hiding places by bare number, so 7 means "TP007", and renumbering
 * those rows would change what they hide.
 */
#include "data/tables/PearlHuntTables.h"

namespace tavro {

// No kind holds both a pearl and a key. "TP002" is the only one whose box needs a key.
void P006TriggerTp::InitData()
{
    // clang-format off
    ConfigDataTemplate<P006TriggerTp>::build([] { return std::vector<P006TriggerTp>{
        {"TP001", 1, 0, 0, 0},
        {"TP002", 1, 2, 0, 0},
        {"TP003", 0, 1, 0, 0},
        {"TP004", 1, 1, 0, 0},
        {"TP005", 0, 0, 1, 0},
        {"TP006", 1, 0, 1, 0},
        {"TP007", 0, 0, 2, 0},
        {"TP008", 1, 0, 2, 0},
        {"TP009", 0, 0, 3, 0},
        {"TP010", 1, 0, 3, 0},
        {"TP011", 0, 0, 4, 0},
        {"TP012", 1, 0, 4, 0},
        {"TP013", 0, 0, 5, 0},
        {"TP014", 1, 0, 5, 0},
        {"TP015", 0, 0, 0, 1},
        {"TP016", 0, 1, 0, 1},
        {"TP017", 0, 0, 1, 0},
        {"TP018", 0, 0, 1, 1},
        {"TP019", 0, 0, 2, 0},
        {"TP020", 0, 0, 2, 1},
        {"TP021", 0, 0, 3, 0},
        {"TP022", 0, 0, 3, 1},
        {"TP023", 0, 0, 4, 0},
        {"TP024", 0, 0, 4, 1},
        {"TP025", 0, 0, 5, 0},
        {"TP026", 0, 0, 5, 1},
    }; });
    // clang-format on
}

// Each range rises, so a span across 0 degrees has to be split: "01" covers 270 to 360 and 0 to
// 90, a half turn in all.
void P006collision::InitData()
{
    // clang-format off
    ConfigDataTemplate<P006collision>::build([] { return std::vector<P006collision>{
        {"01", "[0-90:270-360]"},
        {"02", "270-360"},
        {"03", "180-360"},
        {"04", "180-270"},
        {"05", "90-360"},
        {"06", "180-270"},
        {"07", "90-360"},
        {"08", "180-360"},
        {"09", "180-270"},
        {"10", "90-270"},
        {"11", "90-180"},
        {"12", "0-180"},
        {"13", "0-270"},
        {"14", "90-270"},
    }; });
    // clang-format on
}

// Each arrangement has ten different kinds with five pearls among them, and holds both 2, the
// locked box, and 16, which has a key. Without 16 that box could not be opened.
void P006minePos::InitData()
{
    // clang-format off
    ConfigDataTemplate<P006minePos>::build([] { return std::vector<P006minePos>{
        {"1", "1:2:7:4:16:9:6:13:14:3"},
        {"2", "2:1:16:6:3:4:8:7:11:13"},
        {"3", "2:1:7:4:16:9:6:3:14:13"},
        {"4", "13:1:11:4:3:6:8:7:16:2"},
        {"5", "1:9:7:10:16:2:6:3:14:13"},
    }; });
    // clang-format on
}

}  // namespace tavro
