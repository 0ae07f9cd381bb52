#pragma once

#include "engine/scene/Node.h"

namespace tavro {

/// Scrolls its layers at different speeds. A layer appears at its ratio times the summed positions of this node and
/// its ancestors, plus its offset.
class ParallaxNode final : public Node {
public:
    static RefPtr<ParallaxNode> create();

    /// Added to that sum by all parallax nodes. A screen capture uses it to undo its own shift of the scene.
    static void setVisitOffset(Vec2 offset) { s_visitOffset = offset; }

    void addLayer(const RefPtr<Node>& layer, int zOrder, Vec2 ratio, Vec2 offset = {});
    void removeChild(Node* child, bool withCleanup = true) override;
    void visit(Renderer& renderer, const Transform& parent) override;

private:
    struct ScrollingLayer {
        Node* node;
        Vec2 ratio;
        Vec2 offset;
    };

    void placeLayers();

    static inline Vec2 s_visitOffset;

    std::vector<ScrollingLayer> m_layers;
};

}  // namespace tavro
