#pragma once

#include "engine/files/Files.h"

#include <memory>
#include <string>

namespace tavro {

/// An MP3 file in memory. It stays compressed, and is decoded bit by bit while it plays.
struct Sound {
    /// Null, with a log line or a miss, for a missing, malformed or truncated file. Nothing is decoded.
    static std::shared_ptr<const Sound> load(const std::string& file);

    /// The name that it was asked for by.
    std::string file;
    Bytes data;
    double seconds = 0;
};

}  // namespace tavro
