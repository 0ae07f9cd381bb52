#pragma once

#include "data/config/ConfigDataTemplate.h"

namespace tavro {

/// The product's own settings, under a channel, a colon and a name.
struct CommonTemplate {
    std::string key;
    std::string value;

    static void InitData();
};

}  // namespace tavro
