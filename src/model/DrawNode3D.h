#pragma once

#include "engine/scene/Node.h"
#include "model/Camera.h"

namespace tavro {

/// Lines in space, seen through the camera of the model that is its parent, or else the scene's. They pass through the
/// renderer's buffer at each draw, so the node has nothing to restore after a stay in the background.
class DrawNode3D final : public Node {
public:
    static RefPtr<DrawNode3D> create() { return makeRef<DrawNode3D>(); }

    void drawLine(const glm::vec3& from, const glm::vec3& to, ColorF color);
    /// The corners are in the order of Box3::getCorners.
    void drawCube(const std::array<glm::vec3, 8>& corners, ColorF color);
    void clear() { m_vertices.clear(); }

    Blend getBlendFunc() const { return m_blend; }
    void setBlendFunc(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    std::vector<Vertex> m_vertices;
    Blend m_blend = Blend::Premultiplied;
};

}  // namespace tavro
