/*
 * Grows boxes around points, tests them against rays and turns flat transforms into matrices. The
 * hit test takes the ray into the box's own space, where the sides still lie along the axes.
 */
#include "model/Box3.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace tavro {

void Box3::include(const glm::vec3& point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

std::array<glm::vec3, 8> Box3::getCorners() const
{
    return {{{min.x, max.y, max.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {max.x, max.y, max.z},
             {max.x, max.y, min.z},
             {max.x, min.y, min.z},
             {min.x, min.y, min.z},
             {min.x, max.y, min.z}}};
}

bool Box3::isHit(const Ray& ray, const glm::mat4& placement) const
{
    // A placement that flattens the box has no inverse.
    if (isEmpty() || glm::determinant(placement) == 0)
        return false;

    const glm::mat4 toBox = glm::inverse(placement);
    const glm::vec3 origin = toBox * glm::vec4(ray.origin, 1);
    const glm::vec3 direction = toBox * glm::vec4(ray.direction, 0);
    // Starting at 0 leaves out boxes behind the origin.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A parallel ray never crosses these two sides, so it must already lie between them;
        // dividing would fail.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return false;
            continue;
        }
        const float atMin = (min[axis] - origin[axis]) / direction[axis];
        const float atMax = (max[axis] - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(atMin, atMax));
        leaves = std::min(leaves, std::max(atMin, atMax));
    }
    // For sides at 0 and 10, an origin at -5 and direction 1, the ray enters at 5 and leaves at
    // 15.
    return enters <= leaves;
}

glm::mat4 toMatrix(const Transform& transform)
{
    const auto& [a, b, c, d, tx, ty] = transform;
    // Scales of 2 and 3 give a depth scale of √6, about 2.45.
    return {{a, b, 0, 0}, {c, d, 0, 0}, {0, 0, std::sqrt(std::abs(a * d - b * c)), 0}, {tx, ty, 0, 1}};
}

}  // namespace tavro
