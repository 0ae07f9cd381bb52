/*
 * Turns a tween's progress into a number between two ends and passes it to a callback; the target
 * node plays no part.
 */
#pragma once

#include "engine/actions/Action.h"

#include <functional>

namespace tavro {

/// Hands a callback the numbers from one value to another, over a duration.
class ActionFloat final : public Tween {
public:
    using Callback = std::function<void(float)>;

    ActionFloat(float duration, float from, float to, Callback callback)
        : Tween(duration), m_from(from), m_to(to), m_callback(std::move(callback))
    {
    }

    static ActionPtr create(float duration, float from, float to, Callback callback)
    {
        return makeRef<ActionFloat>(duration, from, to, std::move(callback));
    }

    ActionPtr clone() const override { return makeRef<ActionFloat>(*this); }
    // The same callback gets the numbers backwards: 0 to 5 becomes 5 to 0 over the same duration.
    ActionPtr reverse() const override { return create(getSeconds(), m_to, m_from, m_callback); }

private:
    void apply(Node& /*target*/, float progress) override
    {
        // An empty callback is skipped, because calling an empty std::function throws.
        if (m_callback)
            m_callback(mix(m_from, m_to, progress));
    }

    float m_from;
    float m_to;
    Callback m_callback;
};

}  // namespace tavro
