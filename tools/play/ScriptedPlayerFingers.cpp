/*
 * Builds gestures out of single touches, each followed by one frame. down and move record the
 * finger's place in m_fingers, and up and cancel remove it. slide, scrub and stir start from that
 * recorded place, so they need an earlier down and throw a PlayError without one.
 */
#include "play/ScriptedPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace tavro {

namespace {

/// Calls `step` once for each frame of a gesture, with a progress that ends at exactly 1.
template <class Step>
void forEachFrame(double seconds, Step step)
{
    // At least one frame, so a gesture of 0 seconds still reaches its end. 0.3 s gives 18 steps,
    // from 1/18 to 18/18.
    const long frames = std::max(std::lround(seconds / ScriptedPlayer::FrameSeconds), 1L);
    for (long frame = 1; frame <= frames; ++frame)
        step(static_cast<float>(frame) / static_cast<float>(frames));
}

int stepsAcross(float length, float spacing)
{
    // A length of 100 at spacing 24 gives 5 steps of 20. A spacing below 1 counts as 1, and the
    // result is at least 1 because scrub divides by it.
    return std::max(static_cast<int>(std::ceil(length / std::max(spacing, 1.0f))), 1);
}

}  // namespace

void ScriptedPlayer::down(const Spot& spot, int finger)
{
    // The right side is evaluated first, so a spot that cannot be located throws before the finger
    // is recorded as down.
    const Vec2 point = m_fingers[finger] = locate(spot);
    if (takesInput())
        EventDispatcher::instance().touchDown(finger, point);
    runFrame();
}

void ScriptedPlayer::move(const Spot& spot, int finger)
{
    const Vec2 point = m_fingers[finger] = locate(spot);
    if (takesInput())
        EventDispatcher::instance().touchMove(finger, point);
    runFrame();
}

void ScriptedPlayer::up(int finger)
{
    m_fingers.erase(finger);
    if (takesInput())
        EventDispatcher::instance().touchUp(finger);
    runFrame();
}

void ScriptedPlayer::cancel(int finger)
{
    m_fingers.erase(finger);
    if (takesInput())
        EventDispatcher::instance().touchCancel(finger);
    runFrame();
}

Vec2 ScriptedPlayer::getFingerPlace(int finger) const
{
    const auto found = m_fingers.find(finger);
    if (found == m_fingers.end())
        throw PlayError(formatText("Finger %d is not down", finger));
    return found->second;
}

void ScriptedPlayer::tap(const Spot& spot)
{
    down(spot);
    up();
}

void ScriptedPlayer::slide(const Spot& to, double seconds, int finger)
{
    const Vec2 start = getFingerPlace(finger);
    // The end is fixed before the first move; a target that moves during the slide is not
    // followed.
    const Vec2 end = locate(to);
    forEachFrame(seconds, [&](float progress) { move(mix(start, end, progress), finger); });
}

void ScriptedPlayer::drag(const Spot& from, const Spot& to, double seconds)
{
    down(from);
    slide(to, seconds);
    up();
}

void ScriptedPlayer::scrub(const Rect& worldBox, float spacing, const Condition& until, int finger)
{
    const Vec2 start = getFingerPlace(finger);
    const Rect box = worldBox.intersection(View::instance().getVisibleRect());
    if (box.isEmpty())
        throw PlayError("The box to scrub is off screen");

    // From the nearer side, so that the way there crosses as little as it can.
    bool rightward = start.x < box.center().x;
    const int rows = stepsAcross(box.height, spacing);
    const int columns = stepsAcross(box.width, spacing);
    // There is one pass more than there are rows: a box 48 high at spacing 24 is crossed at its
    // top, 24 below it and at its bottom. The direction flips after each pass, so the finger steps
    // straight down to the next one.
    for (int row = 0; row <= rows; ++row, rightward = !rightward) {
        for (int column = 0; column <= columns; ++column) {
            if (until && until())
                return;
            const float across = static_cast<float>(rightward ? column : columns - column) / columns;
            move({box.x + box.width * across, box.top() - box.height * row / rows}, finger);
        }
    }
}

void ScriptedPlayer::scrub(const Query& area, float spacing, const Condition& until, int finger)
{
    // The box is measured once, when the node is found, and stays put even if the node moves.
    scrub(worldBoxOf(*waitFor(area)), spacing, until, finger);
}

void ScriptedPlayer::stir(const Spot& around, float turns, double secondsPerTurn, int finger)
{
    const Vec2 middle = locate(around);
    const Vec2 arm = getFingerPlace(finger) - middle;
    // Each step turns the original arm, so rounding does not add up. The minus makes positive
    // turns clockwise: a quarter turn takes an arm of (10, 0) to (0, -10). The duration uses the
    // absolute value, so negative turns work too.
    forEachFrame(std::abs(turns) * secondsPerTurn,
                 [&](float progress) { move(middle + arm.rotated(-2 * Pi * turns * progress), finger); });
}

void ScriptedPlayer::pinch(const Spot& middle, float gap, float factor, float degrees, double seconds)
{
    const Vec2 center = locate(middle);
    const Vec2 arm{gap / 2, 0};
    down(center - arm, 0);
    down(center + arm, 1);
    // Each step makes two moves, and each move runs a frame, hence half the time: 0.3 s becomes 9
    // steps and 18 frames.
    forEachFrame(seconds / 2, [&](float progress) {
        // The arm is half the gap, so a gap of 100 and a factor of 2 take it from 50 to 100, which
        // leaves the fingers 200 apart.
        const Vec2 reach = arm.rotated(-toRadians(degrees) * progress) * mix(1.0f, factor, progress);
        move(center - reach, 0);
        move(center + reach, 1);
    });
    up(1);
    up(0);
}

}  // namespace tavro
