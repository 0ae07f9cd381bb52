#pragma once

namespace tavro {

/// Makes the menu's last button open the list of all screens.
constexpr bool DEBUG_APP = false;
constexpr bool DISABLE_ADS = false;

}  // namespace tavro
