// KSUtils: changing, splitting and parsing text.

#include "engine/core/Text.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavro {

namespace {

constexpr std::size_t NotFound = std::string::npos;
/// How many more replacements than the text has characters are taken as a sign that they will never end.
constexpr std::size_t SpareReplacements = 1000;

void replaceInOnePass(std::string& text, std::string_view from, std::string_view to)
{
    // The empty text occurs before every character, so the search has to step over one.
    const std::size_t step = to.size() + (from.empty() ? 1 : 0);
    // Goes on behind the inserted text, so that is never searched itself: "a" to "aa" turns "aba"
    // into "aabaa". With an empty search text, "-" turns "ab" into "-a-b-".
    for (std::size_t at = text.find(from); at != NotFound; at = text.find(from, at + step))
        text.replace(at, from.size(), to);
}

/// False, with the text unchanged, when the replacements do not come to an end.
bool replaceUntilNoneIsLeft(std::string& text, std::string_view from, std::string_view to)
{
    // Every replacement would bring the searched text back. An empty search text ends here too, as
    // it is found in anything.
    if (to.find(from) != NotFound)
        return false;

    std::string result = text;
    // Starts from the front each time, so matches that a replacement creates are caught: "//" to
    // "/" turns "a///b" into "a/b", where a single pass would leave "a//b".
    for (std::size_t count = 0; KSUtils::replace(result, from, to); ++count) {
        // Only a growing text can go on for ever. A shrinking one runs out, and replacements of
        // equal length move the text in one alphabetical direction until none is left.
        if (to.size() > from.size() && count > text.size() + SpareReplacements)
            return false;
    }
    text = std::move(result);
    return true;
}

float toFloat(std::string_view text)
{
    // Text that is no number gives 0, and so do "nan" and "inf".
    const float number = std::strtof(std::string(text).c_str(), nullptr);
    return std::isfinite(number) ? number : 0;
}

}  // namespace

void KSUtils::stringAddInt(std::string& text, int value, int digits)
{
    // The width includes a minus sign: with 3 digits, 7 becomes "007" and -7 becomes "-07". A
    // negative width would mean left alignment to the format, hence the lower bound.
    text += formatText("%0*d", std::max(digits, 0), value);
}

std::string KSUtils::stringAddInt(const char* prefix, int value, int digits)
{
    return createFileName(prefix, value, digits, "");
}

// Replaces the first occurrence only and tells whether there was one, which ends the loop in
// replaceUntilNoneIsLeft().
bool KSUtils::replace(std::string& text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at != NotFound)
        text.replace(at, from.size(), to);
    return at != NotFound;
}

std::string KSUtils::replace(const char* text, std::string_view from, std::string_view to)
{
    std::string copy = text;
    replace(copy, from, to);
    return copy;
}

bool KSUtils::replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (!replaceUntilNoneIsLeft(text, from, to))
        replaceInOnePass(text, from, to);
    // True even when nothing was found, unlike the result of replace().
    return true;
}

std::string KSUtils::replaceAll(const char* text, std::string_view from, std::string_view to)
{
    std::string copy = text;
    replaceAll(copy, from, to);
    return copy;
}

// Adds to the pieces already there. Neighbouring delimiters count as one, and a leading one gives
// an empty first piece while a trailing one gives none: ",a,,b," yields "", "a" and "b". Empty
// text yields one empty piece.
void KSUtils::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces)
{
    for (std::size_t start = 0; start != NotFound;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

void KSUtils::parseIntString(std::string_view text, std::vector<int>& numbers)
{
    while (!text.empty()) {
        const std::string field(text.substr(0, text.find(',', 1)));
        numbers.push_back(std::atoi(field.c_str()));
        // Takes the comma along with the field. The last field has none, hence the limit; a
        // trailing comma adds no number, so "1,2," gives 1 and 2.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
}

// Expects a pair in brackets of any kind, as in "{12,34}", and drops the first and last character
// unchecked. Without a comma, x and y keep their values.
void KSUtils::parsePositionString(std::string_view text, float& x, float& y)
{
    const std::size_t comma = text.find(',');
    if (comma == NotFound)
        return;

    const std::string_view rest = text.substr(comma + 1);
    // With the comma in front, the length would wrap below zero.
    x = comma > 0 ? toFloat(text.substr(1, comma - 1)) : 0;
    y = rest.empty() ? 0 : toFloat(rest.substr(0, rest.size() - 1));
}

Color3 KSUtils::parseColorString(Text text)
{
    const std::size_t firstBar = text.find('|');
    const std::size_t secondBar = firstBar == NotFound ? NotFound : text.find('|', firstBar + 1);
    if (secondBar == NotFound)
        return Color3::Black;

    // Each number is read up to the next bar, so "255|128|0" needs no cutting into pieces.
    const auto channelAt = [&](std::size_t at) { return static_cast<std::uint8_t>(std::atoi(text.c_str() + at)); };
    return {channelAt(0), channelAt(firstBar + 1), channelAt(secondBar + 1)};
}

}  // namespace tavro
