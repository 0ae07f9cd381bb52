/*
 * Converts between the world and the window by a single matrix. The constructor builds it, drawing
 * puts it in front of a model's placement, and casting a ray inverts it. The shared default camera
 * stands just far enough away for one world unit at z = 0 to cover one window unit.
 */
#include "model/Camera.h"

#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace tavro {

namespace {

constexpr float DefaultFieldOfView = 60;
constexpr const char* TexturedSource = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_uv); }";
constexpr const char* ColoredSource = "void main() { gl_FragColor = v_color; }";

}  // namespace

Camera::Camera(const glm::vec3& eye, const glm::vec3& target, float fieldOfViewDegrees, float nearest, float farthest)
{
    const Size window = View::instance().getWindowSize();
    const glm::vec3 half{window.width / 2, window.height / 2, 1};
    // Read from the right: view, projection, then the shift and scale to the window. Across a
    // window 800 wide, -1 becomes 0 and 1 becomes 800.
    m_toWindow = glm::translate(glm::scale(glm::mat4(1), half), {1, 1, 0}) *
                 glm::perspective(glm::radians(fieldOfViewDegrees), half.x / half.y, nearest, farthest) *
                 glm::lookAt(eye, target, {0, 1, 0});
}

RefPtr<Camera> Camera::getDefault()
{
    if (!Director::instance().getRunningScene())
        return nullptr;

    // Every draw and touch of a model asks for it, so it is built again only when the window changes.
    static RefPtr<Camera> camera;
    static Size cameraWindow;
    const Size window = View::instance().getWindowSize();
    if (camera && window == cameraWindow)
        return camera;

    const Vec2 middle = window.center();
    // Half the height must fill half the angle: for a height of 600 this is 300 / tan 30°, about
    // 520.
    const float distance = middle.y / std::tan(glm::radians(DefaultFieldOfView / 2));
    camera = makeRef<Camera>(glm::vec3(middle.x, middle.y, distance), glm::vec3(middle.x, middle.y, 0),
                             DefaultFieldOfView, 10.0f, 4 * distance);
    cameraWindow = window;
    return camera;
}

Ray Camera::castRay(Vec2 point) const
{
    const auto atDepth = [&, toWorld = glm::inverse(m_toWindow)](float depth) {
        const glm::vec4 place = toWorld * glm::vec4(point.x, point.y, depth, 1);
        // The perspective leaves a w other than 1, which has to be divided out to get a point in
        // space.
        return glm::vec3(place) / place.w;
    };
    // The ray starts on the nearest plane and points to the same window point on the farthest.
    return {atDepth(-1), glm::normalize(atDepth(1) - atDepth(-1))};
}

void Camera::draw(Renderer& renderer, unsigned mode, std::span<const Vertex> vertices, Material material,
                  const glm::mat4& placement) const
{
    ShaderProgram* program =
        material.texture ? ShaderProgram::add("model", TexturedSource, ShaderProgram::ModelViewVertexSource)
                         : ShaderProgram::add("plain model", ColoredSource, ShaderProgram::ModelViewVertexSource);
    if (!program || !renderer.isDrawing())
        return;

    // The target's projection shrinks depths, which are to reach the depth buffer as they are.
    const float depthFactor = glm::make_mat4(renderer.getProjection().data())[2][2];
    // The scale by 1 / depthFactor cancels the factor that the projection applies later.
    const glm::mat4 modelView = glm::scale(glm::mat4(1), {1, 1, 1 / depthFactor}) * m_toWindow * placement;
    ShaderProgram::Matrix values;
    std::copy_n(glm::value_ptr(modelView), values.size(), values.begin());
    program->setUniform("u_modelView", values);
    material.program = program;

    renderer.prepareDepth();
    glEnable(GL_DEPTH_TEST);
    // At equal depth, what is drawn later still shows.
    glDepthFunc(GL_LEQUAL);
    renderer.drawPrimitives(mode, vertices, material);
    // Off again, so that flat nodes drawn afterwards are not tested against the model's depths.
    glDisable(GL_DEPTH_TEST);
}

}  // namespace tavro
