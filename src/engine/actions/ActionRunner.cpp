/*
 * Steps the started actions once per update. New runs wait in a list of their own, so a callback
 * may start actions without disturbing the loop over m_runs.
 */
#include "engine/actions/ActionRunner.h"

#include "engine/core/Immortal.h"

#include <iterator>

namespace tavro {

ActionRunner& ActionRunner::instance()
{
    return immortal<ActionRunner>();
}

void ActionRunner::add(ActionPtr action)
{
    // Remembering the number lets a restarted action have a new run while its old one counts as
    // over.
    const unsigned number = action->getRunNumber();
    m_newRuns.push_back({std::move(action), number});
}

void ActionRunner::update(float seconds)
{
    m_runs.insert(m_runs.end(), std::move_iterator(m_newRuns.begin()), std::move_iterator(m_newRuns.end()));
    m_newRuns.clear();

    for (const Run& run : m_runs)
        step(run, seconds);
    std::erase_if(m_runs, [](const Run& run) { return run.isOver(); });
}

void ActionRunner::step(const Run& run, float seconds)
{
    // This reference keeps the node alive if the step removes it from the scene.
    const RefPtr<Node> target = run.action->getTarget();
    if (run.isOver() || !target || !target->isAwake())
        return;

    run.action->step(seconds);
    if (!run.isOver() && run.action->isDone())
        target->stopAction(run.action);
}

}  // namespace tavro
