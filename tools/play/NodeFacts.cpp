/*
 * Reads what a node shows and turns it into boxes and text for queries and messages. Most answers
 * start from describe(), which lets the node fill in its own description, and the boxes come from
 * carrying its bounds into world points.
 */
#include "play/NodeFacts.h"

#include "engine/core/Text.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace tavro {

namespace {

// A node with bounds of its own answers for itself, and its children are not asked. Otherwise the
// boxes of its visible children are joined, at any depth; nothing comes back if none has a size.
std::optional<Rect> findShownBox(const Node& node)
{
    if (!describe(node).bounds.isEmpty())
        return worldBoxOf(node);

    std::optional<Rect> united;
    for (const auto& child : node.getChildren()) {
        if (const auto box = child->isVisible() ? findShownBox(*child) : std::nullopt)
            united = united ? united->unitedWith(*box) : *box;
    }
    return united;
}

// A hidden child is left out with everything below it.
void appendOutline(std::string& text, const Node& node, std::size_t depth)
{
    text += std::string(2 * depth, ' ') + summaryOf(node) + '\n';
    for (const auto& child : node.getChildren()) {
        if (child->isVisible())
            appendOutline(text, *child, depth + 1);
    }
}

}  // namespace

NodeDescription describe(const Node& node)
{
    NodeDescription description;
    node.describe(description);
    return description;
}

std::string classNameOf(const Node& node)
{
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name serves.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : typeid(node).name();
    // Template arguments go first, as they may hold colons too: `a::List<b::Item>` becomes
    // `a::List` and then `List`. Without a colon, npos + 1 is 0 and the name stays whole.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

Rect worldBoxOf(const Node& node)
{
    return node.getNodeToWorld().apply(describe(node).bounds);
}

Vec2 centerOf(const Node& node)
{
    // If nothing below has a size either, the node's own empty box still gives a place.
    return findShownBox(node).value_or(worldBoxOf(node)).center();
}

bool isShown(const Node& node)
{
    for (const Node* link = &node; link; link = link->getParent()) {
        if (!link->isVisible())
            return false;
    }
    return node.isRunning();
}

std::string summaryOf(const Node& node)
{
    const NodeDescription description = describe(node);
    const Rect box = worldBoxOf(node);

    std::string line = classNameOf(node);
    if (!node.getName().empty())
        line += " \"" + node.getName() + '"';
    if (node.getTag() != NoTag)
        line += formatText(" #%d", node.getTag());
    for (const auto& text : {description.file, description.text, description.skin, description.animation})
        line += text ? ' ' + *text : "";
    // A full line may read: Sprite "play" #3 at 10,20 100x50 touchable.
    line += formatText(" at %.0f,%.0f %.0fx%.0f", box.x, box.y, box.width, box.height);
    return description.touchable ? line + " touchable" : line;
}

std::string outlineOf(const Node& node)
{
    std::string text;
    appendOutline(text, node, 0);
    return text;
}

}  // namespace tavro
