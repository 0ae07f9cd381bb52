#include "engine/files/Language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace tavro {

namespace {

/// In the order of the enumeration.
constexpr std::array<std::string_view, 13> Codes{"en", "zh", "fr", "it", "de", "es", "nl",
                                                 "ru", "ko", "ja", "hu", "pt", "ar"};

/// An empty variable counts as none, as in the C library.
std::string_view variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The locale of messages, in the C library's order of the variables.
std::string_view messagesLocale()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view value = variable(name); !value.empty())
            return value;
    }
    return "C";
}

/// "zh" of "zh_CN.UTF-8@latin".
std::string_view languageOf(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

/// The user's languages, most wanted first, as other programs' messages follow them: the list in LANGUAGE, unless
/// the locale is the plain one, which asks for the untranslated texts; then the locale itself, in case the list
/// names only languages that the game lacks.
std::vector<std::string_view> preferredLanguages()
{
    const std::string_view locale = messagesLocale();
    const std::string_view language = languageOf(locale);
    if (language == "C" || language == "POSIX")
        return {};

    std::vector<std::string_view> preferred;
    for (std::string_view list = variable("LANGUAGE"); !list.empty();) {
        const std::string_view entry = list.substr(0, list.find(':'));
        preferred.push_back(languageOf(entry));
        list.remove_prefix(std::min(entry.size() + 1, list.size()));
    }
    preferred.push_back(language);
    return preferred;
}

}  // namespace

Language getDeviceLanguage()
{
    for (const std::string_view language : preferredLanguages()) {
        if (const auto code = std::ranges::find(Codes, language); code != Codes.end())
            return static_cast<Language>(code - Codes.begin());
    }
    return Language::English;
}

}  // namespace tavro
