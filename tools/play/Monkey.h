#pragma once

#include "engine/core/Random.h"
#include "play/ScriptedPlayer.h"

#include <array>

namespace tavro {

/// A toddler: up to three fingers that tap, drag wildly and are cancelled, the back key, trips to the background and
/// long frames. The same seed does the same things to the same game.
class Monkey final {
public:
    struct Habits {
        /// How often it presses the back key. That soon ends its stay on a screen, so a visit may do without.
        float backKeysPerMinute = 2;
        /// It puts no finger down on these, such as the button that leaves the screen.
        std::optional<Query> avoided;
        /// It stops early once this holds.
        ScriptedPlayer::Condition until;
    };

    Monkey(ScriptedPlayer& player, std::uint32_t seed, Habits habits);

    /// Afterwards no finger is down, and the game is in the foreground. Answers the seconds played there, which are
    /// fewer when it stopped early.
    double play(double seconds);

private:
    static constexpr int FingerCount = 3;

    struct Finger {
        bool isDown = false;
        Vec2 place;
        Vec2 goal;
        int movesToGoal = 0;
        int legsLeft = 0;
    };

    bool happens(float timesPerMinute);
    void step();
    void putDown(int id);
    void moveOn(int id);
    void lift(int id);
    void goAway();
    Vec2 pickPoint();

    ScriptedPlayer& m_player;
    Random m_random;
    Habits m_habits;
    std::array<Finger, FingerCount> m_fingers;
    double m_secondsAway = 0;
};

}  // namespace tavro
