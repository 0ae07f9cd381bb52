#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace tavro {

class Node;

enum class Key { Back = 6, Menu = 18 };

/// Something that waits in the EventDispatcher for events. Unset callbacks are skipped.
class Listener : public Ref {
public:
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    friend class EventDispatcher;

    bool isListening() const;
    bool isOrphan() const;

    WeakPtr<Node> m_node;
    int m_priority = 0;
    bool m_followsNode = false;
    bool m_registered = false;
    bool m_enabled = true;
};

/// Hears fingers one by one. It claims a finger by answering true to `onBegan`, and then hears the rest of its way.
class TouchListener final : public Listener {
public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Whether a claimed finger is kept from all listeners behind this one.
    bool swallowsTouches = false;
};

/// Hears every finger that no TouchListener has swallowed.
class MultiTouchListener final : public Listener {
public:
    using Callback = std::function<void(const std::vector<Touch>&)>;

    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;
};

class KeyListener final : public Listener {
public:
    std::function<void(Key)> onReleased;
};

/// Hears the custom events of one name.
class CustomListener final : public Listener {
public:
    using Callback = std::function<void(const std::string& data)>;

    CustomListener(std::string name, Callback callback) : eventName(std::move(name)), onEvent(std::move(callback)) {}

    const std::string eventName;
    Callback onEvent;
};

}  // namespace tavro
