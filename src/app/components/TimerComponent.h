#pragma once

#include "engine/scene/Node.h"

namespace tavro {

/// A hidden countdown that calls back when its time is up. It starts idle.
class TimerComponent final : public Node {
public:
    /// Adds it to the parent. Null without one.
    static TimerComponent* create(float total, Node* parent);

    void setTimeUpCallBack(std::function<void(Node*)> callback) { m_onTimeUp = std::move(callback); }

    /// Goes on from the remaining time; false when there is none.
    bool start();
    void restart();
    void stop(bool reset);
    bool isRunTime() const { return isScheduled(&TimerComponent::updateTime); }

    void setTotal(float seconds) { m_total = seconds; }
    void setRemain(float seconds) { m_remain = seconds; }
    void resetAll(float total, float remain);
    /// Does not revive a timer that has run out.
    void addRemainTime(float seconds);

private:
    void startUpdate() { schedule(&TimerComponent::updateTime); }
    void stopUpdate() { unschedule(&TimerComponent::updateTime); }
    void updateTime(float seconds);

    std::function<void(Node*)> m_onTimeUp;
    float m_total = 0;
    float m_remain = 0;
};

}  // namespace tavro
