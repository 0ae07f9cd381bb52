/*
 * Runs a node's actions and timers. The node lists its own actions and also gives each one that it
 * starts to ActionRunner, while timers go to Scheduler under a string key. Timer callbacks are
 * wrapped by keepingAlive first.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace tavro {

namespace {
constexpr const char* UpdateKey = "Node::update";
}  // namespace

Action* Node::runAction(const RefPtr<Action>& action)
{
    if (!action)
        return nullptr;

    // `action` may refer to an entry of the list that it is about to leave, which stopping it destroys: the copy keeps
    // it alive.
    const ActionPtr held = action;  // NOLINT(performance-unnecessary-copy-initialization)
    // An action belongs to one node's list at a time, so it leaves its previous target first. If
    // that is this node, the action starts again at the end of the list.
    if (Node* previous = held->getTarget())
        previous->stopAction(held);
    m_actions.push_back(held);
    held->start(*this);
    ActionRunner::instance().add(held);
    return held;
}

Action* Node::runAction(const RefPtr<Action>& action, int tag)
{
    if (action)
        action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action)
{
    const auto found = std::ranges::find(m_actions, action, &ActionPtr::get);
    if (found == m_actions.end())
        return;

    const ActionPtr held = *found;
    // Leaves the list before it is stopped, so that whatever stop() sets off no longer finds it
    // here. `held` keeps it alive, as the list may have had the last reference.
    m_actions.erase(found);
    held->stop();
}

void Node::stopActionByTag(int tag)
{
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag)
{
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    // The list is emptied first, so a change to it during stop() cannot upset this loop.
    for (const auto& action : std::exchange(m_actions, {}))
        action->stop();
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(m_actions, tag, &Action::getTag);
    return found == m_actions.end() ? nullptr : found->get();
}

int Node::getActionCount(int tag) const
{
    return static_cast<int>(std::ranges::count(m_actions, tag, &Action::getTag));
}

void Node::scheduleUpdate()
{
    Scheduler::instance().scheduleUpdate({this, &m_awake}, UpdateKey,
                                         keepingAlive([this](float seconds) { update(seconds); }));
}

void Node::unscheduleUpdate()
{
    unschedule(UpdateKey);
}

void Node::schedule(std::string key, float interval, std::function<void(float)> callback)
{
    Scheduler::instance().schedule({this, &m_awake}, std::move(key), interval, keepingAlive(std::move(callback)));
}

void Node::scheduleOnce(std::string key, float delay, std::function<void(float)> callback)
{
    Scheduler::instance().scheduleOnce({this, &m_awake}, std::move(key), delay, keepingAlive(std::move(callback)));
}

void Node::unschedule(const std::string& key)
{
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const
{
    return Scheduler::instance().isScheduled(this, key);
}

void Node::unscheduleAll()
{
    Scheduler::instance().unscheduleAll(this);
}

std::function<void(float)> Node::keepingAlive(std::function<void(float)> callback)
{
    // Captures a bare pointer, so the wrapper alone does not keep the node alive between calls.
    // The reference lasts for the call, so a callback may drop the last other one without
    // destroying the node beneath itself.
    return [this, callback = std::move(callback)](float seconds) {
        const RefPtr<Node> held = this;
        callback(seconds);
    };
}

}  // namespace tavro
