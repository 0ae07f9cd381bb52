/*
 * Builds actions out of other actions and bends their time. A composite is stepped like any
 * action, but starts its parts itself and passes them the time through seek, or seekEased under an
 * ease. A part's callback can stop or restart the composite in the middle of a seek, so the loops
 * compare the run number before they touch their own state again. The factories at the end turn a
 * missing action into null, which the list-taking composites drop.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavro {

namespace {

using Parts = std::vector<ActionPtr>;

/// An action made of others, which it stops with itself and clones with itself.
class Composite : public Action {
protected:
    // Composites with a single part read m_parts.front() unchecked, so their action must not be
    // null; the factories see to that.
    explicit Composite(Parts parts) : m_parts(std::move(parts)) { std::erase(m_parts, nullptr); }

    // Parts are cloned rather than shared, because each holds the target and progress of its own
    // run.
    Composite(const Composite& other) : Action(other)
    {
        for (const auto& part : other.m_parts)
            m_parts.push_back(part->clone());
    }

    void onStop() override
    {
        for (const auto& part : m_parts)
            part->stop();
    }

    Parts m_parts;
};

class Sequence final : public Composite {
public:
    explicit Sequence(Parts parts) : Composite(std::move(parts)) {}

    ActionPtr clone() const override { return makeRef<Sequence>(*this); }

    // Undoes the last part first. A single part without an opposite leaves the whole sequence
    // without one.
    ActionPtr reverse() const override
    {
        Parts parts;
        for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part) {
            if (!parts.emplace_back((*part)->reverse()))
                return nullptr;
        }
        return sequence(std::move(parts));
    }

    // Finished parts count through m_currentStart, with the length they really had, since a part
    // may draw a new duration at its next start. Only the current part and those after it are
    // asked.
    double getDuration() const override
    {
        return std::accumulate(m_parts.begin() + static_cast<std::ptrdiff_t>(m_current), m_parts.end(), m_currentStart,
                               [](double sum, const ActionPtr& part) { return sum + part->getDuration(); });
    }

    // Hands time left over by one part to the next. With a delay of 0.5, a call and a move of 1,
    // seek(0.7) ends the delay, makes the call and brings the move to 0.2. m_current never steps
    // back within a run, so a bent time that returns does not revive ended parts.
    void seek(double time) override
    {
        const unsigned run = getRunNumber();
        while (m_current < m_parts.size()) {
            Action& part = *m_parts[m_current];
            // hasReached forgives a little, so a part can start slightly before its moment; the
            // time is then kept at 0.
            part.seek(std::max(time - m_currentStart, 0.0));
            // After a restart m_current and m_currentStart belong to the new run and must not be
            // advanced here.
            if (run != getRunNumber() || !hasReached(time - m_currentStart, part.getDuration()))
                return;

            m_currentStart += part.getDuration();
            ++m_current;
            if (!startCurrent())
                return;
        }
    }

private:
    void onStart(Node& /*target*/) override
    {
        m_current = 0;
        m_currentStart = 0;
        startCurrent();
    }

    bool startCurrent()
    {
        // A stopped sequence still starts parts of no duration, which is how neighbouring instant
        // actions all happen; the first part that takes time ends it. The target is checked anew,
        // because the part before may have removed it.
        if (m_current == m_parts.size() || !getTarget() || (isStopped() && m_parts[m_current]->getDuration() > 0))
            return false;
        m_parts[m_current]->start(*getTarget());
        return true;
    }

    std::size_t m_current = 0;
    double m_currentStart = 0;
};

class Spawn final : public Composite {
public:
    explicit Spawn(Parts parts) : Composite(std::move(parts)) {}

    ActionPtr clone() const override { return makeRef<Spawn>(*this); }

    // Mirrors the timing as well: beside a part of 3 s, a part of 1 s waits 2 s before it is
    // undone, as it had ended 2 s before the other.
    ActionPtr reverse() const override
    {
        Parts parts;
        for (const auto& part : m_parts) {
            const ActionPtr reversed = part->reverse();
            if (!reversed)
                return nullptr;
            parts.push_back(sequence(delay(static_cast<float>(getDuration() - part->getDuration())), reversed));
        }
        return spawn(std::move(parts));
    }

    double getDuration() const override
    {
        double longest = 0;
        for (const auto& part : m_parts)
            longest = std::max(longest, part->getDuration());
        return longest;
    }

    void seek(double time) override { seekParts(time, false); }
    void seekEased(double time) override { seekParts(time, true); }

private:
    void onStart(Node& target) override
    {
        // An ended part is not sought again, so it no longer holds its property at the end value
        // while the longer parts run.
        m_ended.assign(m_parts.size(), false);
        for (const auto& part : m_parts)
            part->start(target);
    }

    void seekParts(double time, bool eased)
    {
        const unsigned run = getRunNumber();
        for (std::size_t index = 0; index < m_parts.size(); ++index) {
            if (m_ended[index])
                continue;
            // Only the longest parts follow an overshoot; the others are over by then.
            Action& part = *m_parts[index];
            const bool overshoots = eased && part.getDuration() == getDuration();
            overshoots ? part.seekEased(time) : part.seek(time);
            if (run != getRunNumber())
                return;
            // An overshooting part is not marked as ended, because the curve may still come back.
            // The ease finishes with a plain seek, which marks it. The return above keeps an old
            // pass from marking parts of a new run.
            m_ended[index] = !overshoots && hasReached(time, part.getDuration());
        }
    }

    std::vector<bool> m_ended;
};

class Repeat final : public Composite {
public:
    /// `laps` may be Endless.
    Repeat(ActionPtr action, double laps) : Composite({std::move(action)}), m_laps(laps) {}

    ActionPtr clone() const override { return makeRef<Repeat>(*this); }

    ActionPtr reverse() const override
    {
        ActionPtr reversed = body().reverse();
        return reversed ? makeRef<Repeat>(std::move(reversed), m_laps) : nullptr;
    }

    double getDuration() const override
    {
        if (m_laps == Endless)
            return Endless;
        // Finished laps count with their real length, the rest with the body's present one. If the
        // first of 3 laps took 1 s and the body now takes 2 s, the result is 1 + 2 * 2 = 5. With
        // no laps left the product is skipped, as 0 times an endless body is not a number.
        return m_lapStart + (m_lap < m_laps ? (m_laps - m_lap) * body().getDuration() : 0);
    }

    // Ends each lap before starting the next, and carries the surplus over: with a body of 0.5 s,
    // seek(1.2) completes two laps and brings the third to 0.2.
    void seek(double time) override
    {
        const unsigned run = getRunNumber();
        while (m_lap < m_laps) {
            body().seek(std::max(time - m_lapStart, 0.0));
            // Read after the seek, since a part inside the body may have started and drawn a new
            // duration.
            const double lapDuration = body().getDuration();
            if (run != getRunNumber() || isStopped() || !getTarget() || !hasReached(time - m_lapStart, lapDuration))
                return;

            m_lapStart += lapDuration;
            if (++m_lap < m_laps)
                body().start(*getTarget());
            // Endless laps that take no time would never end, so they get one for each frame.
            if (m_laps == Endless && hasReached(0, lapDuration))
                return;
        }
    }

private:
    Action& body() const { return *m_parts.front(); }

    void onStart(Node& target) override
    {
        m_lap = 0;
        m_lapStart = 0;
        body().start(target);
    }

    // A double, so that it can hold Endless.
    double m_laps;
    double m_lap = 0;
    double m_lapStart = 0;
};

class Targeted final : public Composite {
public:
    Targeted(RefPtr<Node> node, ActionPtr action) : Composite({std::move(action)}), m_node(std::move(node)) {}

    ActionPtr clone() const override { return makeRef<Targeted>(*this); }
    ActionPtr reverse() const override { return targeted(m_node, m_parts.front()->reverse()); }
    double getDuration() const override { return m_parts.front()->getDuration(); }
    void seek(double time) override { m_parts.front()->seek(time); }
    void seekEased(double time) override { m_parts.front()->seekEased(time); }

private:
    // The part runs on m_node, while the composite itself keeps the node it was started on as its
    // target. Clones share m_node.
    void onStart(Node& /*target*/) override { m_parts.front()->start(*m_node); }

    RefPtr<Node> m_node;
};

class Eased final : public Composite {
public:
    using Curve = std::function<float(float)>;

    Eased(ActionPtr action, Curve curve) : Composite({std::move(action)}), m_curve(std::move(curve)) {}

    ActionPtr clone() const override { return makeRef<Eased>(*this); }

    ActionPtr reverse() const override
    {
        ActionPtr reversed = m_parts.front()->reverse();
        if (!reversed)
            return nullptr;
        // Runs the curve backwards in time. For t squared, a quarter of the way back gives 1 -
        // 0.75 * 0.75 = 0.4375, exactly what the forward run still had to go at 0.75.
        return makeRef<Eased>(std::move(reversed), [curve = m_curve](float t) { return 1 - curve(1 - t); });
    }

    double getDuration() const override { return m_parts.front()->getDuration(); }

    void seek(double time) override
    {
        const double duration = getDuration();
        // An endless action has no fraction to bend, so its time passes unchanged. At the end a
        // plain seek lands exactly on the final state whatever the curve returns, and spares a
        // duration of 0 the division below.
        if (duration == Endless || hasReached(time, duration))
            m_parts.front()->seek(time);
        else
            m_parts.front()->seekEased(duration * m_curve(static_cast<float>(std::max(time, 0.0) / duration)));
    }

private:
    void onStart(Node& target) override { m_parts.front()->start(target); }

    Curve m_curve;
};

ActionPtr bend(ActionPtr action, Eased::Curve curve)
{
    return action ? makeRef<Eased>(std::move(action), std::move(curve)) : nullptr;
}

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    return makeRef<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions)
{
    return makeRef<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times)
{
    return action ? makeRef<Repeat>(std::move(action), times) : nullptr;
}

ActionPtr forever(ActionPtr action)
{
    return action ? makeRef<Repeat>(std::move(action), Action::Endless) : nullptr;
}

ActionPtr targeted(RefPtr<Node> node, ActionPtr action)
{
    return node && action ? makeRef<Targeted>(std::move(node), std::move(action)) : nullptr;
}

ActionPtr ease(Ease curve, ActionPtr action, float elasticPeriod)
{
    return bend(std::move(action), [=](float t) { return applyEase(curve, t, elasticPeriod); });
}

ActionPtr easeIn(ActionPtr action, float rate)
{
    return bend(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

// With a rate of 2, a quarter of the time gives half of the progress.
ActionPtr easeOut(ActionPtr action, float rate)
{
    return easeIn(std::move(action), 1 / rate);
}

// The second half is the first turned about the middle: with a rate of 2, 0.25 gives 0.125 and
// 0.75 gives 0.875, and both halves meet at 0.5.
ActionPtr easeInOut(ActionPtr action, float rate)
{
    return bend(std::move(action),
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

ActionPtr easeSineIn(ActionPtr action)
{
    return ease(Ease::SineIn, std::move(action));
}

ActionPtr easeSineOut(ActionPtr action)
{
    return ease(Ease::SineOut, std::move(action));
}

ActionPtr easeSineInOut(ActionPtr action)
{
    return ease(Ease::SineInOut, std::move(action));
}

ActionPtr easeBackIn(ActionPtr action)
{
    return ease(Ease::BackIn, std::move(action));
}

ActionPtr easeBackOut(ActionPtr action)
{
    return ease(Ease::BackOut, std::move(action));
}

ActionPtr easeBounceOut(ActionPtr action)
{
    return ease(Ease::BounceOut, std::move(action));
}

}  // namespace tavro
