#pragma once

#include "engine/files/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace tavro {

/// A layout file read as the engine reads it, changed node by node, and written out again, so that a test can serve
/// the game a damaged copy. A node is an object with a "ctype" and a "Name" in a list of "Children".
class LayoutEdit final {
public:
    /// Reads the file as the game finds it.
    explicit LayoutEdit(const std::string& file);

    bool isRead() const { return m_root.has_value(); }
    /// The name of every node of the layout.
    std::set<std::string> getNames() const;

    // Each change applies to every node of the name below the layout's own, and answers how many there are.

    /// Takes the nodes away with all below them.
    int remove(const std::string& name);
    /// Takes away what is below them, and keeps the nodes.
    int empty(const std::string& name);
    /// Makes them of another "ctype", such as "NodeObjectData".
    int retype(const std::string& name, const std::string& kind);

    /// The names of the nodes that were taken away, those below them included.
    std::set<std::string> getGone() const;
    /// The changed layout as JSON.
    std::string getText() const;

private:
    enum class Change { Remove, Empty, Retype };
    struct Edit {
        Change change;
        std::string kind;
    };

    int add(const std::string& name, Edit edit);

    std::optional<Value> m_root;
    std::map<std::string, Edit> m_edits;
};

/// For a table of tests: a change that damages a layout, and the miss that it must bring, which names a node, or none,
/// in its parent.
struct LayoutDamage {
    const char* name;
    std::function<int(LayoutEdit&)> apply;
    const char* missing;
    const char* parent;
};

void PrintTo(const LayoutDamage& damage, std::ostream* out);

}  // namespace tavro
