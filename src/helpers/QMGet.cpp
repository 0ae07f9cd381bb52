/*
 * Looks up children by name and casts them to the wanted kind, with every typed lookup going
 * through the same null-tolerant search. Positions of found children are converted by QMNode, and
 * misses are reported together with the layout they belong to. The removing and showing helpers
 * share one step each, which accepts the null of a failed search.
 */
#include "helpers/QMGet.h"

#include "engine/text/Label.h"
#include "helpers/QMNode.h"
#include "toolkit/layout/LayoutMisses.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {

Node* QMGet::node(std::string_view name, const Node* parent)
{
    return parent ? parent->getChildByName(name) : nullptr;
}

Label* QMGet::label(std::string_view name, const Node* parent)
{
    // The cast turns a child of another kind into null, and passes a missing one on as null.
    return dynamic_cast<Label*>(node(name, parent));
}

Sprite* QMGet::sprite(std::string_view name, const Node* parent)
{
    return dynamic_cast<Sprite*>(node(name, parent));
}

Layer* QMGet::layer(std::string_view name, const Node* parent)
{
    return dynamic_cast<Layer*>(node(name, parent));
}

KSSprite* QMGet::ks_sprite(std::string_view name, const Node* parent)
{
    return dynamic_cast<KSSprite*>(node(name, parent));
}

KSLayer* QMGet::ks_layer(std::string_view name, const Node* parent)
{
    return dynamic_cast<KSLayer*>(node(name, parent));
}

KSSkeletonAnimation* QMGet::ks_skeleton(std::string_view name, const Node* parent)
{
    return dynamic_cast<KSSkeletonAnimation*>(node(name, parent));
}

KSButton* QMGet::ks_button(std::string_view name, const Node* parent)
{
    return dynamic_cast<KSButton*>(node(name, parent));
}

Node* QMGet::child(Node* parent, std::initializer_list<std::string_view> names)
{
    // Once a name is missing, parent is null and the remaining lookups keep it so. An empty list
    // gives back the parent itself.
    for (const std::string_view name : names)
        parent = node(name, parent);
    return parent;
}

void QMGet::reportMissing(std::string_view kind, std::string_view name, const Node& parent, const KSLayerJson* layout)
{
    if (!layout)
        layout = KSLayerJson::findHolder(parent);
    // A parent that no layout holds is reported under this text in place of a file name.
    const std::string file = layout ? layout->getJsonFileName() : "of the screen";
    LayoutMisses::report(file, kind, name, parent.getName());
}

bool QMGet::child_WPos(std::string_view name, const Node* parent, Vec2& position)
{
    const Node* found = node(name, parent);
    // Without a child the caller's position stays as it was, so it can hold a default beforehand.
    if (found)
        position = found->getWorldPosition();
    return found != nullptr;
}

Vec2 QMGet::child_WPos(std::string_view name, const Node* parent)
{
    return QMNode::world_pos(node(name, parent));
}

bool QMGet::child_pos_to_node(std::string_view name, const Node* parent, const Node* other, Vec2& position)
{
    const Node* found = node(name, parent);
    if (found)
        position = QMNode::pos_to_other(found, other, false);
    return found != nullptr;
}

Vec2 QMGet::child_pos_to_node(std::string_view name, const Node* parent, const Node* other)
{
    // A missing child gives zero here, which looks the same as a child that really is at zero; the
    // form with a bool tells them apart.
    return QMNode::pos_to_other(node(name, parent), other, false);
}

int QMGet::children_limit_zoder(const Node* parent, bool max)
{
    constexpr int NoChildren = -2;
    if (!parent || parent->getChildren().empty())
        return NoChildren;
    // Reads just the first and last child, so it depends on the children being kept in z order.
    return (max ? parent->getChildren().back() : parent->getChildren().front())->getZOrder();
}

bool QMRemove::remove(Node* found)
{
    if (found)
        found->removeFromParent();
    // Removal may have destroyed the node, so the pointer is only compared with null from here on.
    return found != nullptr;
}

bool QMVisible::apply(Node* found, bool visible)
{
    if (found)
        found->setVisible(visible);
    return found != nullptr;
}

}  // namespace tavro
