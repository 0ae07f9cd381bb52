/*
 * Converts positions between nodes, the world and the screen, and places, reparents and draws
 * nodes with the results. Most conversions pass through world space: a point is taken up by one
 * node's transform and brought down by the inverse of another's. The flags such as inNode choose
 * between a node's own space and its parent's, the latter being the space in which setPosition
 * works. Null nodes are tolerated throughout, usually by returning zero or doing nothing, so a
 * result of zero may also mean that a node was missing.
 */
#include "helpers/QMNode.h"

#include "engine/scene/View.h"
#include "services/Common.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

Transform spaceToWorld(const Node& node, bool ownSpace)
{
    // A node without a parent gets the identity, so its position counts as a world position.
    const Node* space = ownSpace ? &node : node.getParent();
    return space ? space->getNodeToWorld() : Transform();
}

Vec2 partOf(Size size, Vec2 fractions)
{
    return {size.width * fractions.x, size.height * fractions.y};
}

Size scaledSize(const Node& node)
{
    return {node.getContentSize().width * node.getScaleX(), node.getContentSize().height * node.getScaleY()};
}

Vec2 placingAnchor(const Node& node)
{
    // An ignored anchor counts as the lower left corner, whatever value the node still stores.
    return node.isAnchorIgnored() ? Vec2() : node.getAnchor();
}

void setCoordinate(Node& node, Vec2 position, bool alongX)
{
    // Writes one coordinate and leaves the other as it is.
    alongX ? node.setPositionX(position.x) : node.setPositionY(position.y);
}

Rect worldBox(Node* node)
{
    if (!node || !node->getParent())
        return {-1, -1, 0, 0};
    // A skeleton brings its bounds up to date.
    node->update(0);
    return KSUtils::calculateAABBInWorld(node);
}

}  // namespace

Vec2 QMNode::size_to_vec2(Size size, float px, float py)
{
    // Fractions are held between 0 and 1, so 1.5 gives the full width.
    return partOf(size, Rect(0, 0, 1, 1).clamp({px, py}));
}

Vec2 QMNode::size_to_vec2(const Node* node, float px, float py)
{
    return node ? size_to_vec2(node->getContentSize(), px, py) : Vec2();
}

Vec2 QMNode::size_to_vec2_by_anchor(const Node* node)
{
    // Takes the stored anchor even where the node ignores it, unlike placingAnchor.
    return node ? partOf(node->getContentSize(), node->getAnchor()) : Vec2();
}

Vec2 QMNode::world_pos(const Node* node)
{
    return node ? node->getWorldPosition() : Vec2();
}

Vec2 QMNode::world_pos_by_vec2(const Node* node, Vec2 point, bool inNode)
{
    return node ? spaceToWorld(*node, inNode).apply(point) : Vec2();
}

Vec2 QMNode::world_pos_by_point(const Node* node, float x, float y, bool inNode)
{
    return world_pos_by_vec2(node, {x, y}, inNode);
}

Vec2 QMNode::world_pos_by_percentage(const Node* node, float px, float py)
{
    // These fractions are not clamped, so 1.5 gives a point beyond the node's edge.
    return node ? node->toWorldSpace(partOf(node->getContentSize(), {px, py})) : Vec2();
}

Vec2 QMNode::saved_pos_world(const KSBase* base)
{
    // A saved position is in the parent's space like any position, hence the false.
    return base ? world_pos_by_vec2(base->nodeInstance(), base->getSavedPosition(), false) : Vec2();
}

Vec2 QMNode::world_to_node(const Node* node, Vec2 worldPoint, bool inNode)
{
    return node ? spaceToWorld(*node, inNode).inverse().apply(worldPoint) : Vec2();
}

Vec2 QMNode::pos_to_other(const Node* node, const Node* other, bool inOther)
{
    return node ? world_to_node(other, world_pos(node), inOther) : Vec2();
}

Vec2 QMNode::pos_to_other(const Node* node, const Node* other, Vec2 point, bool inNode, bool inOther)
{
    return node ? world_to_node(other, world_pos_by_vec2(node, point, inNode), inOther) : Vec2();
}

Vec2 QMNode::self_pos_to_other(const Node* node, const Node* other, float px, float py, bool inOther)
{
    return node ? world_to_node(other, world_pos_by_percentage(node, px, py), inOther) : Vec2();
}

Vec2 QMNode::touch_Pos(const Node* node, const Touch* touch)
{
    return touch ? world_to_node(node, touch->location, false) : Vec2();
}

Vec2 QMNode::touch_WPos(const Node* node, const Touch* touch)
{
    // A touch is already in world space; the node only decides whether there is an answer.
    return node && touch ? touch->location : Vec2();
}

Vec2 QMNode::touch_WPos(const Node* node, const KSTouchEvent* event)
{
    return event ? touch_WPos(node, &event->touch) : Vec2();
}

void QMNode::in_screen_percentage(Node* node, float fraction, bool alongX)
{
    const Rect visible = View::instance().getVisibleRect();
    // A fraction of 0.5 with a visible width of 800 gives a point 400 to the right of the visible
    // left edge.
    if (node)
        setCoordinate(*node, world_to_node(node, visible.origin(), false) + visible.size().toVec2() * fraction, alongX);
}

void QMNode::in_parent_percentage(Node* node, float fraction, bool alongX)
{
    if (node && node->getParent())
        setCoordinate(*node, node->getParent()->getContentSize().toVec2() * fraction, alongX);
}

void QMNode::pos_offset(Node* node, Vec2 offset)
{
    if (node)
        node->setPosition(node->getPosition() + offset);
}

void QMNode::pos_offset(Node* node, float delta, bool alongX)
{
    pos_offset(node, alongX ? Vec2(delta, 0) : Vec2(0, delta));
}

void QMNode::pos_offset(Node* node, float dx, float dy)
{
    pos_offset(node, Vec2(dx, dy));
}

void QMNode::set_pos_by_screen_anchor(Node* node, Vec2 anchor, float dx, float dy, bool inside)
{
    if (!node)
        return;

    // With an anchor that is neither edge nor middle, this stays the final position; otherwise it
    // becomes an offset from the aligned place.
    node->setPosition({dx, dy});
    // Comparing floats exactly works here, as 0, 0.5 and 1 have exact binary forms.
    const auto isEdgeOrMiddle = [](float value) { return value == 0 || value == 0.5f || value == 1; };
    if (!isEdgeOrMiddle(anchor.x) || !isEdgeOrMiddle(anchor.y))
        return;

    // Inside, the node's point of the same name meets the screen's; outside, the opposite one does.
    const Rect visible = View::instance().getVisibleRect();
    const Vec2 onScreen = world_to_node(node, visible.origin(), false) + partOf(visible.size(), anchor);
    const Vec2 onNode = inside ? anchor : Vec2(1, 1) - anchor;
    // Take a node 100 wide with a centred anchor, at the screen's right edge. Inside, 0.5 - 1 puts
    // its middle 50 left of the edge; outside, 0.5 - 0 puts it 50 to the right, just out of view.
    pos_offset(node, onScreen + partOf(scaledSize(*node), placingAnchor(*node) - onNode));
}

Vec2 QMNode::random_vec2_in_parent_rect(const Node* node)
{
    if (!node || !node->getParent())
        return {};
    const Size size = node->getParent()->getContentSize();
    return {KSUtils::randomInt(static_cast<int>(size.width)), KSUtils::randomInt(static_cast<int>(size.height))};
}

void QMNode::random_pos_in_parent_rect(Node* node)
{
    if (node && node->getParent())
        node->setPosition(random_vec2_in_parent_rect(node));
}

void QMNode::exchange_positon(Node* a, Node* b)
{
    if (!a || !b)
        return;
    // Both places are worked out before either node moves, since the second would otherwise be
    // read from a node already displaced. Each is expressed for the other node's parent, so the
    // two may have different parents.
    const Vec2 placeOfA = pos_to_other(a, b, false);
    a->setPosition(pos_to_other(b, a, false));
    b->setPosition(placeOfA);
}

Node* QMNode::follow_by_world_pos(Node* node, Vec2 worldPoint)
{
    if (node)
        node->setPosition(world_to_node(node, worldPoint, false));
    return node;
}

void QMNode::follow_other_by_saved_pos(const KSBase* leader, KSBase* follower)
{
    // Adds the leader's shift since its save to the follower's saved place: a leader gone from 100
    // to 130 takes a follower saved at 50 to 80. Starting from saved places keeps repeated calls
    // from adding up.
    if (leader && follower)
        follow_by_world_pos(follower->nodeInstance(),
                            saved_pos_world(follower) + leader->getPositionWorld() - saved_pos_world(leader));
}

void QMNode::change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor)
{
    if (!node)
        return;
    node->setAnchor(newAnchor);
    // Makes up for the jump that a new anchor causes: a node 200 wide at scale 0.5, going from
    // anchor 0 to 1, moves 100 to the right and so looks unmoved.
    pos_offset(node, partOf(scaledSize(*node), newAnchor - oldAnchor));
}

void QMNode::clone_normal_attribute(const Node* from, Node* to)
{
    if (!from || !to)
        return;
    to->setContentSize(from->getContentSize());
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setRotation(from->getRotation());
    to->setPosition(from->getPosition());
    to->setZOrder(from->getZOrder());
    to->setAnchor(from->getAnchor());
}

bool QMNode::restore_save_all_status(KSBase* base, float duration)
{
    if (!base)
        return false;
    // Comes first so that no running action pulls against the restoring that follows.
    base->nodeInstance()->stopAllActions();
    base->restoreSavedPosition(duration);
    base->restoreSavedRotation(duration);
    base->restoreSavedScale(duration);
    // Takes no duration, so the z order does not wait for the timed parts.
    base->restoreSavedZOrder();
    return true;
}

void QMNode::change_parent_without_move(Node* node, Node* parent)
{
    if (!node || !parent)
        return;
    // Must be read while the node still hangs under its old parent, whose transform it needs. Only
    // the position is converted; scale and rotation keep their numbers under the new parent.
    const Vec2 position = pos_to_other(node, parent, true);
    parent->addChild(node);
    node->setPosition(position);
}

void QMNode::change_parent_with_parent_properties(Node* node, Node* parent)
{
    // Remembered before the move, after which getParent would give the new one.
    const Node* old = node ? node->getParent() : nullptr;
    change_parent_without_move(node, parent);
    // A null node has left old null as well, so this check covers all three.
    if (!old || !parent)
        return;
    node->setAnchor(placingAnchor(*old));
    node->setRotation(old->getRotation());
    node->setScale(old->getScale());
    node->setPosition(pos_to_other(old, parent, true));
}

void QMNode::visit_node(Node* node, bool resetPos, bool applyOffset, Vec2 offset)
{
    if (!node)
        return;
    // Resetting puts the lower left corner at the origin: a node of 100 by 50 with a centred
    // anchor is drawn at (50, 25).
    const Vec2 position = resetPos ? partOf(node->getContentSize(), placingAnchor(*node)) : node->getPosition();
    visit_node(node, applyOffset ? position + offset : position);
}

void QMNode::visit_node(Node* node, Vec2 position)
{
    if (!node)
        return;

    // Drawing borrows the node: it is shown and moved for this one visit, then put back, so a
    // hidden node can be drawn as well and stays hidden in the scene.
    const bool wasVisible = node->isVisible();
    const Vec2 home = node->getPosition();
    node->setVisible(true);
    node->setPosition(position);
    node->visitAlone();
    node->setVisible(wasVisible);
    node->setPosition(home);
}

void QMNode::visit_ksNode(KSBase* base, bool resetPos)
{
    // Uses the size that the base reports with its scale, where the plain node form uses the
    // unscaled content size.
    if (Node* node = base ? base->nodeInstance() : nullptr)
        visit_node(node, resetPos ? partOf(base->getContentScaleSize(), placingAnchor(*node)) : node->getPosition());
}

float QMNode::get_out_screen_pos(const Node* node, bool alongX, bool far)
{
    constexpr float Nowhere = -9999;
    if (!node)
        return Nowhere;

    const View& view = View::instance();
    // The near point is the visible area's lower left corner, and the far one adds the whole
    // window's size to it. Both are meant for the parent's space, ready for setPosition.
    const Vec2 point =
        world_to_node(node, view.getVisibleRect().origin(), false) + (far ? view.getWindowSize().toVec2() : Vec2());
    return alongX ? point.x : point.y;
}

Vec2 QMNode::get_skeleton_root_and_mid_distance(KSSkeletonAnimation* skeleton)
{
    if (!skeleton || !skeleton->getParent())
        return {};
    // Zero time refreshes the bounds that the next line measures.
    skeleton->update(0);
    return skeleton->toWorldSpace(skeleton->getBoundingBox().size().center()) - skeleton->getPositionWorld();
}

Vec2 QMNode::get_json_animation_offset()
{
    const Rect visible = View::instance().getVisibleRect();
    // A visible right edge 100 beyond the design width gives an x of 100; a visible area that ends
    // where the design does gives zero.
    return Vec2(visible.right(), visible.top()) - DesignSize.toVec2();
}

Vec2 QMNode::get_lim_world_pos(Node* node, bool max)
{
    return get_lim_world_pos(node, max ? 1.0f : 0.0f, max ? 1.0f : 0.0f);
}

Vec2 QMNode::get_lim_world_pos(Node* node, float px, float py)
{
    const Rect box = worldBox(node);
    // A node that is null or has no parent gives (-1, -1), as its box has no size.
    return box.origin() + size_to_vec2(box.size(), px, py);
}

bool QMNode::is_node_in_node(Node* inner, Node* outer)
{
    if (!inner || !outer)
        return false;
    const Rect small = worldBox(inner);
    const Rect large = worldBox(outer);
    // Two opposite corners are enough, since both boxes are upright in the world. For a rotated
    // node this compares the box around it, not its outline.
    return large.contains(small.origin()) && large.contains({small.right(), small.top()});
}

}  // namespace tavro
