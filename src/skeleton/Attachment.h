#pragma once

#include "engine/render/Quad.h"
#include "skeleton/Atlas.h"
#include "skeleton/Placement.h"

namespace tavro {

class Renderer;
struct Material;

/// A picture that a slot can show: an atlas region stretched over a box, or over a rigid mesh of triangles.
class Attachment final : public Ref {
public:
    /// A corner of a triangle. `uv` runs from 0 to 1 over the region, from its top left corner.
    struct MeshPoint {
        Vec2 position;
        Vec2 uv;
    };

    /// `region` is one of the atlas's. Every three points of `mesh` are a triangle.
    Attachment(std::string name, RefPtr<const Atlas> atlas, const AtlasRegion& region, const Placement& placement,
               Size size, std::vector<MeshPoint> mesh = {});

    const std::string& getName() const { return m_name; }
    const AtlasRegion& getRegion() const { return m_region; }
    Texture* getTexture() const { return m_atlas->getTexture(m_region); }

    /// False for a mesh, whose placement and size describe no box.
    bool isBox() const { return m_mesh.empty(); }
    /// Of the box's centre, on the bone.
    const Placement& getPlacement() const { return m_placement; }
    Size getSize() const { return m_size; }

    /// The upright box around the picture. `bone` leads from the bone's space to that of the result.
    Rect getBounds(const Transform& bone) const { return (bone * m_toBone).apply(m_extent); }
    void draw(Renderer& renderer, const Material& material, Color4 color, const Transform& bone) const;

private:
    /// Where a part of the region lies in the box.
    Rect areaOf(const Rect& pixels) const;
    void drawMesh(Renderer& renderer, const Material& material, Color4 color, const Transform& world) const;

    std::string m_name;
    RefPtr<const Atlas> m_atlas;
    const AtlasRegion& m_region;
    Placement m_placement;
    Transform m_toBone;
    Size m_size;
    std::vector<MeshPoint> m_mesh;
    Rect m_extent;
};

}  // namespace tavro
