#pragma once

#include "services/Common.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

/// The sound keys that many screens use, and pausing by key.
class UtilSoundKey {
public:
    static constexpr const char* m_popup = "Common:popup";
    static constexpr const char* m_close = "Common:close";
    static constexpr const char* m_button = "Common:button";
    static constexpr const char* m_common001 = "Common:001";
    static constexpr const char* m_common002 = "Common:002";
    static constexpr const char* m_common003 = "Common:003";
    static constexpr const char* m_common004 = "Common:004";
    static constexpr const char* m_common005 = "Common:005";
    static constexpr const char* m_common008 = "Common:008";
    static constexpr const char* m_common009 = "Common:009";
    static constexpr const char* m_common011 = "Common:011";
    static constexpr const char* m_common012 = "Common:012";
    static constexpr const char* m_common013 = "Common:013";
    static constexpr const char* m_common014 = "Common:014";
    static constexpr const char* m_common015 = "Common:015";

    static void pause(const std::string& key) { Common::sound.setPaused(key, true); }
    static void resume(const std::string& key) { Common::sound.setPaused(key, false); }
    static void pauseBackgroundMusic() { KSUtils::pauseBackgroundMusic(); }
    static void resumeBackgroundMusic() { KSUtils::resumeBackgroundMusic(); }
};

}  // namespace tavro
