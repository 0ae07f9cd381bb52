#pragma once

#include <stdexcept>

namespace tavro {

/// The script asked for something that cannot be done. It fails a test, and is the error answer of tavro-play.
class PlayError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// For what a script takes for granted as it goes along.
inline void ensure(bool holds, const std::string& what)
{
    if (!holds)
        throw PlayError("Expected " + what);
}

}  // namespace tavro
