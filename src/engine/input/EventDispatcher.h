#pragma once

#include "engine/input/Listeners.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavro {

/// Hands touches, keys and custom events to their listeners: first those of negative priority, then those of nodes
/// from front to back, then the rest. It knows nothing of visibility or clipping. Listeners may come and go, and
/// replace their callbacks, while an event is on its way.
class EventDispatcher final {
public:
    /// Whatever number the device tells its fingers apart by.
    using Finger = std::int64_t;

    static EventDispatcher& instance();

    /// The listener hears while `node` is in the running scene, and goes when the node is destroyed.
    void addListener(RefPtr<Listener> listener, Node& node);
    /// The listener hears until it is removed. Lower priorities come first.
    void addListener(RefPtr<Listener> listener, int priority);
    /// Listens for a custom event until the answered listener is removed.
    CustomListener* listen(std::string eventName, CustomListener::Callback callback);
    /// Listens for a custom event while `node` is in the running scene.
    CustomListener* listen(std::string eventName, Node& node, CustomListener::Callback callback);
    /// Null is ignored.
    void removeListener(Listener* listener);
    /// Has no effect on the listener of a node.
    void setPriority(Listener& listener, int priority);

    /// Delivers a custom event before it returns.
    void dispatch(const std::string& eventName, const std::string& data = {});

    // Input, in world points

    void touchDown(Finger finger, Vec2 location);
    void touchMove(Finger finger, Vec2 location);
    void touchUp(Finger finger);
    void touchCancel(Finger finger);
    void cancelAllTouches();
    void releaseKey(Key key);

    /// The fingers that are down, by id.
    std::vector<Touch> getTouches() const;

    /// While blocked, touches and keys reach nobody; custom events still do.
    void setInputBlocked(bool blocked) { m_inputBlocked = blocked; }
    bool isInputBlocked() const { return m_inputBlocked; }

    /// Drops the listeners of destroyed nodes. The director calls it every frame.
    void removeOrphans();

private:
    struct Contact {
        Touch touch;
        std::vector<RefPtr<TouchListener>> claimers;
    };
    using SingleCallback = std::function<void(const Touch&)> TouchListener::*;
    using MultiCallback = MultiTouchListener::Callback MultiTouchListener::*;

    template <class T>
    std::vector<RefPtr<T>> listenersInOrder() const;
    template <class Callback, class Argument>
    static void notify(const Listener& listener, Callback callback, const Argument& argument);
    int lowestFreeId() const;
    bool offer(Finger finger, const Touch& touch);
    void deliver(const Contact& contact, SingleCallback single, MultiCallback multi);
    void deliverUnswallowed(const Touch& touch, MultiCallback multi);
    void endContact(Finger finger, SingleCallback single, MultiCallback multi);

    std::vector<RefPtr<Listener>> m_listeners;
    std::map<Finger, Contact> m_contacts;
    bool m_inputBlocked = false;
};

}  // namespace tavro
