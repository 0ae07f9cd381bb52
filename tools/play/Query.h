#pragma once

#include "play/NodeFacts.h"

#include <functional>
#include <string>

namespace tavro {

/// Picks nodes out of the tree:
///
///     "uiLayer/next"                              a node "next" anywhere below a node "uiLayer"
///     withFile("shell03.png") && inside("grid")
///     ofClass("Role") && !touchable()
class Query final {
public:
    using Predicate = std::function<bool(const Node&)>;

    /// A name, or names joined by "/", each somewhere below the one before.
    Query(const std::string& path);
    Query(const char* path) : Query(std::string(path)) {}
    /// The wording appears in the message of a failed search.
    Query(std::string wording, Predicate predicate);

    bool matches(const Node& node) const { return m_predicate(node); }
    const std::string& getWording() const { return m_wording; }

private:
    std::string m_wording;
    Predicate m_predicate;
};

Query operator&&(const Query& first, const Query& second);
Query operator||(const Query& first, const Query& second);
Query operator!(const Query& query);

Query named(const std::string& path);
Query nameStartsWith(const std::string& prefix);
Query withTag(int tag);
/// The node's own class, without namespaces.
Query ofClass(const std::string& name);
/// The path of its picture, skeleton or particle file contains `part`.
Query withFile(const std::string& part);
Query withText(const std::string& text);
Query withSkin(const std::string& skin);
Query withAnimation(const std::string& animation);
Query touchable();
/// Its middle lies in the visible part of the world.
Query onScreen();
/// It runs no action, and neither does an ancestor below the scene's own root node.
Query atRest();
Query inside(const Query& ancestor);
Query inside(const Node& ancestor);
Query childOf(const Query& parent);
Query where(Query::Predicate predicate);

/// A T, or of a class derived from it.
template <class T>
Query ofKind()
{
    return {"of that kind", [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; }};
}

}  // namespace tavro
