/*
 * Answers the time from the machine's clock or from a replacement, and keeps the total of skipped
 * seconds that game time leaves out.
 */
#include "engine/core/Clock.h"

#include "engine/core/Immortal.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace tavro {

namespace {

class SystemClock final : public Clock {
public:
    double now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::int64_t wallMilliseconds() const override
    {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }
};

const Clock* s_replacement = nullptr;
double s_skipped = 0;

}  // namespace

const Clock& Clock::instance()
{
    return s_replacement ? *s_replacement : immortal<SystemClock>();
}

void Clock::use(const Clock* clock)
{
    // Setting the clock already in use keeps the skipped time; a real change clears it, because it
    // was counted on the other clock.
    if (std::exchange(s_replacement, clock) != clock)
        s_skipped = 0;
}

double Clock::gameTime()
{
    return instance().now() - s_skipped;
}

void Clock::skip(double seconds)
{
    s_skipped += seconds;
}

std::int64_t SimulatedClock::wallMilliseconds() const
{
    // Rounds rather than cuts, so that steps adding up to just under 1.5 seconds still give 1500
    // ms.
    return m_wallStart + std::llround(m_now * 1000);
}

}  // namespace tavro
