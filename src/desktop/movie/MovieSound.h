#pragma once

#include <cstdint>
#include <string>

namespace tavro {

/// Plays a movie's sound from its creation until it dies. Without a sound track or a sound device it stays silent.
class MovieSound final {
public:
    explicit MovieSound(const std::string& path);
    MovieSound(const MovieSound&) = delete;
    ~MovieSound();

    void setPaused(bool paused);

private:
    std::uint32_t m_device = 0;
};

}  // namespace tavro
