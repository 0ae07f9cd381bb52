#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "model/Box3.h"

namespace tavro {

/// A perspective view of the world, which fills the window. Y is up.
class Camera final : public Ref {
public:
    Camera(const glm::vec3& eye, const glm::vec3& target, float fieldOfViewDegrees, float nearest, float farthest);

    /// The running scene's, which shows the plane z = 0 as flat nodes do. Null when no scene runs.
    static RefPtr<Camera> getDefault();

    /// From a point of the window into the depth.
    Ray castRay(Vec2 point) const;
    /// Draws vertices that the matrix places in the world, with the depth test.
    void draw(Renderer& renderer, unsigned mode, std::span<const Vertex> vertices, Material material,
              const glm::mat4& placement) const;

private:
    /// To the window's units, with depths from -1 at the nearest to 1 at the farthest.
    glm::mat4 m_toWindow;
};

}  // namespace tavro
