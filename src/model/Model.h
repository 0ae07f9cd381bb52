#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "model/Camera.h"
#include "model/ModelData.h"

namespace tavro {

/// A node that shows a 3-D model, with the model's origin at its own. Models hide each other by their depth.
class Model : public Node {
public:
    /// False, and nothing changes, when the file cannot be read.
    bool load(const std::string& file);
    /// For all meshes. False when the picture cannot be loaded.
    bool setTexture(const std::string& file);
    /// A mesh has the name of the file's node that holds it.
    void setMeshVisible(const std::string& name, bool visible);

    Camera* getCamera() const { return m_camera; }
    void setCamera(RefPtr<Camera> camera) { m_camera = std::move(camera); }
    /// Its own, or else the running scene's, or null.
    RefPtr<Camera> findCamera() const { return m_camera ? m_camera : Camera::getDefault(); }

    /// An action for a model that plays a stretch of an animation. An empty name means the file's first. Null when
    /// there is none.
    static ActionPtr animate(const std::string& file, const std::string& name, float fromTime, float duration);
    void pose(const ModelData::Animation& animation, float time);

    /// Around the visible meshes as they are posed, in the node's own space.
    Box3 getMeshBox() const;
    Rect getBoundingBox() const override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    glm::mat4 getPlacement(std::size_t joint) const;

    ModelData m_data;
    RefPtr<Camera> m_camera;
};

}  // namespace tavro
