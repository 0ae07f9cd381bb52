#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace tavro {

/// Steps the running actions of all nodes in the order they were started, so the later of two wins a shared property.
/// Code outside the engine starts and stops actions through their node.
class ActionRunner final {
public:
    static ActionRunner& instance();

    /// Steps a started action from the next pass on, until it is done, stopped or started again.
    void add(ActionPtr action);
    void update(float seconds);

private:
    struct Run {
        ActionPtr action;
        unsigned number;

        bool isOver() const { return action->isStopped() || action->getRunNumber() != number; }
    };

    static void step(const Run& run, float seconds);

    std::vector<Run> m_runs;
    std::vector<Run> m_newRuns;
};

}  // namespace tavro
