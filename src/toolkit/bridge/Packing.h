#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// How the fields of a request become its one text, and back.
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

/// Exactly `count` fields: missing ones are empty, and the last keeps any further separators.
inline std::vector<std::string> split(char separator, std::string_view text, std::size_t count)
{
    std::vector<std::string> fields(count);
    for (std::string& field : fields) {
        field = &field == &fields.back() ? text : text.substr(0, text.find(separator));
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    return fields;
}

inline std::string flag(bool value)
{
    return value ? "1" : "0";
}

}  // namespace tavro::packing
