#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavro {

class Node;

/// Hears every lookup of a node by its name, so that a tool can learn which names the game depends on. `where` is the
/// node that was searched. Nothing listens in the game itself, and then a lookup costs one load. It also hears of each
/// node that a file was found to lack, by its parts rather than by the words of the log.
class NameLookups final {
public:
    using Listener = std::function<void(const Node& where, std::string_view name)>;
    /// The name is empty when the parent lacks children of a kind rather than one by name.
    using MissListener = std::function<void(const std::string& file, std::string_view name, std::string_view parent)>;

    /// One of each at a time; an empty listener stops listening. Calls may come from any thread, and never overlap.
    static void listen(Listener listener);
    static void listenForMisses(MissListener listener);
    static void note(const Node& where, std::string_view name);
    static void noteMiss(const std::string& file, std::string_view name, std::string_view parent);
};

}  // namespace tavro
