#pragma once

#include "engine/scene/Node.h"

namespace tavro {

class KSBase;
class KSSkeletonAnimation;
struct KSTouchEvent;
struct Touch;

/// Geometry between nodes. A flag `inNode` or `inOther` chooses that node's own space over its parent's, which for a
/// node without a parent is the world. Given null, an operation does nothing and a point is zero.
class QMNode final {
public:
    /// The fractions are held between 0 and 1.
    static Vec2 size_to_vec2(Size size, float px, float py);
    static Vec2 size_to_vec2(const Node* node, float px, float py);
    static Vec2 size_to_vec2_by_anchor(const Node* node);

    static Vec2 world_pos(const Node* node);
    static Vec2 world_pos_by_vec2(const Node* node, Vec2 point, bool inNode);
    static Vec2 world_pos_by_point(const Node* node, float x, float y, bool inNode);
    static Vec2 world_pos_by_percentage(const Node* node, float px, float py);
    static Vec2 saved_pos_world(const KSBase* base);
    static Vec2 world_to_node(const Node* node, Vec2 worldPoint, bool inNode);
    /// Where the node, or a point of it, lies for `other`.
    static Vec2 pos_to_other(const Node* node, const Node* other, bool inOther);
    static Vec2 pos_to_other(const Node* node, const Node* other, Vec2 point, bool inNode, bool inOther);
    static Vec2 self_pos_to_other(const Node* node, const Node* other, float px, float py, bool inOther);
    /// The finger in the node's parent's space, and in the world.
    static Vec2 touch_Pos(const Node* node, const Touch* touch);
    static Vec2 touch_WPos(const Node* node, const Touch* touch);
    static Vec2 touch_WPos(const Node* node, const KSTouchEvent* event);

    static void in_screen_percentage(Node* node, float fraction, bool alongX);
    static void in_parent_percentage(Node* node, float fraction, bool alongX);
    static void pos_offset(Node* node, Vec2 offset);
    static void pos_offset(Node* node, float delta, bool alongX);
    static void pos_offset(Node* node, float dx, float dy);
    /// Puts the node's scaled box against the edge, corner or middle of the visible area that `anchor` names.
    static void set_pos_by_screen_anchor(Node* node, Vec2 anchor, float dx, float dy, bool inside);
    static Vec2 random_vec2_in_parent_rect(const Node* node);
    static void random_pos_in_parent_rect(Node* node);
    static void exchange_positon(Node* a, Node* b);
    static Node* follow_by_world_pos(Node* node, Vec2 worldPoint);
    /// Takes the follower as far from its saved position as the leader is from its own.
    static void follow_other_by_saved_pos(const KSBase* leader, KSBase* follower);
    /// Keeps an unrotated node where it is.
    static void change_anchor(Node* node, Vec2 newAnchor, Vec2 oldAnchor);

    static void clone_normal_attribute(const Node* from, Node* to);
    /// Stops its actions, and brings back its saved position, rotation, scale and z order.
    static bool restore_save_all_status(KSBase* base, float duration);
    /// Keeps the node's actions, and its position in the world, but neither its scale nor its rotation there.
    static void change_parent_without_move(Node* node, Node* parent);
    /// The node takes the anchor, rotation, scale and place of the parent that it leaves.
    static void change_parent_with_parent_properties(Node* node, Node* parent);

    /// Draws the node once into the open target, even when it is hidden. `resetPos` puts its content at the origin.
    static void visit_node(Node* node, bool resetPos, bool applyOffset = false, Vec2 offset = {});
    static void visit_node(Node* node, Vec2 position);
    static void visit_ksNode(KSBase* base, bool resetPos);

    /// The visible area's origin in the parent's space, or with `far` a window beyond that. -9999 for null.
    static float get_out_screen_pos(const Node* node, bool alongX, bool far);
    static Vec2 get_skeleton_root_and_mid_distance(KSSkeletonAnimation* skeleton);
    /// From the top right corner of the design to that of the visible area.
    static Vec2 get_json_animation_offset();
    /// A corner of the node's box in the world, or a point between them. (-1, -1) without a parent.
    static Vec2 get_lim_world_pos(Node* node, bool max);
    static Vec2 get_lim_world_pos(Node* node, float px, float py);
    static bool is_node_in_node(Node* inner, Node* outer);
};

}  // namespace tavro
