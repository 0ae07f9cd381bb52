/*
 * Keeps two process-wide streams of random numbers, each with its own 48-bit state, so that draws
 * from one leave the other where it is. Both are seeded together, from the clock or with a fixed
 * seed that turns later clock seeding off.
 */
#include "engine/core/Random.h"

#include "engine/core/Clock.h"

#include <cstdlib>

namespace tavro {

namespace {

// What srand48 puts below the seed.
constexpr unsigned short LowWord = 0x330E;

bool s_seedIsFixed = false;

void seedStreams(std::uint32_t seed)
{
    Random::game() = Random(seed);
    // The complement differs from the seed in every bit, so the two streams never start alike.
    Random::effects() = Random(~seed);
}

}  // namespace

Random::Random(std::uint32_t seed)
    : m_state{LowWord, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)}
{
}

Random& Random::game()
{
    static Random stream;
    return stream;
}

Random& Random::effects()
{
    static Random stream;
    return stream;
}

void Random::reseed()
{
    // Counted in whole seconds, so two calls within the same second restart the same sequences.
    if (!s_seedIsFixed)
        seedStreams(static_cast<std::uint32_t>(Clock::instance().wallMilliseconds() / 1000));
}

void Random::fixSeed(std::uint32_t seed)
{
    s_seedIsFixed = true;
    seedStreams(seed);
}

int Random::next()
{
    return static_cast<int>(nrand48(m_state.data()));
}

int Random::below(int count)
{
    return count == 0 ? 0 : next() % count;
}

float Random::between(float low, float high)
{
    return low + (high - low) * static_cast<float>(erand48(m_state.data()));
}

}  // namespace tavro
