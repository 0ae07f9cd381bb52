#include "engine/core/Clock.h"

#include "engine/core/Immortal.h"

#include <chrono>
#include <cmath>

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

}  // namespace

const Clock& Clock::instance()
{
    return s_replacement ? *s_replacement : immortal<SystemClock>();
}

void Clock::use(const Clock* clock)
{
    s_replacement = clock;
}

std::int64_t SimulatedClock::wallMilliseconds() const
{
    return m_wallStart + std::llround(m_now * 1000);
}

}  // namespace tavro
