#pragma once

#include <string>
#include <vector>

/// How the fields of a request become its one text.
namespace tavro::packing {

inline std::string join(char separator, const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + separator;
    if (!fields.empty())
        text.pop_back();
    return text;
}

inline std::string flag(bool value)
{
    return value ? "1" : "0";
}

}  // namespace tavro::packing
