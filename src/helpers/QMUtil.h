#pragma once

#include <string>
#include <vector>

namespace tavro {

/// Small things about decimal digits and texts.
class QMUtil final {
public:
    static std::string all_to_string(int value) { return std::to_string(value); }
    /// The most negative number has no opposite, and stays.
    static int fabs_int(int value);
    static int& fabs_int_reference(int& value) { return value = fabs_int(value); }
    /// How many digits it has; none for 0.
    static int bit_int(int value);
    /// Its digits behind the point: 123 gives 0.123.
    static float to_float(int value);
    /// Its `count` lowest digits, reversed unless `fromLow`. A count that cuts nothing off gives the value itself.
    static int cut_int(int value, int count, bool fromLow);
    /// Exactly `width` digits, padded or cut at the front; as it is for -1 and for a negative value.
    static std::string to_string(int value, int width);

    /// Appends every piece between colons, also the empty ones.
    static void decompositionString(std::vector<std::string>& pieces, const std::string& text);
    static void decompositionString(std::vector<int>& numbers, const std::string& text);
};

}  // namespace tavro
