#pragma once

#include "data/GameUtil.h"
#include "engine/files/Settings.h"

namespace tavro {

/// The saved settings as the progress classes use them: what is missing reads as 0 or false.
class DataXmlTool final {
public:
    static int readInt(const std::string& key) { return Settings::instance().getInt(key); }
    static float readFloat(const std::string& key) { return Settings::instance().getFloat(key); }
    static bool readBool(const std::string& key) { return GameUtil::getXmlBool(key); }

    static void writeInt(const std::string& key, int value, bool flush) { GameUtil::saveXmlInt(key, value, flush); }
    static void writeFloat(const std::string& key, float value, bool flush)
    {
        GameUtil::saveXmlFloat(key, value, flush);
    }
    static void writeBool(const std::string& key, bool value, bool flush) { GameUtil::saveXmlBool(key, value, flush); }
    static void flush() { Settings::instance().flush(); }
};

}  // namespace tavro
