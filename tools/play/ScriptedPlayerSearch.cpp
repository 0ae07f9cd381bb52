/*
 * Finds nodes in the running scene and turns spots into world points. The finders share one tree
 * walk and differ in whether hidden nodes count and when to stop. The waits repeat such a search
 * between frames, so a result holds for the moment of the call.
 */
#include "play/ScriptedPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace tavro {

namespace {
// Converted to an unsigned type, -1 becomes the largest size there is.
constexpr std::size_t NoLimit = -1;
}  // namespace

Node& ScriptedPlayer::getRoot()
{
    launch();
    Scene* scene = Director::instance().getRunningScene();
    if (!scene)
        throw PlayError("No scene is running");
    return *scene;
}

ScriptedPlayer::Nodes ScriptedPlayer::search(const Query& query, bool evenHidden, std::size_t limit)
{
    Nodes found;
    for (std::vector<Node*> waiting{&getRoot()}; !waiting.empty() && found.size() < limit;) {
        Node* node = waiting.back();
        waiting.pop_back();
        // The children are not queued either, so a hidden node hides everything below it.
        if (!evenHidden && !node->isVisible())
            continue;
        if (query.matches(*node))
            found.emplace_back(node);
        // Added in reverse, because the walk takes from the back: the first child comes next, and
        // its whole subtree is done before its sibling's.
        waiting.insert(waiting.end(), node->getChildren().rbegin(), node->getChildren().rend());
    }
    return found;
}

ScriptedPlayer::Nodes ScriptedPlayer::findAll(const Query& query)
{
    return search(query, false, NoLimit);
}

ScriptedPlayer::Nodes ScriptedPlayer::findAllEvenHidden(const Query& query)
{
    return search(query, true, NoLimit);
}

RefPtr<Node> ScriptedPlayer::find(const Query& query)
{
    const Nodes found = search(query, false, 1);
    return found.empty() ? nullptr : found.front();
}

RefPtr<Node> ScriptedPlayer::waitFor(const Query& query, double seconds)
{
    waitUntil(
        "a node " + query.getWording(), [&] { return shows(query); }, seconds);
    // No frame runs between the successful check and this search, so the node is still there.
    return find(query);
}

void ScriptedPlayer::waitUntilGone(const Query& query, double seconds)
{
    waitUntil(
        "every node " + query.getWording() + " to go", [&] { return !shows(query); }, seconds);
}

Vec2 ScriptedPlayer::locate(const Spot& spot)
{
    launch();
    // A point is taken as given, even when it lies off screen.
    if (const auto* point = std::get_if<Vec2>(&spot.target))
        return *point;
    if (const auto* node = std::get_if<RefPtr<Node>>(&spot.target)) {
        if (!*node)
            throw PlayError("There is no such node to touch");
        return locateOnScreen(**node);
    }

    const auto& query = std::get<Query>(spot.target);
    const Query reachable = query && onScreen();
    if (waitAtMost(Patience, [&] { return !EventDispatcher::instance().isInputBlocked() && shows(reachable); }))
        return centerOf(*find(reachable));
    // The wait ran out. A node that is hidden from reach by its position gets its own error here,
    // while one held up only by blocked input still yields its middle.
    if (const auto node = find(query))
        return locateOnScreen(*node);
    throw PlayError(formatText("Waited %g s in vain for a node %s", Patience, query.getWording().c_str()));
}

Vec2 ScriptedPlayer::locateOnScreen(const Node& node) const
{
    if (!isShown(node))
        throw PlayError("Hidden or gone: " + summaryOf(node));
    if (!onScreen().matches(node))
        throw PlayError("Off screen: " + summaryOf(node));
    return centerOf(node);
}

}  // namespace tavro
