/*
 * Collects coloured line ends in the node's own space and draws them all through a camera, with no
 * texture.
 */
#include "model/DrawNode3D.h"

#include "model/Model.h"

#include <GLES2/gl2.h>

namespace tavro {

namespace {
// Four edges of the front face, four of the back, then four between them. The back face starts at
// its top right, so corner 0 joins 7 and not 4.
constexpr std::pair<std::size_t, std::size_t> CubeEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                                             {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
}  // namespace

void DrawNode3D::drawLine(const glm::vec3& from, const glm::vec3& to, ColorF color)
{
    for (const glm::vec3& end : {from, to})
        m_vertices.push_back({{end.x, end.y}, end.z, color.toBytes(), {}});
}

void DrawNode3D::drawCube(const std::array<glm::vec3, 8>& corners, ColorF color)
{
    for (const auto& [from, to] : CubeEdges)
        drawLine(corners[from], corners[to], color);
}

void DrawNode3D::draw(Renderer& renderer, const Transform& world)
{
    // Looked up at each draw, so the lines follow a change of parent or camera.
    const auto* model = dynamic_cast<const Model*>(getParent());
    if (const auto camera = model ? model->findCamera() : Camera::getDefault())
        camera->draw(renderer, GL_LINES, m_vertices, {nullptr, m_blend}, toMatrix(world));
}

}  // namespace tavro
