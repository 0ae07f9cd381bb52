#pragma once

// What can be seen of a node from outside.

#include "engine/scene/Node.h"

#include <string>

namespace tavro {

NodeDescription describe(const Node& node);
/// Without its namespaces.
std::string classNameOf(const Node& node);
/// The upright box around what the node itself covers, in world points.
Rect worldBoxOf(const Node& node);
/// The middle of that box. For a node without a size it is the middle of what its children show.
Vec2 centerOf(const Node& node);
/// In the running scene, and neither it nor an ancestor is hidden.
bool isShown(const Node& node);

/// One line about the node.
std::string summaryOf(const Node& node);
/// An indented line for the node and for each visible one below it.
std::string outlineOf(const Node& node);

}  // namespace tavro
