#pragma once

#include <string>

namespace tavro {

/// The language that the game runs in: the saved choice, or else the device's. Tables notice a change at their next
/// lookup.
class ConfigLanguageSetting final {
public:
    ConfigLanguageSetting() { queryUsedLanguage(); }

    static ConfigLanguageSetting* instance();
    /// The next instance reads the saved choice anew.
    static void release();

    /// "Default" for a number without a name.
    static std::string calcLanguageName(int language);

    int queryUsedLanguage();
    int getCurLanguage() const { return m_language; }
    const std::string& getCurLanguageName() const { return m_languageName; }
    /// Saves the choice at once.
    void setCurLanguage(int language);

private:
    void adopt(int language);

    int m_language = 0;
    std::string m_languageName;
};

}  // namespace tavro
