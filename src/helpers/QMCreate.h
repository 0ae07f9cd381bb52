#pragma once

#include "engine/scene/Node.h"

namespace tavro {

class ColorLayer;
class ProgressTimer;
class RenderTexture;
class Sprite;

/// Makes a node that fits another one, and adds it to the tree. Given null, each answers null.
class QMCreate final {
public:
    /// Of the node's size and beside it: at its place, or with `atOrigin` so that it starts at the parent's origin.
    static RenderTexture* renderTexture_by_node(Node* node, bool atOrigin);
    /// Over the node: as its child, or else as the sibling just in front of it.
    static ColorLayer* layerColor_by_node(Node* node, Color4 color, bool onNode);
    static ColorLayer* layerColor_by_rect(Node* parent, const Rect& rect, int zOrder, Color4 color);
    /// A bar of the sprite's picture at its place, `zAbove` in front of it, which hides the sprite. It grows from
    /// `midpoint` along the axes of `changeRate`, and starts empty.
    static ProgressTimer* progressBar_by_sprite(Sprite* sprite, Vec2 midpoint, Vec2 changeRate, int zAbove = 0);
    /// An empty, hidden child, for actions that must survive the parent's stopAllActions.
    static Node* nullNode(Node* parent);
};

}  // namespace tavro
