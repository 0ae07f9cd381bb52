#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace tavro {

class Value;

/// One named animation of a first-generation layout: an action for each of its nodes, which it does not keep alive.
class KSJsonAnimation final {
public:
    KSJsonAnimation(bool loop, float frameSeconds) : m_loop(loop), m_frameSeconds(frameSeconds) {}

    /// Lets the node go through the keyframes of an action node of the file. Without keyframes it is left out.
    void addNode(Node& node, const Value& actionNode);

    /// `stopAll` stops all actions of the nodes first, and not only those with the tags of this animation's.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    float getDuration() const { return m_duration; }
    bool isLoop() const { return m_loop; }

private:
    struct Part {
        WeakPtr<Node> node;
        ActionPtr action;
    };

    std::vector<Part> m_parts;
    bool m_loop = false;
    float m_frameSeconds = 0;
    float m_duration = 0;
};

}  // namespace tavro
