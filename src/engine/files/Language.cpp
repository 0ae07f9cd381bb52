#include "engine/files/Language.h"

#include <SDL_locale.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace tavro {

Language getDeviceLanguage()
{
    // In the order of the enumeration.
    constexpr std::array<std::string_view, 13> Codes{"en", "zh", "fr", "it", "de", "es", "nl",
                                                     "ru", "ko", "ja", "hu", "pt", "ar"};

    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        if (const auto code = std::ranges::find(Codes, locale->language); code != Codes.end())
            return static_cast<Language>(code - Codes.begin());
    }
    return Language::English;
}

}  // namespace tavro
