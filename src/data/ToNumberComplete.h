#pragma once

#include "engine/core/Text.h"

namespace tavro {

/// Numbers as they stand in keys and file names: padded with zeros, never cut.
class ToNumberComplete {
public:
    static std::string to1Number(int number) { return formatText("%d", number); }
    static std::string to2Number(int number) { return formatText("%02d", number); }
    static std::string to3Number(int number) { return formatText("%03d", number); }
};

}  // namespace tavro
