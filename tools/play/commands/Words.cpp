/*
 * Reads a command line from left to right. m_rest is a view of the unread part, trimmed at both
 * ends after each word, so it is empty exactly when no argument is left. It does not own its
 * characters: the line must outlive the Words.
 */
#include "play/commands/Words.h"

#include "engine/core/Text.h"
#include "play/PlayError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tavro {

namespace {

constexpr std::string_view Blanks = " \t\r";
/// Longer than any test waits at once, and short enough that a time mistyped by far ends within seconds.
constexpr double LongestWait = 600;

std::string_view trimmed(std::string_view text)
{
    // For a blank text both searches give npos: min() turns the first into the size, and the
    // second wraps to 0 when 1 is added, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

Words::Words(std::string_view line) : m_rest(trimmed(line)) {}

std::string Words::word()
{
    if (isEmpty())
        throw PlayError("An argument is missing");

    const std::string_view first = m_rest.substr(0, m_rest.find_first_of(Blanks));
    m_rest = trimmed(m_rest.substr(first.size()));
    return std::string(first);
}

template <class Number>
Number Words::parse(const std::string& text)
{
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The three tests refuse different things: a number too large for its type, a tail as in
    // "12abc", and "inf" or "nan", which from_chars() accepts.
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value))
        throw PlayError("Not a fitting number: " + text);
    return value;
}

int Words::integer()
{
    return parse<int>(word());
}

float Words::number()
{
    return parse<float>(word());
}

double Words::seconds()
{
    // A number printed back could round to the bound itself, as 600.0001 does.
    const std::string text = word();
    const auto value = parse<double>(text);
    if (value < 0 || value > LongestWait)
        throw PlayError(formatText("A time goes from 0 to %g seconds, not %s", LongestWait, text.c_str()));
    return value;
}

Vec2 Words::point()
{
    // Braces evaluate from left to right, so X is read before Y.
    return {number(), number()};
}

std::string Words::rest()
{
    return std::string(std::exchange(m_rest, {}));
}

void Words::end() const
{
    if (!isEmpty())
        throw PlayError("Too many arguments: " + std::string(m_rest));
}

}  // namespace tavro
