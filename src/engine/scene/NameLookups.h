#pragma once

#include <functional>
#include <string_view>

namespace tavro {

class Node;

/// Hears every lookup of a node by its name, so that a tool can learn which names the game depends on. `where` is the
/// node that was searched. Nothing listens in the game itself, and then a lookup costs one load.
class NameLookups final {
public:
    using Listener = std::function<void(const Node& where, std::string_view name)>;

    /// One at a time; an empty listener stops listening. Calls may come from any thread, and never overlap.
    static void listen(Listener listener);
    static void note(const Node& where, std::string_view name);
};

}  // namespace tavro
