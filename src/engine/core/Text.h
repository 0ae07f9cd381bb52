#pragma once

#include <cstdarg>
#include <string>

namespace tavro {

/// What printf would write.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatTextList(const char* format, va_list arguments);

}  // namespace tavro
