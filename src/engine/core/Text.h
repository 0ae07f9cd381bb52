#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace tavro {

/// What printf would write.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatTextList(const char* format, va_list arguments);
/// Whether the text is an int, in decimal digits with an optional minus, and nothing more.
bool isWholeNumber(std::string_view text);

}  // namespace tavro
