/*
 * Plays a game at random through a ScriptedPlayer. Each step does one thing: it disturbs the game,
 * puts a finger down, moves one that is down, or lets a frame pass. A touch is planned as a number
 * of legs, each a straight way to a random point in several moves, and ends when its legs are used
 * up. All choices come from one seeded generator, so adding or reordering a draw changes
 * everything that follows.
 */
#include "play/Monkey.h"

#include "engine/scene/View.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float StepsPerMinute = 3600;
constexpr float AbsencesPerMinute = 2;
constexpr float LongFramesPerMinute = 6;
constexpr float PausesPerMinute = 4;
/// The first finger does most of the work.
constexpr std::array TouchesPerMinute{1800.0f, 150.0f, 60.0f};

constexpr int MostLegs = 4;
constexpr int MostMovesPerLeg = 20;
constexpr int OneCancelIn = 10;
constexpr int OneBlindTouchIn = 4;
constexpr int OneLongAbsenceIn = 4;
constexpr float LongestFrame = 2;
constexpr float LongestPause = 6;
constexpr float LongAbsence = 61;

}  // namespace

Monkey::Monkey(ScriptedPlayer& player, std::uint32_t seed, Habits habits)
    : m_player(player), m_random(seed), m_habits(std::move(habits))
{
}

double Monkey::play(double seconds)
{
    // Time in the background is taken off on both sides, so a 61 second absence does not shorten
    // the play. Steps are not cut short, so the last may run past the end.
    const double start = m_player.getTime() - m_secondsAway;
    while (m_player.getTime() - m_secondsAway < start + seconds && !(m_habits.until && m_habits.until()))
        step();

    for (int id = 0; id < FingerCount; ++id) {
        if (m_fingers[id].isDown)
            lift(id);
    }
    return m_player.getTime() - m_secondsAway - start;
}

bool Monkey::happens(float timesPerMinute)
{
    // A rate of 1800 against 3600 steps is a chance of one half per step.
    return m_random.between(0, StepsPerMinute) < timesPerMinute;
}

void Monkey::step()
{
    // One finger is drawn per step, and the rates are tried in turn until one happens. The first
    // finger is drawn in a third of the steps, so its rate of one half comes to about one step in
    // six.
    const int id = m_random.below(FingerCount);
    if (happens(m_habits.backKeysPerMinute))
        m_player.press(Key::Back);
    else if (happens(AbsencesPerMinute))
        goAway();
    else if (happens(LongFramesPerMinute))
        m_player.runFrame(m_random.between(0, LongestFrame));
    else if (happens(PausesPerMinute))
        m_player.wait(m_random.between(0, LongestPause));
    else if (!m_fingers[id].isDown && happens(TouchesPerMinute[id]))
        putDown(id);
    else if (const auto busy = std::ranges::find(m_fingers, true, &Finger::isDown); busy != m_fingers.end())
        moveOn(m_fingers[id].isDown ? id : static_cast<int>(busy - m_fingers.begin()));
    else
        m_player.runFrame();
}

void Monkey::putDown(int id)
{
    const Vec2 point = pickPoint();
    const Query underFinger = where([&](const Node& node) { return worldBoxOf(node).contains(point); });
    if (m_habits.avoided && m_player.shows(*m_habits.avoided && underFinger)) {
        m_player.runFrame();
        return;
    }

    // Half of all touches are taps.
    const int legs = m_random.below(2) == 0 ? 0 : 1 + m_random.below(MostLegs);
    m_fingers[id] = {.isDown = true, .place = point, .legsLeft = legs};
    m_player.down(point, id);
}

void Monkey::moveOn(int id)
{
    Finger& finger = m_fingers[id];
    if (finger.movesToGoal == 0) {
        // With no legs left the finger lifts, so a tap ends at its first turn.
        if (finger.legsLeft-- == 0) {
            lift(id);
            return;
        }
        finger.goal = pickPoint();
        finger.movesToGoal = 1 + m_random.below(MostMovesPerLeg);
    }
    // Even steps: with 4 moves left it goes 1/4 of the remaining way, then 1/3, 1/2 and all of it.
    // From 0 to 100 that is 25, 50, 75, 100.
    finger.place = mix(finger.place, finger.goal, 1.0f / static_cast<float>(finger.movesToGoal--));
    m_player.move(finger.place, id);
}

void Monkey::lift(int id)
{
    m_fingers[id] = {};
    if (m_random.below(OneCancelIn) == 0)
        m_player.cancel(id);
    else
        m_player.up(id);
}

void Monkey::goAway()
{
    const double seconds = m_random.below(OneLongAbsenceIn) == 0 ? LongAbsence : m_random.between(0, LongestPause);
    m_secondsAway += seconds;
    m_player.background();
    m_player.runFrame(seconds);
    m_player.foreground();
}

/// Mostly on something that takes touches, as a child's eye would choose.
Vec2 Monkey::pickPoint()
{
    const auto targets = m_player.findAll(touchable() && onScreen());
    const Rect screen = View::instance().getVisibleRect();
    Rect box = screen;
    if (!targets.empty() && m_random.below(OneBlindTouchIn) != 0)
        box = worldBoxOf(*targets[m_random.below(static_cast<int>(targets.size()))]);

    const float x = m_random.between(box.left(), box.right());
    const float y = m_random.between(box.bottom(), box.top());
    // A target needs only its center on the screen, so a point in its box may lie outside.
    return screen.clamp({x, y});
}

}  // namespace tavro
