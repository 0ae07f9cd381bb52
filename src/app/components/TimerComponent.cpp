/*
 * Counts the remaining time down on each update while scheduled, then stops and calls back. The
 * parent owns the timer, so the pointer from create is good only while it stays there.
 */
#include "app/components/TimerComponent.h"

namespace tavro {

TimerComponent* TimerComponent::create(float total, Node* parent)
{
    if (!parent)
        return nullptr;

    const auto timer = makeRef<TimerComponent>();
    timer->setVisible(false);
    timer->resetAll(total, total);
    parent->addChild(timer);
    return timer;
}

bool TimerComponent::start()
{
    if (m_remain > 0)
        startUpdate();
    return m_remain > 0;
}

void TimerComponent::restart()
{
    m_remain = m_total;
    startUpdate();
}

// Without reset this is a pause, and start goes on from the same point.
void TimerComponent::stop(bool reset)
{
    if (reset)
        m_remain = m_total;
    stopUpdate();
}

void TimerComponent::resetAll(float total, float remain)
{
    m_total = total;
    m_remain = remain;
}

void TimerComponent::addRemainTime(float seconds)
{
    if (m_remain > 0)
        m_remain += seconds;
}

void TimerComponent::updateTime(float seconds)
{
    m_remain -= seconds;
    if (m_remain > 0)
        return;

    // Stops before the callback, so that a restart() made inside it lasts.
    stopUpdate();
    if (const auto callback = m_onTimeUp)
        callback(this);
}

}  // namespace tavro
