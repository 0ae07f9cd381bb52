/*
 * Poses, measures and draws a 3-D model inside the 2-D node tree. The joints in m_data hold the
 * current pose: an Animate tween writes it through pose(), and getPlacement() turns it into
 * matrices for both the box and the drawing, so that the two agree. No matrix is kept between
 * calls, so a new pose shows at the next draw. Load the model before giving it a texture or hiding
 * meshes, since load() replaces the whole of m_data.
 */
#include "model/Model.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <map>

namespace tavro {

namespace {

class Animate final : public Tween {
public:
    Animate(ModelData::Animation animation, float fromTime, float duration)
        : Tween(duration), m_animation(std::move(animation)), m_fromTime(fromTime)
    {
    }

    ActionPtr clone() const override { return makeRef<Animate>(*this); }

private:
    // Maps the progress to a time in the animation: with m_fromTime 2 and getSeconds() 3, a
    // progress of 0.5 poses the model at 3.5. A target that is not a Model is left alone.
    void apply(Node& target, float progress) override
    {
        if (auto* model = dynamic_cast<Model*>(&target))
            model->pose(m_animation, m_fromTime + progress * getSeconds());
    }

    ModelData::Animation m_animation;
    float m_fromTime;
};

/// Read once a file, since one animation may be played many times. Null when the file cannot be read.
const std::vector<ModelData::Animation>* animationsOf(const std::string& file)
{
    static std::map<std::string, std::vector<ModelData::Animation>, std::less<>> known;
    // Keyed by the full path, so two names that lead to one file share an entry.
    const std::string path = Files::instance().fullPath(file);
    if (const auto found = known.find(path); found != known.end())
        return &found->second;

    auto data = ModelData::load(file);
    // A map does not move its entries when others are added, so the pointers handed out stay good.
    // A failed load is not kept, and the next call tries again.
    return data ? &known.emplace(path, std::move(data->animations)).first->second : nullptr;
}

/// Premultiplied.
Color4 tinted(Color4 color, Color3 tint, std::uint8_t opacity)
{
    // Premultiplying comes last, so that the opacity also dims the colour channels, as the blend
    // in draw() expects.
    return Color4{modulate(color.r, tint.r), modulate(color.g, tint.g), modulate(color.b, tint.b),
                  modulate(color.a, opacity)}
        .premultiplied();
}

}  // namespace

bool Model::load(const std::string& file)
{
    auto data = ModelData::load(file);
    if (data)
        m_data = std::move(*data);
    // Moving the contents out leaves the optional engaged, so it still tells whether the file was
    // read.
    return data.has_value();
}

bool Model::setTexture(const std::string& file)
{
    const auto texture = TextureCache::instance().load(file);
    if (!texture)
        return false;
    for (ModelData::Mesh& mesh : m_data.meshes)
        mesh.texture = texture;
    return true;
}

void Model::setMeshVisible(const std::string& name, bool visible)
{
    // Does not stop at the first match: a node with several primitives gives several meshes of the
    // same name.
    for (ModelData::Mesh& mesh : m_data.meshes) {
        if (mesh.name == name)
            mesh.visible = visible;
    }
}

ActionPtr Model::animate(const std::string& file, const std::string& name, float fromTime, float duration)
{
    const std::vector<ModelData::Animation>* animations = animationsOf(file);
    if (!animations)
        return nullptr;
    // Of two animations with the same name, the first in the file wins.
    for (const ModelData::Animation& animation : *animations) {
        if (name.empty() || animation.name == name)
            return makeRef<Animate>(animation, fromTime, duration);
    }
    reportMiss("%s has no animation \"%s\"", file.c_str(), name.c_str());
    return nullptr;
}

void Model::pose(const ModelData::Animation& animation, float time)
{
    // A track whose joint this model lacks is skipped, and a joint without a track keeps the pose
    // it had, even one left by an earlier animation.
    for (const ModelData::Track& track : animation.tracks) {
        const auto joint = std::ranges::find(m_data.joints, track.joint, &ModelData::Joint::name);
        if (joint != m_data.joints.end())
            track.pose(*joint, time);
    }
}

glm::mat4 Model::getPlacement(std::size_t joint) const
{
    glm::mat4 placement(1);
    // Climbs from the joint to its root, putting each ancestor's transform on the left. It ends
    // because a parent comes earlier in the list than its child.
    for (std::optional index = joint; index; index = m_data.joints[*index].parent) {
        const ModelData::Joint& link = m_data.joints[*index];
        placement =
            glm::scale(glm::translate(link.matrix, link.translation) * glm::mat4_cast(link.rotation), link.scale) *
            placement;
    }
    return placement;
}

Box3 Model::getMeshBox() const
{
    Box3 box;
    for (const ModelData::Mesh& mesh : m_data.meshes) {
        if (!mesh.visible)
            continue;
        const glm::mat4 placement = getPlacement(mesh.joint);
        // The vertices themselves are transformed, since turning a ready-made box would give a
        // looser fit.
        for (const Vertex& vertex : mesh.triangles)
            box.include(placement * glm::vec4(vertex.position.x, vertex.position.y, vertex.depth, 1));
    }
    return box;
}

Rect Model::getBoundingBox() const
{
    const Box3 box = getMeshBox();
    // With no visible vertex the box has no usable corners, so an empty rectangle stands for it.
    // The depth is dropped.
    const Rect front =
        box.isEmpty() ? Rect() : Rect(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
    return getNodeToParent().apply(front);
}

void Model::draw(Renderer& renderer, const Transform& world)
{
    const auto camera = renderer.isDrawing() ? findCamera() : nullptr;
    if (!camera)
        return;

    for (const ModelData::Mesh& mesh : m_data.meshes) {
        if (!mesh.visible)
            continue;
        // A copy, so that the tint starts from the loaded colours on each draw instead of building
        // up.
        std::vector<Vertex> vertices = mesh.triangles;
        for (Vertex& vertex : vertices)
            vertex.color = tinted(vertex.color, getDisplayedColor(), getDisplayedOpacity());
        camera->draw(renderer, GL_TRIANGLES, vertices, {mesh.texture, Blend::Premultiplied},
                     toMatrix(world) * getPlacement(mesh.joint));
    }
}

}  // namespace tavro
