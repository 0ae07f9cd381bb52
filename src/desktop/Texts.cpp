/*
 * Picks Chinese wording on a Chinese device and English on others.
 */
#include "desktop/Texts.h"

#include "engine/files/Language.h"

namespace tavro::texts {

const char* Text::get() const
{
    return getDeviceLanguage() == Language::Chinese ? chinese : english;
}

}  // namespace tavro::texts
