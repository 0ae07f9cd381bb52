/*
 * Keeps the registered listeners and the fingers that are down, and turns input and custom events
 * into callbacks. For an event, listenersInOrder takes a sorted snapshot of the matching
 * listeners, and notify checks each again before the call, as an earlier callback may have removed
 * or disabled it. A new touch is offered to the TouchListeners; those that claim it are stored in
 * its Contact and hear its moves and its end from there. MultiTouchListeners hear a touch only
 * while no claimer swallows it.
 */
#include "engine/input/EventDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace tavro {

EventDispatcher& EventDispatcher::instance()
{
    return immortal<EventDispatcher>();
}

void EventDispatcher::addListener(RefPtr<Listener> listener, Node& node)
{
    // The pointer is moved away on the next line; the list then keeps the object alive for this
    // reference.
    Listener& added = *listener;
    addListener(std::move(listener), 0);
    // Set after the call, because the other overload clears m_followsNode.
    added.m_followsNode = true;
    added.m_node = &node;
}

void EventDispatcher::addListener(RefPtr<Listener> listener, int priority)
{
    // A listener added again moves to the end instead of being listed twice.
    removeListener(listener);
    listener->m_registered = true;
    listener->m_followsNode = false;
    listener->m_priority = priority;
    m_listeners.push_back(std::move(listener));
}

CustomListener* EventDispatcher::listen(std::string eventName, CustomListener::Callback callback)
{
    const auto listener = makeRef<CustomListener>(std::move(eventName), std::move(callback));
    addListener(listener, 1);
    // The list holds the reference; the raw pointer answered here owns nothing.
    return listener;
}

CustomListener* EventDispatcher::listen(std::string eventName, Node& node, CustomListener::Callback callback)
{
    const auto listener = makeRef<CustomListener>(std::move(eventName), std::move(callback));
    addListener(listener, node);
    return listener;
}

void EventDispatcher::removeListener(Listener* listener)
{
    if (!listener || !listener->m_registered)
        return;

    // Its callbacks may hold the last reference to something that removes listeners as it dies.
    const RefPtr<Listener> held = listener;
    // Cleared first, so that a snapshot already being walked skips this listener.
    listener->m_registered = false;
    std::erase(m_listeners, listener);
}

void EventDispatcher::setPriority(Listener& listener, int priority)
{
    if (!listener.m_followsNode)
        listener.m_priority = priority;
}

void EventDispatcher::removeOrphans()
{
    // Collected first, because removeListener erases from m_listeners.
    std::vector<RefPtr<Listener>> orphans;
    std::ranges::copy_if(m_listeners, std::back_inserter(orphans), &Listener::isOrphan);
    for (const auto& orphan : orphans)
        removeListener(orphan);
}

template <class T>
std::vector<RefPtr<T>> EventDispatcher::listenersInOrder() const
{
    std::vector<RefPtr<T>> result;
    for (const auto& listener : m_listeners) {
        if (auto* typed = dynamic_cast<T*>(listener.get()); typed && listener->isListening())
            result.emplace_back(typed);
    }
    // The sort is stable, so equal listeners keep the order in which they were added.
    std::ranges::stable_sort(result, [](const RefPtr<T>& a, const RefPtr<T>& b) {
        // Both nodes exist here, since isListening lets a follower through only with a running
        // node.
        if (a->m_followsNode && b->m_followsNode)
            return a->m_node->isInFrontOf(*b->m_node);
        // False sorts before true, so a node's listener, at priority 0, falls between the others:
        // (-1, true), (0, false), (0, true), (1, true).
        return std::pair(a->m_priority, !a->m_followsNode) < std::pair(b->m_priority, !b->m_followsNode);
    });
    return result;
}

/// Takes a copy of the callback and holds the node, so that the call may replace the one and remove the other.
template <class Callback, class Argument>
void EventDispatcher::notify(const Listener& listener, Callback callback, const Argument& argument)
{
    const RefPtr<Node> node = listener.m_node.lock();
    if (callback && listener.isListening())
        callback(argument);
}

void EventDispatcher::dispatch(const std::string& eventName, const std::string& data)
{
    for (const auto& listener : listenersInOrder<CustomListener>()) {
        if (listener->eventName == eventName)
            notify(*listener, listener->onEvent, data);
    }
}

void EventDispatcher::releaseKey(Key key)
{
    if (m_inputBlocked)
        return;
    for (const auto& listener : listenersInOrder<KeyListener>())
        notify(*listener, listener->onReleased, key);
}

void EventDispatcher::touchDown(Finger finger, Vec2 location)
{
    // The device lost this finger's lift.
    touchCancel(finger);

    // The id is chosen after the cancel, which may have freed the one this finger held.
    const Touch touch{lowestFreeId(), location, location, location};
    // Stored before the offer, which adds claimers to it, and even while input is blocked, so that
    // the finger keeps its id.
    m_contacts[finger] = {touch, {}};
    if (!m_inputBlocked && !offer(finger, touch))
        deliverUnswallowed(touch, &MultiTouchListener::onBegan);
}

/// Lets the single-touch listeners claim a new finger, and answers whether one of them swallowed it.
bool EventDispatcher::offer(Finger finger, const Touch& touch)
{
    for (const auto& listener : listenersInOrder<TouchListener>()) {
        const RefPtr<Node> node = listener->m_node.lock();
        const auto onBegan = listener->onBegan;
        if (!onBegan || !listener->isListening() || !onBegan(touch))
            continue;

        // Looked up again, because onBegan may have cancelled the touch and so removed its
        // contact.
        if (const auto contact = m_contacts.find(finger); contact != m_contacts.end())
            contact->second.claimers.push_back(listener);
        if (listener->swallowsTouches)
            return true;
    }
    return false;
}

void EventDispatcher::touchMove(Finger finger, Vec2 location)
{
    const auto found = m_contacts.find(finger);
    if (found == m_contacts.end())
        return;

    Touch& touch = found->second.touch;
    touch.previousLocation = std::exchange(touch.location, location);
    // Delivers a copy, since a callback may erase the contact from the map.
    deliver(Contact(found->second), &TouchListener::onMoved, &MultiTouchListener::onMoved);
}

void EventDispatcher::touchUp(Finger finger)
{
    endContact(finger, &TouchListener::onEnded, &MultiTouchListener::onEnded);
}

void EventDispatcher::touchCancel(Finger finger)
{
    endContact(finger, &TouchListener::onCancelled, &MultiTouchListener::onCancelled);
}

void EventDispatcher::cancelAllTouches()
{
    // Starts from the front each time, as callbacks may change the map. Each cancel takes one
    // contact out.
    while (!m_contacts.empty())
        touchCancel(m_contacts.begin()->first);
}

void EventDispatcher::endContact(Finger finger, SingleCallback single, MultiCallback multi)
{
    // Taken out before anyone is told, so that callbacks no longer find the finger in getTouches
    // and its id is free. An unknown finger gives an empty handle, and nothing happens.
    if (const auto contact = m_contacts.extract(finger))
        deliver(contact.mapped(), single, multi);
}

void EventDispatcher::deliver(const Contact& contact, SingleCallback single, MultiCallback multi)
{
    // Only the callbacks are withheld: positions are still updated and contacts still end while
    // input is blocked.
    if (m_inputBlocked)
        return;

    for (const auto& claimer : contact.claimers) {
        notify(*claimer, *claimer.*single, contact.touch);
        // A swallowing claimer that has stopped listening, perhaps during the call above, lets the
        // touch go on.
        if (claimer->swallowsTouches && claimer->isListening())
            return;
    }
    deliverUnswallowed(contact.touch, multi);
}

void EventDispatcher::deliverUnswallowed(const Touch& touch, MultiCallback multi)
{
    for (const auto& listener : listenersInOrder<MultiTouchListener>())
        notify(*listener, *listener.*multi, std::vector{touch});
}

std::vector<Touch> EventDispatcher::getTouches() const
{
    std::vector<Touch> touches;
    for (const auto& [finger, contact] : m_contacts)
        touches.push_back(contact.touch);
    std::ranges::sort(touches, {}, &Touch::id);
    return touches;
}

int EventDispatcher::lowestFreeId() const
{
    int id = 0;
    // Relies on the ids being sorted and distinct. With 0, 1 and 3 down, id steps to 1, then 2,
    // and stays there because 3 differs.
    for (const Touch& touch : getTouches())
        id += touch.id == id ? 1 : 0;
    return id;
}

}  // namespace tavro
