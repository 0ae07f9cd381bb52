/*
 * Puts a delay in front of an action or a function and runs the pair on a node, which must not be
 * null.
 */
#pragma once

#include "engine/actions/Actions.h"

namespace tavro {

/// Has a node do something after a wait.
class QMDelay final {
public:
    static void play_action(Node* node, float wait, ActionPtr action)
    {
        // The wait is an action of the node itself, so its stopAllActions also calls off what was
        // to follow.
        node->runAction(sequence(delay(wait), std::move(action)));
    }
    static void callback(Node* node, float wait, std::function<void()> function)
    {
        play_action(node, wait, call(std::move(function)));
    }
    static void callback_n(Node* node, float wait, std::function<void(Node&)> function)
    {
        play_action(node, wait, callWithNode(std::move(function)));
    }
};

}  // namespace tavro
