#include "skeleton/Attachment.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace tavro {

namespace {

Rect extentOf(const std::vector<Attachment::MeshPoint>& mesh)
{
    Vec2 low = mesh.front().position;
    Vec2 high = low;
    for (const auto& [position, uv] : mesh) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return Rect::spanning(low, high);
}

}  // namespace

Attachment::Attachment(std::string name, RefPtr<const Atlas> atlas, const AtlasRegion& region,
                       const Placement& placement, Size size, std::vector<MeshPoint> mesh)
    : m_name(std::move(name)),
      m_atlas(std::move(atlas)),
      m_region(region),
      m_placement(placement),
      m_toBone(placement.toTransform()),
      m_size(size),
      m_mesh(std::move(mesh)),
      m_extent(isBox() ? Rect::around({}, size) : extentOf(m_mesh))
{
}

Rect Attachment::areaOf(const Rect& pixels) const
{
    const Vec2 stretch{m_size.width / m_region.original.width, m_size.height / m_region.original.height};
    const Vec2 corner = m_region.offset + Vec2(pixels.x - m_region.rect.x, m_region.rect.top() - pixels.top());
    return {m_extent.x + corner.x * stretch.x, m_extent.y + corner.y * stretch.y, pixels.width * stretch.x,
            pixels.height * stretch.y};
}

void Attachment::draw(Renderer& renderer, const Material& material, Color4 color, const Transform& bone) const
{
    if (!isBox()) {
        drawMesh(renderer, material, color, bone * m_toBone);
        return;
    }

    // Garments and blank slots are mostly empty margins, which would cost as much to draw as the picture.
    const bool canTrim = !material.program && material.blend.ignoresEmptyPixels();
    const Rect pixels = canTrim ? m_region.rect.intersection(material.texture->getUsedBounds()) : m_region.rect;
    if (!pixels.isEmpty())
        renderer.draw(material, makeQuad(areaOf(pixels), material.texture->toCoordinates(pixels), color),
                      bone * m_toBone);
}

void Attachment::drawMesh(Renderer& renderer, const Material& material, Color4 color, const Transform& world) const
{
    const Rect uv = material.texture->toCoordinates(m_region.rect);
    const auto vertex = [&](std::size_t index) {
        const MeshPoint& point = m_mesh[index];
        return Vertex{point.position, 0, color, {uv.x + point.uv.x * uv.width, uv.y + point.uv.y * uv.height}};
    };
    for (std::size_t last = 2; last < m_mesh.size(); last += 3)
        renderer.draw(material, {vertex(last - 2), vertex(last - 1), vertex(last), vertex(last)}, world);
}

}  // namespace tavro
