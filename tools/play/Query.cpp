/*
 * Builds conditions on nodes, each a predicate paired with words that say what it looks for.
 * Operators and functions such as inside() make larger queries out of smaller ones, and join the
 * wording along with the test. The lambdas hold copies of the queries they combine, so a query may
 * be built from temporaries and kept.
 */
#include "play/Query.h"

#include "engine/scene/View.h"

namespace tavro {

namespace {

// Splits at the last slash, and the part before it becomes a query of its own, which splits again.
// So "a/b/c" is a node c somewhere inside a b that is somewhere inside an a; the levels need not
// be direct children.
Query::Predicate matchPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return [path](const Node& node) { return node.getName() == path; };

    // Some nodes are named after a file, slashes and all.
    return [path, nested = named(path.substr(slash + 1)) && inside(path.substr(0, slash))](const Node& node) {
        return node.getName() == path || nested.matches(node);
    };
}

Query describedAs(const char* label, std::optional<std::string> NodeDescription::*field, const std::string& value)
{
    // The inner parentheses matter: without them `label + '"'` would move the pointer instead of
    // joining text. A field the node does not have equals no value, so it never matches.
    return {label + ('"' + value + '"'), [field, value](const Node& node) { return describe(node).*field == value; }};
}

}  // namespace

Query::Query(const std::string& path) : Query("named \"" + path + '"', matchPath(path)) {}

Query::Query(std::string wording, Predicate predicate)
    : m_wording(std::move(wording)), m_predicate(std::move(predicate))
{
}

Query operator&&(const Query& first, const Query& second)
{
    return {first.getWording() + " and " + second.getWording(),
            [=](const Node& node) { return first.matches(node) && second.matches(node); }};
}

Query operator||(const Query& first, const Query& second)
{
    // The brackets keep the wording clear when this becomes part of an "and".
    return {'(' + first.getWording() + " or " + second.getWording() + ')',
            [=](const Node& node) { return first.matches(node) || second.matches(node); }};
}

Query operator!(const Query& query)
{
    return {"not " + query.getWording(), [=](const Node& node) { return !query.matches(node); }};
}

Query named(const std::string& path)
{
    // The conversion from a string does the work, paths included.
    return path;
}

Query nameStartsWith(const std::string& prefix)
{
    return {"named \"" + prefix + "...\"", [=](const Node& node) { return node.getName().starts_with(prefix); }};
}

Query withTag(int tag)
{
    return {"with tag " + std::to_string(tag), [=](const Node& node) { return node.getTag() == tag; }};
}

Query ofClass(const std::string& name)
{
    return {"of class " + name, [=](const Node& node) { return classNameOf(node) == name; }};
}

Query withFile(const std::string& part)
{
    return {"with file \"" + part + '"', [=](const Node& node) {
                // Matches any part of the file's name, so "puffer" finds "shell/puffer_2.png".
                const auto file = describe(node).file;
                return file && file->find(part) != std::string::npos;
            }};
}

Query withText(const std::string& text)
{
    return describedAs("with text ", &NodeDescription::text, text);
}

Query withSkin(const std::string& skin)
{
    return describedAs("with skin ", &NodeDescription::skin, skin);
}

Query withAnimation(const std::string& animation)
{
    return describedAs("with animation ", &NodeDescription::animation, animation);
}

Query touchable()
{
    return {"touchable", [](const Node& node) { return describe(node).touchable; }};
}

Query onScreen()
{
    // Judges the center alone: a node half off the screen may count, and a hidden one is not ruled
    // out.
    return {"on screen", [](const Node& node) { return View::instance().getVisibleRect().contains(centerOf(node)); }};
}

Query atRest()
{
    // Checks the node and its ancestors, but stops short of the top node and that node's direct
    // children. A node on those two levels therefore always counts as at rest.
    return {"at rest", [](const Node& node) {
                // A screen's root runs its timers as actions, which move nothing.
                for (const Node* link = &node; link->getParent() && link->getParent()->getParent();
                     link = link->getParent()) {
                    if (link->getActionCount() > 0)
                        return false;
                }
                return true;
            }};
}

Query inside(const Query& ancestor)
{
    return {"inside one " + ancestor.getWording(), [=](const Node& node) {
                // Starts at the parent, so a node is not inside itself.
                const Node* link = node.getParent();
                while (link && !ancestor.matches(*link))
                    link = link->getParent();
                return link != nullptr;
            }};
}

Query inside(const Node& ancestor)
{
    // The wording is taken now, and later only the address is compared.
    return inside({summaryOf(ancestor), [address = &ancestor](const Node& node) { return &node == address; }});
}

Query childOf(const Query& parent)
{
    return {"child of one " + parent.getWording(),
            [=](const Node& node) { return node.getParent() && parent.matches(*node.getParent()); }};
}

Query where(Query::Predicate predicate)
{
    // A predicate cannot say what it tests, so the wording stays general.
    return {"meeting the condition", std::move(predicate)};
}

}  // namespace tavro
