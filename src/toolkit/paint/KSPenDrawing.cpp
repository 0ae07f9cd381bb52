// KSPen: spacing the stamps along lines and curves.

#include "toolkit/paint/KSPen.h"

#include "toolkit/paint/Corners.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

// Stands for a last stamp that does not exist yet. While m_atFirstPoint is set, stampLine starts
// from its own argument and does not read this.
constexpr Vec2 Nowhere{-99999, -99999};
// Curves are cut into about one chord per 4 units of their control polygon's length.
constexpr int ChordLength = 4;
constexpr int RandomDirectionRange = 10;
// A canvas at scale 0 puts the finger immensely far away, and stamping the way there would never end.
constexpr float LongestLine = 100000;

float tensionFor(float cornerDegrees)
{
    constexpr float Spike = 15;
    constexpr float Gentle = 135;
    constexpr float GentleTension = 1.0f / 3;
    if (cornerDegrees >= Gentle)
        return GentleTension;
    // A corner of 60 degrees gives 45 / 90 of a third, that is 1/6. At 15 degrees or less the
    // tension is 0 and the corner stays sharp.
    return std::max(cornerDegrees - Spike, 0.0f) / 90 * GentleTension;
}

}  // namespace

void KSPen::beginDraw()
{
    // The picture is opened for each drawing call within a continuous line, not for the line as a
    // whole, so endDraw must see the same m_continuous and m_lineRender as this did.
    if (m_lineRender && m_continuous)
        m_lineRender->begin();
    beginDrawStep();
}

void KSPen::endDraw()
{
    if (m_lineRender && m_continuous)
        m_lineRender->end();
    endDrawStep();
}

void KSPen::beginDrawStep()
{
    // Only the outermost begin starts a new line. A continuous line holds the depth at 1, so a
    // drawLine inside it goes to 2 and back and keeps m_lastStamp.
    if (m_stepDepth++ > 0)
        return;

    m_lastStamp = Nowhere;
    m_atFirstPoint = true;
}

void KSPen::endDrawStep()
{
    m_stepDepth = std::max(m_stepDepth - 1, 0);
}

void KSPen::beginDrawContinuousLine()
{
    m_continuous = true;
    m_firstStampIsDue = m_autoRotate;
    // Drops any depth left over from before, so that beginDrawStep is sure to start afresh.
    m_stepDepth = 0;
    beginDrawStep();
}

void KSPen::endDrawContinuousLine()
{
    // Still due when no segment was long enough to give a direction, as with a single tap. The
    // stamp then gets a random one. This has to happen before m_continuous is cleared, or
    // beginDraw would not open the line's picture.
    if (std::exchange(m_firstStampIsDue, false)) {
        beginDraw();
        stamp(m_lastStamp, {KSUtils::randomInt(RandomDirectionRange), KSUtils::randomInt(RandomDirectionRange)});
        endDraw();
    }
    m_continuous = false;
    endDrawStep();
}

void KSPen::drawLine(Vec2 from, Vec2 to)
{
    beginDraw();
    stampLine(from, to);
    endDraw();
}

void KSPen::drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to)
{
    beginDraw();
    stampBezier(from, firstControl, secondControl, to);
    endDraw();
}

void KSPen::drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to)
{
    // Raises the quadratic curve to the same curve in cubic form. On one axis, from 0 over control
    // 30 to 60, the controls become 20 and 40.
    const Vec2 firstControl = from + (control - from) * 2 / 3;
    KSPen::drawBezier(from, firstControl, firstControl + (to - from) / 3, to);
}

void KSPen::drawSmoothLine(std::span<const Vec2> points, float tension)
{
    if (points.empty())
        return;
    // A single point becomes a line of no length, which stampLine turns into one stamp or, for a
    // pen that turns along the path, into a position only.
    if (points.size() < 3) {
        drawLine(points.front(), points.back());
        return;
    }

    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    const auto controlsAt = [&](std::size_t index) {
        // The neighbours wrap round for a closed line and skip the repeated point: the one before
        // the first is last - 1, the one after the last is 1.
        const Vec2 before = points[index == 0 ? last - 1 : index - 1];
        return computeControlPoint(before, points[index], points[index == last ? 1 : index + 1], tension);
    };
    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 leaving = controlsAt(index).back();
        const Vec2 arriving = controlsAt(index + 1).front();
        // The ends of an open line have no neighbour beyond them, so the outer segments use only
        // the control at their inner end.
        if (!closed && (index == 0 || index + 1 == last))
            drawQuadraticBezier(points[index], index == 0 ? arriving : leaving, points[index + 1]);
        else
            drawBezier(points[index], leaving, arriving, points[index + 1]);
    }
}

KSPen::ControlPoints KSPen::computeControlPoint(Vec2 before, Vec2 corner, Vec2 after, float tension)
{
    const float wayIn = before.distanceTo(corner);
    const float way = wayIn + corner.distanceTo(after);
    if (way == 0)
        return {corner, corner};

    if (tension == AutomaticTension)
        tension = tensionFor(cornerDegrees(before, corner, after));
    // Shares the tension by the lengths of the two sides. With sides of 30 and 60 and a tension of
    // 0.3, the control before the corner gets 0.1 and the one after it 0.2. Both lie on one line
    // through the corner, so the curve passes it without a kink.
    const float shareIn = tension * wayIn / way;
    return {corner + (before - after) * shareIn, corner - (before - after) * (tension - shareIn)};
}

bool KSPen::stampLine(Vec2 from, Vec2 to)
{
    const bool first = std::exchange(m_atFirstPoint, false);
    const Vec2 start = first ? from : m_lastStamp;
    const float distance = start.distanceTo(to);
    const auto step = static_cast<float>(m_drawStep);
    // m_lastStamp stays as it is, so short moves add up until a whole step is reached.
    if (distance < step && !first)
        return false;

    // Written as a negation so that a distance that is not a number also ends up here. An overlong
    // way is jumped, not stamped.
    if (distance < step || !(distance <= LongestLine)) {
        if (!m_autoRotate)
            stamp(to, {});
        m_lastStamp = to;
        return true;
    }

    // With a step of 10 and the last stamp at 0, a line to 25 stamps at 10 and 20. The next one,
    // to 32, measures from 20 and stamps at 30. Only the first line of a pen that does not turn
    // begins with count 0, the start itself.
    for (int count = first && !m_autoRotate ? 0 : 1; static_cast<float>(count) * step <= distance; ++count) {
        if (std::exchange(m_firstStampIsDue, false))
            stamp(start, to - start);
        m_lastStamp = start + (to - start) * (static_cast<float>(count) * step) / distance;
        stamp(m_lastStamp, to - start);
    }
    return true;
}

void KSPen::stampBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to)
{
    const float length =
        from.distanceTo(firstControl) + firstControl.distanceTo(secondControl) + secondControl.distanceTo(to);
    const int chords = length <= LongestLine ? static_cast<int>(length) / ChordLength : 0;

    Vec2 previous = from;
    // Chord 0 lies on the start and only matters for the first point, which it stamps or, for a
    // turning pen, records. The end is left to the call after the loop, which also covers curves
    // with no chords.
    for (int chord = 0; chord < chords; ++chord) {
        const float t = static_cast<float>(chord) / static_cast<float>(chords);
        const Vec2 point = pointOnCubic(from, firstControl, secondControl, to, t);
        if (stampLine(previous, point))
            previous = point;
    }
    stampLine(previous, to);
}

}  // namespace tavro
