// KSUtils: questions about the scene graph, and small changes to it.

#include "engine/drawables/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

// Tests all direct children before going deeper, but then finishes one child's whole subtree
// before the next child's. A great-grandchild under the first child is therefore found before a
// grandchild under the second. The starting node itself is never tested.
template <class Predicate>
Node* findDescendant(const Node* node, const Predicate& matches)
{
    if (!node)
        return nullptr;

    for (Node* child : node->getChildren()) {
        if (matches(*child))
            return child;
    }
    for (const Node* child : node->getChildren()) {
        if (Node* found = findDescendant(child, matches))
            return found;
    }
    return nullptr;
}

Vec2 timesPerAxis(Vec2 a, Vec2 b)
{
    return {a.x * b.x, a.y * b.y};
}

Vec2 scaleOf(const Node& node)
{
    return {node.getScaleX(), node.getScaleY()};
}

/// Not always half the content size: a skeleton, for one, reaches to all sides of its origin.
Vec2 centreOf(const Node& node)
{
    NodeDescription description;
    node.describe(description);
    return description.bounds.center();
}

}  // namespace

// Checks the node and all its ancestors. A null node counts as visible.
bool KSUtils::isVisibleInParent(const Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

// Multiplies the scales up to the root: 2 inside a parent of 0.5 gives 1. A null node gives 1 on
// both axes.
Vec2 KSUtils::getNodeToWorldScale(const Node* node)
{
    Vec2 scale{1, 1};
    for (; node; node = node->getParent())
        scale = timesPerAxis(scale, scaleOf(*node));
    return scale;
}

// The angles are summed and not wrapped, so 200 inside 200 gives 400.
Vec2 KSUtils::getNodeToWorldRotationXY(const Node* node)
{
    Vec2 rotation;
    for (; node; node = node->getParent())
        rotation += {node->getRotationX(), node->getRotationY()};
    return rotation;
}

Node* KSUtils::findChildByTag(const Node* node, int tag)
{
    return findDescendant(node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* KSUtils::findChildByNameStartWith(const Node* node, std::string_view prefix)
{
    return findDescendant(node, [prefix](const Node& child) { return child.getName().starts_with(prefix); });
}

Rect KSUtils::calculateAABBInWorld(const Node* node)
{
    const Node* parent = node->getParent();
    // The bounding box is in the parent's space, so it is the parent's transform that applies, not
    // the node's own. Without a parent it is returned as it stands.
    return parent ? parent->getNodeToWorld().apply(node->getBoundingBox()) : node->getBoundingBox();
}

Rect KSUtils::combineAABBInWorld(const Rect& rect, const Node* node)
{
    return rect.unitedWith(calculateAABBInWorld(node));
}

Rect KSUtils::combineAABBInWorld(const std::vector<const Node*>& nodes)
{
    // Empty until the first node, because uniting with a default rectangle would draw the origin
    // into the result.
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        // A null entry ends the list, and nodes behind it are not counted.
        if (!node)
            break;
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

void KSUtils::setNodeAnchorPoint(Node* node, Vec2 anchor)
{
    // Moves the node by as much as the new anchor would shift its picture. With a content size of
    // 100 by 40, a scale of 2 and the anchor going from 0 to 0.5 on both axes, that is 100 and 40.
    // The old anchor is read here, so it must be replaced last.
    const Vec2 shift = timesPerAxis(anchor - node->getAnchor(), node->getContentSize().toVec2());
    node->setPosition(node->getPosition() + timesPerAxis(shift, scaleOf(*node)));
    node->setAnchor(anchor);
}

void KSUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor)
{
    // The transform still contains the old anchor, so the position is taken from it before the
    // anchor changes. It also covers rotation, which setNodeAnchorPoint() leaves out. A node that
    // ignores its anchor keeps its position.
    if (!node->isAnchorIgnored())
        node->setPosition(node->getNodeToParent().apply(timesPerAxis(anchor, node->getContentSize().toVec2())));
    node->setAnchor(anchor);
}

void KSUtils::showScene(const RefPtr<Scene>& scene, float fadeSeconds)
{
    Director::instance().replaceScene(scene, fadeSeconds);
}

ParticleSystem* KSUtils::playParticle(Text file, Node* parent, int zOrder, bool autoRemove, bool atParentCentre,
                                      Vec2 position, float scale, float rotation)
{
    const auto particles = ParticleSystem::create(file);
    // A missing parent also gives null, since nothing would hold the particles.
    if (!particles || !parent)
        return nullptr;

    particles->setAutoRemove(autoRemove);
    particles->setPosition(atParentCentre ? centreOf(*parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    // Lets findChildByNameStartWith() find the effect by its file.
    particles->setName(file);
    parent->addChild(particles, zOrder);
    return particles;
}

}  // namespace tavro
