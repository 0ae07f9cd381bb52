#pragma once

#include <array>
#include <cstdint>

namespace tavro {

/// A stream of random numbers from the system's 48-bit generator.
class Random final {
public:
    explicit Random(std::uint32_t seed = 0);

    /// The stream that the game's rules draw from.
    static Random& game();
    /// The stream for particles and pens, kept apart so that a change of looks never changes a play.
    static Random& effects();

    /// Seeds both streams from the clock, unless the seed has been fixed.
    static void reseed();
    /// Seeds both streams for good.
    static void fixSeed(std::uint32_t seed);

    /// From 0 to 2^31 - 1.
    int next();
    /// From 0 to |count| - 1, and 0 for 0.
    int below(int count);
    /// From `low` up to `high`.
    float between(float low, float high);

private:
    std::array<unsigned short, 3> m_state;
};

}  // namespace tavro
