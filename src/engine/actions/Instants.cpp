/*
 * Builds actions that do their whole work in one call of perform. Apart from visibility, they all
 * come down to Call, which holds a function that takes the node.
 */
#include "engine/actions/Actions.h"

namespace tavro {

namespace {

class SetVisible final : public InstantAction {
public:
    explicit SetVisible(bool visible) : m_visible(visible) {}

    ActionPtr clone() const override { return makeRef<SetVisible>(*this); }
    // The opposite of the stored flag, whatever the node's visibility was before.
    ActionPtr reverse() const override { return makeRef<SetVisible>(!m_visible); }

private:
    void perform(Node& target) override { target.setVisible(m_visible); }

    bool m_visible;
};

class Call final : public InstantAction {
public:
    explicit Call(std::function<void(Node&)> function) : m_function(std::move(function)) {}

    ActionPtr clone() const override { return makeRef<Call>(*this); }
    // A function has no known inverse, so the reverse runs it again. This holds for place and
    // removeSelf too.
    ActionPtr reverse() const override { return clone(); }

private:
    void perform(Node& target) override
    {
        if (m_function)
            m_function(target);
    }

    std::function<void(Node&)> m_function;
};

}  // namespace

ActionPtr place(Vec2 position)
{
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

ActionPtr show()
{
    return makeRef<SetVisible>(true);
}

ActionPtr hide()
{
    return makeRef<SetVisible>(false);
}

ActionPtr removeSelf()
{
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> function)
{
    return callWithNode([function = std::move(function)](Node&) {
        // Checked here because Call sees only this wrapper, which is never empty.
        if (function)
            function();
    });
}

ActionPtr callWithNode(std::function<void(Node&)> function)
{
    return makeRef<Call>(std::move(function));
}

ActionPtr after(float duration, std::function<void()> function)
{
    // The delay must come first, since the sequence sets the order.
    return sequence(delay(duration), call(std::move(function)));
}

}  // namespace tavro
