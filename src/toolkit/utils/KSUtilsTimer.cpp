/*
 * Runs delayed calls and the delivery of platform answers as one-time scheduler tasks on one
 * shared target; execute() numbers its tasks, while start() uses one fixed key.
 */
#include "toolkit/utils/KSUtilsTimer.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

KSUtilsTimer& KSUtilsTimer::instance()
{
    return immortal<KSUtilsTimer>();
}

void KSUtilsTimer::execute(float delay, Task task)
{
    // An empty task is dropped without using up a number.
    if (task)
        Scheduler::instance().scheduleOnce(this, "_utilsTimer" + std::to_string(++m_taskCount), delay, std::move(task));
}

void KSUtilsTimer::start()
{
    Scheduler::instance().scheduleOnce(this, "_platformAnswer", 0, [this](float seconds) { onTimer(seconds); });
}

void KSUtilsTimer::onTimer(float)
{
    KSUtils::deliverWaitingAnswer();
}

}  // namespace tavro
