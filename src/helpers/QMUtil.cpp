/*
 * Works on decimal digits by division or by way of text, and splits texts at colons.
 */
#include "helpers/QMUtil.h"

#include "engine/core/Text.h"
#include "services/Common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavro {

int QMUtil::fabs_int(int value)
{
    // std::abs of the lowest int would overflow, which is undefined.
    return value == std::numeric_limits<int>::min() ? value : std::abs(value);
}

int QMUtil::bit_int(int value)
{
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

float QMUtil::to_float(int value)
{
    return static_cast<float>(value / std::pow(10, bit_int(value)));
}

int QMUtil::cut_int(int value, int count, bool fromLow)
{
    if (count <= 0 || count >= bit_int(value))
        return value;

    std::string digits = std::to_string(value);
    digits.erase(0, digits.size() - static_cast<std::size_t>(count));
    if (!fromLow)
        std::ranges::reverse(digits);
    // At most nine digits are left here, so even reversed they fit an int. 12340 cut to 3 gives
    // 340, or reversed 043, read as 43.
    return std::stoi(digits);
}

std::string QMUtil::to_string(int value, int width)
{
    if (width < 0 || value < 0)
        return all_to_string(value);
    const std::string padded = formatText("%0*d", width, value);
    // The format pads but does not cut: 7 at width 3 gives 007, and 1234 at width 2 gives 34.
    return padded.substr(padded.size() - static_cast<std::size_t>(width));
}

void QMUtil::decompositionString(std::vector<std::string>& pieces, const std::string& text)
{
    Common::sound.split(text, ':', pieces);
}

void QMUtil::decompositionString(std::vector<int>& numbers, const std::string& text)
{
    std::vector<std::string> pieces;
    decompositionString(pieces, text);
    // atoi turns an empty piece into 0.
    for (const std::string& piece : pieces)
        numbers.push_back(std::atoi(piece.c_str()));
}

}  // namespace tavro
