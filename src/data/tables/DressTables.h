#pragma once

#include "data/config/ConfigDataTemplate.h"

namespace tavro {

/// A part of a pet's dress, and the skeleton slots that show it.
struct DressUpSlot {
    std::string key;
    /// Joined by ':'.
    std::string slots;
    std::string subset;
    std::string index;

    static void InitData();
};

/// The same for two human figures, under "man:" and "wman:".
struct DressUpSlotTemplate {
    std::string key;
    std::string slots;
    std::string subset;
    std::string index;

    static void InitData();
};

/// The pet level at which a wardrobe item opens, from "pet01_cloth01" to "pet05_cloth12".
struct LockTemplate {
    std::string key;
    int level = 1;

    static void InitData();
};

class LockHelper final {
public:
    /// 1 for a key without a row.
    static int getLvLock(const std::string& key);
};

}  // namespace tavro
