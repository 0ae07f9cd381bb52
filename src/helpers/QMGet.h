#pragma once

#include "engine/drawables/Sprite.h"
#include "toolkit/layout/KSLayerJson.h"

#include <initializer_list>
#include <string>

namespace tavro {

/// Finds direct children by name. One that is missing, or of another kind, gives null; that is not a miss, so these
/// also serve for children that need not be there. Only `need` and a layout's `child` count it as one.
class QMGet final {
public:
    static Node* node(std::string_view name, const Node* parent);
    static Label* label(std::string_view name, const Node* parent);
    static Sprite* sprite(std::string_view name, const Node* parent);
    static Layer* layer(std::string_view name, const Node* parent);
    static KSSprite* ks_sprite(std::string_view name, const Node* parent);
    static KSLayer* ks_layer(std::string_view name, const Node* parent);
    static KSSkeletonAnimation* ks_skeleton(std::string_view name, const Node* parent);
    static KSButton* ks_button(std::string_view name, const Node* parent);

    /// For a child that the screen needs, so that a layout which lacks it is found out: one that is missing, or of
    /// another kind, gives null and is a miss that names it and the layout that built its parent. Without a parent
    /// it gives null alone, as the parent's own lookup has told of that.
    template <class T = Node>
    static T* need(std::string_view name, const Node* parent)
    {
        T* found = dynamic_cast<T*>(node(name, parent));
        if (!found && parent)
            reportMissing("node", name, *parent, nullptr);
        return found;
    }

    /// Whether the parent has every named child. Each one that is missing is a miss, so all are looked for.
    static bool needAll(std::initializer_list<std::string_view> names, const Node* parent)
    {
        bool whole = parent != nullptr;
        for (const std::string_view name : names)
            whole &= need(name, parent) != nullptr;
        return whole;
    }

    /// For children that the screen takes by their order rather than by name: whether the parent has at least `count`
    /// of them, each of the kind, such as "sprite". Too few, or one of another kind, is a miss that names the parent
    /// and its layout.
    template <class T>
    static bool needChildren(const Node* parent, std::string_view kind, std::size_t count = 1)
    {
        if (!parent)
            return false;
        bool whole = parent->getChildren().size() >= count;
        if (!whole)
            reportMissing(count == 1 ? std::string(kind) : std::to_string(count) + ' ' + std::string(kind) + 's', {},
                          *parent, nullptr);
        for (const auto& child : parent->getChildren()) {
            if (!dynamic_cast<T*>(child.get())) {
                reportMissing(kind, child->getName(), *parent, nullptr);
                whole = false;
            }
        }
        return whole;
    }

    /// Follows the names down the tree.
    static Node* child(Node* parent, std::initializer_list<std::string_view> names);
    /// The child of a layout's named node. Either one missing is a miss.
    template <class T = Node>
    static T* child(std::string_view name, std::string_view parentName, const KSLayerJson* layout)
    {
        const Node* parent = layout->getSubNode(parentName);
        T* found = dynamic_cast<T*>(node(name, parent));
        if (!found && parent)
            reportMissing("node", name, *parent, layout);
        return found;
    }

    /// A child's position in the world, or for the parent of `other`. A missing child gives false, or zero.
    static bool child_WPos(std::string_view name, const Node* parent, Vec2& position);
    static Vec2 child_WPos(std::string_view name, const Node* parent);
    static bool child_pos_to_node(std::string_view name, const Node* parent, const Node* other, Vec2& position);
    static Vec2 child_pos_to_node(std::string_view name, const Node* parent, const Node* other);

    /// The highest or the lowest z order among the children, or -2 without any.
    static int children_limit_zoder(const Node* parent, bool max);

private:
    /// Names the layout, when none is given, by the nearest one that holds the parent.
    static void reportMissing(std::string_view kind, std::string_view name, const Node& parent,
                              const KSLayerJson* layout);
};

/// Removes a named node, and answers whether there was one.
class QMRemove final {
public:
    static bool node(std::string_view name, const KSLayerJson* layout) { return remove(layout->findSubNode(name)); }
    static bool node(std::string_view name, const Node* parent) { return remove(QMGet::node(name, parent)); }
    static bool node(std::string_view name, std::string_view parentName, const KSLayerJson* layout)
    {
        return node(name, layout->findSubNode(parentName));
    }

private:
    static bool remove(Node* found);
};

/// Shows or hides a named node, and answers whether there was one.
class QMVisible final {
public:
    static bool node(std::string_view name, const KSLayerJson* layout, bool visible)
    {
        return apply(layout->findSubNode(name), visible);
    }
    static bool node(std::string_view name, const Node* parent, bool visible)
    {
        return apply(QMGet::node(name, parent), visible);
    }
    static bool node(std::string_view name, std::string_view parentName, const KSLayerJson* layout, bool visible)
    {
        return node(name, layout->findSubNode(parentName), visible);
    }

private:
    static bool apply(Node* found, bool visible);
};

}  // namespace tavro
