#pragma once

#include "play/Query.h"

#include <variant>

namespace tavro {

/// Where a finger goes: a world point, the middle of a node, or the middle of the first node that a query finds.
struct Spot {
    Spot(Vec2 point) : target(point) {}
    template <class X, class Y>
    Spot(X x, Y y) : Spot(Vec2(x, y))
    {
    }
    Spot(Node& node) : target(RefPtr<Node>(&node)) {}
    Spot(Node* node) : target(RefPtr<Node>(node)) {}
    template <class T>
    Spot(const RefPtr<T>& node) : target(RefPtr<Node>(node))
    {
    }
    Spot(Query query) : target(std::move(query)) {}
    Spot(const std::string& path) : Spot(Query(path)) {}
    Spot(const char* path) : Spot(Query(path)) {}

    std::variant<Vec2, RefPtr<Node>, Query> target;
};

}  // namespace tavro
