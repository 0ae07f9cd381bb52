/*
 * Keeps the scene graph: its tree, its drawing order and the life of its nodes. A parent owns its
 * children and inner node through references, while they point back with a plain pointer that is
 * cleared when they part. Siblings are ordered by z and then by an arrival number, and the list is
 * sorted only when getChildren next needs it. Entering, leaving and clean-up pass down through
 * forEachDependent, whose callbacks may change the tree as they run.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NameLookups.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace tavro {

namespace {

// Among the things of z 0 under a parent, the parent itself draws first, then its inner node, then its children.
constexpr std::uint64_t OwnArrival = 0;
constexpr std::uint64_t InnerNodeArrival = 1;

// Counts on from the reserved values, so the first child gets 2 and each later arrival sorts after
// the earlier ones of its z.
std::uint64_t s_lastArrival = InnerNodeArrival;
int s_livingCount = 0;

int depthOf(const Node* node)
{
    int depth = 0;
    while ((node = node->getParent()))
        ++depth;
    return depth;
}

}  // namespace

Node::Node()
{
    ++s_livingCount;
}

Node::~Node()
{
    --s_livingCount;
    stopAllActions();
    unscheduleAll();
    // Children that are referenced elsewhere live on and must not point to a destroyed parent.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
    if (m_innerNode)
        m_innerNode->m_parent = nullptr;
}

RefPtr<Node> Node::create()
{
    return makeRef<Node>();
}

int Node::getLivingCount()
{
    return s_livingCount;
}

void Node::describe(NodeDescription& description) const
{
    description.bounds = {{}, getContentSize()};
}

Scene* Node::getScene()
{
    // Only the topmost node is tested, so the result is null for a tree that does not hang from a
    // scene.
    return m_parent ? m_parent->getScene() : dynamic_cast<Scene*>(this);
}

const Node::Children& Node::getChildren() const
{
    // Arrival numbers of children are never shared, so the order is definite although the sort is
    // not stable.
    if (std::exchange(m_childrenAreUnsorted, false))
        std::ranges::sort(m_children, {},
                          [](const auto& child) { return std::pair(child->m_zOrder, child->m_arrival); });
    return m_children;
}

Node* Node::getChildByName(std::string_view name) const
{
    NameLookups::note(*this, name);
    // Of several children with the same name, the one drawn first is found.
    const auto found = std::ranges::find(getChildren(), name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find(getChildren(), tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(const RefPtr<Node>& child)
{
    if (child)
        addChild(child, child->m_zOrder);
}

void Node::addChild(const RefPtr<Node>& child, int zOrder)
{
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(const RefPtr<Node>& child, int zOrder, int tag)
{
    if (!child)
        return;
    // A loop of parents would keep its nodes alive for good and make every climb endless. A
    // refused child stays where it was.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child.get()) {
            logError("The node \"%s\" cannot be put inside itself", child->m_name.c_str());
            return;
        }
    }

    // `child` may refer to an entry of the old parent's list, which removing it destroys: the copy keeps it alive.
    const RefPtr<Node> held = child;  // NOLINT(performance-unnecessary-copy-initialization)
    // Without clean-up, so that actions and scheduled calls survive the move.
    held->removeFromParent(false);
    held->m_zOrder = zOrder;
    held->m_tag = tag;
    held->m_arrival = ++s_lastArrival;
    // Comparing with the last entry is enough: after z 0 and 5, adding 3 marks the list, while
    // another 5 already belongs at the end. If the last entry is not the highest, the mark is
    // already set.
    m_childrenAreUnsorted |= !m_children.empty() && m_children.back()->m_zOrder > zOrder;
    m_children.push_back(held);
    adopt(*held);
}

void Node::removeChild(Node* child, bool withCleanup)
{
    if (!child || child->m_parent != this || child == m_innerNode.get())
        return;

    // Keeps the child alive through the callbacks below, even when the list held the last
    // reference.
    child->autorelease();
    if (child->m_running) {
        child->onExitTransitionStarted();
        child->onExit();
    }
    if (withCleanup)
        child->cleanup();
    // An exit callback may have removed the child already, or given it a new parent.
    if (child->m_parent != this)
        return;
    // Cleared only now, so the child still finds its parent and scene during its exit callbacks.
    child->m_parent = nullptr;
    std::erase(m_children, child);
}

void Node::removeAllChildren(bool withCleanup)
{
    // Walks a copy, because removeChild erases from the list itself.
    for (const auto& child : Children(m_children))
        removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup)
{
    if (m_parent)
        m_parent->removeChild(this, withCleanup);
}

void Node::setInnerNode(RefPtr<Node> node)
{
    if (const auto old = std::exchange(m_innerNode, std::move(node))) {
        // The old inner node exits but is not cleaned up, so its actions and scheduled calls stay
        // with it.
        if (old->m_running)
            old->onExit();
        old->m_parent = nullptr;
    }
    if (!m_innerNode)
        return;
    m_innerNode->m_arrival = InnerNodeArrival;
    adopt(*m_innerNode);
}

void Node::adopt(Node& child)
{
    child.m_parent = this;
    // Colour and opacity are handed down before the child enters, so its onEnter sees the
    // displayed values.
    child.updateDisplayedOpacity(m_cascadesOpacity ? m_displayedOpacity : Opaque);
    child.updateDisplayedColor(m_cascadesColor ? m_displayedColor : Color3::White);
    if (!m_running)
        return;

    child.onEnter();
    // Follows at once, even while the parent's own transition still runs; the parent's later pass
    // then skips this child. The test of m_running covers a child that left again during onEnter.
    if (child.m_running && !child.m_transitionFinished)
        child.onEnterTransitionFinished();
}

void Node::setZOrder(int zOrder)
{
    if (zOrder == m_zOrder)
        return;
    m_zOrder = zOrder;
    m_arrival = ++s_lastArrival;
    if (m_parent)
        m_parent->m_childrenAreUnsorted = true;
}

bool Node::isInFrontOf(const Node& other) const
{
    // Climb from both nodes to their common ancestor, and compare the two branches that lead there.
    const Node* nodes[] = {this, &other};
    // The starting pair stands for a node's own drawing and remains if that node is the common
    // ancestor. A parent with (0, 0) is thus in front of a child at z -1 but behind one at z 0
    // with arrival 2. Separate trees climb to null and compare their roots.
    std::pair<int, std::uint64_t> branches[] = {{0, OwnArrival}, {0, OwnArrival}};
    int depths[] = {depthOf(this), depthOf(&other)};
    while (nodes[0] != nodes[1]) {
        const int deeper = depths[0] >= depths[1] ? 0 : 1;
        branches[deeper] = {nodes[deeper]->m_zOrder, nodes[deeper]->m_arrival};
        nodes[deeper] = nodes[deeper]->m_parent;
        --depths[deeper];
    }
    return branches[0] > branches[1];
}

void Node::visit(Renderer& renderer, const Transform& parent)
{
    if (m_visible)
        visitContents(renderer, parent * getNodeToParent());
}

void Node::visitAlone()
{
    visit(Renderer::instance(), {});
}

void Node::visitContents(Renderer& renderer, const Transform& world)
{
    // This refers to the live list, so nothing may add or remove children while it is drawn.
    const Children& children = getChildren();
    std::size_t index = 0;
    for (; index < children.size() && children[index]->m_zOrder < 0; ++index)
        children[index]->visit(renderer, world);

    draw(renderer, world);
    if (m_innerNode)
        m_innerNode->visit(renderer, world);

    for (; index < children.size(); ++index)
        children[index]->visit(renderer, world);
}

/// Calls `function` for the inner node and each child. It may add and remove children.
template <class Function>
void Node::forEachDependent(Function function)
{
    // The copy keeps the walk valid and the children alive; those that an earlier call moved
    // elsewhere are skipped.
    for (const auto& child : Children(getChildren())) {
        if (child->m_parent == this)
            function(*child);
    }
    if (m_innerNode)
        function(*m_innerNode);
}

void Node::onEnter()
{
    // Set before the children enter, so a child added by their callbacks enters through adopt. If
    // a callback takes this node out of the scene, the remaining children are not entered.
    m_running = true;
    m_awake = true;
    m_transitionFinished = false;
    forEachDependent([this](Node& child) {
        if (m_running && !child.m_running)
            child.onEnter();
    });
}

void Node::onEnterTransitionFinished()
{
    m_transitionFinished = true;
    forEachDependent([](Node& child) {
        if (child.m_running && !child.m_transitionFinished)
            child.onEnterTransitionFinished();
    });
}

void Node::onExitTransitionStarted()
{
    forEachDependent([](Node& child) { child.onExitTransitionStarted(); });
}

void Node::onExit()
{
    m_running = false;
    m_awake = false;
    // Called through a copy, since the callback may replace m_onExit while it runs. The children
    // are still running at this point.
    if (const auto callback = m_onExit)
        callback();
    forEachDependent([](Node& child) {
        if (child.m_running)
            child.onExit();
    });
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    forEachDependent([](Node& child) { child.cleanup(); });
}

}  // namespace tavro
