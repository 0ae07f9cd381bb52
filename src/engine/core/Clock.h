#pragma once

#include <cstdint>

namespace tavro {

/// The time that frames, sounds and the game all follow: the machine's, unless another has been put in its place.
class Clock {
public:
    virtual ~Clock() = default;

    static const Clock& instance();
    /// The caller keeps `clock` alive while it is in use; null brings the machine's clock back. Another clock starts
    /// with nothing skipped.
    static void use(const Clock* clock);
    /// The clock's time less what the frames left out of stalls: the time that the scenes live through, and so the one
    /// by which a sound ends.
    static double gameTime();
    /// The frames call it for the part of a gap between two of them that they do not play.
    static void skip(double seconds);

    /// Seconds since some fixed moment; never runs backwards.
    virtual double now() const = 0;
    /// Calendar time in milliseconds since 1970, which the user can set back.
    virtual std::int64_t wallMilliseconds() const = 0;
};

/// A clock that moves only when told to, so that a run repeats exactly.
class SimulatedClock final : public Clock {
public:
    void advance(double seconds) { m_now += seconds; }
    /// Changes the calendar time alone, as a user does in the device's settings.
    void shiftWallTime(std::int64_t milliseconds) { m_wallStart += milliseconds; }

    double now() const override { return m_now; }
    std::int64_t wallMilliseconds() const override;

private:
    double m_now = 0;
    std::int64_t m_wallStart = 1'800'000'000'000;
};

}  // namespace tavro
