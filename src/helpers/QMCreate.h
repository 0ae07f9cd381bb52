#pragma once

#include "engine/scene/Node.h"

namespace tavro {

class ColorLayer;
class RenderTexture;

/// Makes a node that fits another one, and adds it to the tree. Given null, each answers null.
class QMCreate final {
public:
    /// Of the node's size and beside it: at its place, or with `atOrigin` so that it starts at the parent's origin.
    static RenderTexture* renderTexture_by_node(Node* node, bool atOrigin);
    /// Over the node: as its child, or else as the sibling just in front of it.
    static ColorLayer* layerColor_by_node(Node* node, Color4 color, bool onNode);
    static ColorLayer* layerColor_by_rect(Node* parent, const Rect& rect, int zOrder, Color4 color);
    /// An empty, hidden child, for actions that must survive the parent's stopAllActions.
    static Node* nullNode(Node* parent);
};

}  // namespace tavro
