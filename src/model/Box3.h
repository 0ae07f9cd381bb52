#pragma once

#include "engine/core/Transform.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <limits>

namespace tavro {

struct Ray {
    glm::vec3 origin{};
    glm::vec3 direction{};
};

/// A box along the axes. It starts empty.
struct Box3 {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x; }
    void include(const glm::vec3& point);
    /// The front face counter-clockwise from its top left, then the back face from its top right.
    std::array<glm::vec3, 8> getCorners() const;
    /// Whether the ray meets the box once that has been placed by the matrix.
    bool isHit(const Ray& ray, const glm::mat4& placement) const;
};

/// A node's transform in space. Depth is scaled as the plane is on average.
glm::mat4 toMatrix(const Transform& transform);

}  // namespace tavro
