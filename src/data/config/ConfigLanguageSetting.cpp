/*
 * Settles which language number is in force and keeps its name beside it. A saved choice comes
 * first, the device's language fills in when there is none, and both end in adopt(), which sets
 * number and name together. The config tables compare that name to see whether they must be
 * rebuilt.
 */
#include "data/config/ConfigLanguageSetting.h"

#include "data/GameUtil.h"
#include "engine/files/Language.h"
#include "engine/files/Settings.h"

#include <array>
#include <optional>

namespace tavro {

namespace {

constexpr const char* LanguageKey = "LanguageType";
constexpr int FollowsDevice = -1;
constexpr const char* Unnamed = "Default";
// The position is the number that gets saved, so 3 is Italian; a new name belongs at the end.
constexpr std::array LanguageNames{"English", "Chinese", "French",   "Italian",   "German",     "Spanish", Unnamed,
                                   "Russian", "Korean",  "Japanese", "Hungarian", "Portuguese", "Arabic"};

using Instance = std::optional<ConfigLanguageSetting>;

}  // namespace

ConfigLanguageSetting* ConfigLanguageSetting::instance()
{
    auto& setting = immortal<Instance>();
    return setting ? &*setting : &setting.emplace();
}

void ConfigLanguageSetting::release()
{
    // Pointers from instance(), and name references taken through them, are no longer good after
    // this.
    immortal<Instance>().reset();
}

std::string ConfigLanguageSetting::calcLanguageName(int language)
{
    return language >= 0 && language < std::ssize(LanguageNames) ? LanguageNames[static_cast<std::size_t>(language)]
                                                                 : Unnamed;
}

int ConfigLanguageSetting::queryUsedLanguage()
{
    // The device's language is not saved here, so a later call follows the device again.
    const int saved = Settings::instance().getInt(LanguageKey, FollowsDevice);
    adopt(saved == FollowsDevice ? static_cast<int>(getDeviceLanguage()) : saved);
    return m_language;
}

void ConfigLanguageSetting::setCurLanguage(int language)
{
    GameUtil::saveXmlInt(LanguageKey, language, true);
    adopt(language);
}

void ConfigLanguageSetting::adopt(int language)
{
    m_language = language;
    m_languageName = calcLanguageName(language);
}

}  // namespace tavro
