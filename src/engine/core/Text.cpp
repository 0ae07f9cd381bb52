/*
 * Formats text in the manner of printf into a string of just the right size, and tests whether a
 * text is an int.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cstdio>

namespace tavro {

std::string formatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextList(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextList(const char* format, va_list arguments)
{
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // writing.
    va_list forMeasuring;
    va_copy(forMeasuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, forMeasuring);
    va_end(forMeasuring);
    // A negative length reports a formatting error, which gives an empty text too.
    if (length <= 0)
        return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool isWholeNumber(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // "12a" stops early, while an empty text or one beyond the range of int sets the error.
    return error == std::errc() && stop == end;
}

}  // namespace tavro
