#pragma once

#include "helpers/ParticleSystemQuadEx.h"

namespace tavro {

/// Adds a particle effect that removes itself. Each answers null when the file cannot be loaded or there is no parent.
class QMParticle final {
public:
    static constexpr int JustAbove = -1;

    static ParticleSystemQuadEx* add(const std::string& file, Node* parent, int zOrder, Vec2 position);
    static ParticleSystemQuadEx* add_WPos(const std::string& file, Node* parent, int zOrder, Vec2 worldPosition);
    /// Where the node stands: beside it, or in another parent.
    static ParticleSystemQuadEx* add_by_node(const std::string& file, const Node* node, int zOrder = JustAbove);
    static ParticleSystemQuadEx* add_by_node(const std::string& file, Node* parent, const Node* node, int zOrder);
};

}  // namespace tavro
