#include "engine/actions/Action.h"

namespace tavro {

void Action::start(Node& target)
{
    m_target = &target;
    m_elapsed = 0;
    m_done = false;
    m_stopped = false;
    ++m_runNumber;
    onStart(target);
}

void Action::stop()
{
    if (!std::exchange(m_stopped, true))
        onStop();
}

void Action::step(float seconds)
{
    if (m_done || m_stopped)
        return;

    const unsigned run = m_runNumber;
    m_elapsed += seconds;
    seek(m_elapsed);
    // The duration is read afterwards, because a part that has just started may have drawn a new one.
    if (run == m_runNumber)
        m_done = hasReached(m_elapsed, getDuration());
}

void Tween::seek(double time)
{
    if (Node* target = getTarget())
        apply(*target, hasReached(time, m_duration) ? 1 : static_cast<float>(time / m_duration));
}

void Tween::seekEased(double time)
{
    if (Node* target = getTarget())
        apply(*target, m_duration > 0 ? static_cast<float>(time / m_duration) : 1);
}

void InstantAction::seek(double /*time*/)
{
    Node* target = getTarget();
    if (target && !std::exchange(m_performed, true))
        perform(*target);
}

}  // namespace tavro
