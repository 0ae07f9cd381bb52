/*
 * Reads the value tree without failing: a wrong kind gives the caller's fallback, and a missing
 * entry gives a null value, on which the next lookup works as well.
 */
#include "engine/files/Value.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <strings.h>

namespace tavro {

namespace {

template <class T>
T narrow(double number)
{
    // Clamping lets NaN through, and casting it to an integer is undefined.
    if (std::isnan(number))
        return 0;
    // As an int, 3e9 becomes 2147483647 and 2.9 becomes 2.
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}  // namespace

bool Value::asBool(bool fallback) const
{
    return isNumeric() ? m_number != 0 : fallback;
}

int Value::asInt(int fallback) const
{
    return isNumeric() ? narrow<int>(m_number) : fallback;
}

float Value::asFloat(float fallback) const
{
    return isNumeric() ? narrow<float>(m_number) : fallback;
}

double Value::asDouble(double fallback) const
{
    return isNumeric() ? m_number : fallback;
}

std::string Value::asText(std::string_view fallback) const
{
    return isText() ? m_text : std::string(fallback);
}

const Value& Value::operator[](std::string_view key) const
{
    const auto found = std::ranges::find_if(m_entries, [key](const Value& entry) {
        // The sizes must match first, or "size" would also find "sizes".
        return entry.m_key.size() == key.size() && strncasecmp(entry.m_key.data(), key.data(), key.size()) == 0;
    });
    return found == m_entries.end() ? immortal<Value>() : *found;
}

const Value& Value::at(std::size_t index) const
{
    return index < m_entries.size() ? m_entries[index] : immortal<Value>();
}

// The returned reference holds only until the next append to this same value, which may move its
// entries.
Value& Value::append(std::string key, Value value)
{
    value.m_key = std::move(key);
    return m_entries.emplace_back(std::move(value));
}

}  // namespace tavro
