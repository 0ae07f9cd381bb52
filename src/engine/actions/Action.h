#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <limits>

namespace tavro {

class Action;
using ActionPtr = RefPtr<Action>;

/// Something that happens to a node over time. See Actions.h for the ready-made ones. A new kind usually derives from
/// Tween or InstantAction.
class Action : public Ref {
public:
    /// The duration of an action that never ends by itself.
    static constexpr double Endless = std::numeric_limits<double>::infinity();

    Action() = default;
    /// A copy has the settings and the tag of its source, but has not been started.
    Action(const Action& other) : Ref(other), m_tag(other.m_tag) {}

    virtual ActionPtr clone() const = 0;
    /// An action that undoes this one, or null for those that have no opposite, such as a move to a place.
    virtual ActionPtr reverse() const { return nullptr; }
    virtual double getDuration() const = 0;

    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// The node it was last started on, while that lives.
    Node* getTarget() const { return m_target; }
    double getElapsed() const { return m_elapsed; }
    virtual bool isDone() const { return m_done; }
    bool isStopped() const { return m_stopped; }

    /// Moves a started action on. The runner does it every frame; calling it by hand skips ahead.
    virtual void step(float seconds);

    // For the runner, and for actions that are made of others.

    void start(Node& target);
    void stop();
    /// Brings the action to a moment counted from its start, or exactly to its end when that has been reached.
    virtual void seek(double time) = 0;
    /// The same for a moment that an ease has bent: it may overshoot either end, and come back.
    virtual void seekEased(double time) { seek(time); }
    /// Goes up with every start, by which a step notices that a callback has started its action again.
    unsigned getRunNumber() const { return m_runNumber; }

protected:
    /// Whether `time` has reached `moment`, forgiving the rounding of summed frame times.
    static bool hasReached(double time, double moment) { return time + 1e-5 >= moment; }

    virtual void onStart(Node& /*target*/) {}
    virtual void onStop() {}

private:
    WeakPtr<Node> m_target;
    double m_elapsed = 0;
    int m_tag = NoTag;
    unsigned m_runNumber = 0;
    bool m_done = false;
    bool m_stopped = false;
};

/// An action that changes its target steadily over a duration.
class Tween : public Action {
public:
    explicit Tween(float duration) { setDuration(duration); }

    double getDuration() const final { return m_duration; }
    float getSeconds() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration > 0 ? duration : 0; }
    void seek(double time) final;
    void seekEased(double time) final;

protected:
    /// `progress` runs from 0 to 1, beyond both under an ease that overshoots, and is exactly 1 at the last call.
    virtual void apply(Node& target, float progress) = 0;

private:
    float m_duration = 0;
};

/// An action that takes no time and happens once for each start.
class InstantAction : public Action {
public:
    double getDuration() const final { return 0; }
    void seek(double time) final;

protected:
    virtual void perform(Node& target) = 0;

private:
    void onStart(Node& /*target*/) final { m_performed = false; }

    bool m_performed = false;
};

}  // namespace tavro
