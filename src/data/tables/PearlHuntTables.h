#pragma once

#include "data/config/ConfigDataTemplate.h"

namespace tavro {

/// The kinds of hiding place, "TP001" to "TP026".
struct P006TriggerTp {
    std::string key;
    int pearl = 0;
    /// 0 none, 1 a box, 2 a box that a key must open.
    int box = 0;
    /// 0 none, or the kind of stone from 1 to 5.
    int stone = 0;
    int keyItem = 0;

    static void InitData();
};

/// The angles of the corners "01" to "14", in degrees: "a-b", or several of them joined by ':' inside brackets.
struct P006collision {
    std::string key;
    std::string angles;

    static void InitData();
};

/// The arrangements "1" to "5": the kinds of the ten hiding places, joined by ':'.
struct P006minePos {
    std::string key;
    std::string kinds;

    static void InitData();
};

}  // namespace tavro
