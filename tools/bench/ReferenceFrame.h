#pragma once

#include "engine/render/Quad.h"
#include "engine/render/Texture.h"

#include <vector>

namespace tavro {

/// The least that a typical frame can cost: its content batched by hand into three draw calls, past the renderer and
/// the scene graph.
class ReferenceFrame final {
public:
    ReferenceFrame();

    /// Between the game's frames only.
    void draw();

private:
    RefPtr<Texture> m_backdrop;
    RefPtr<Texture> m_veil;
    RefPtr<Texture> m_sprite;
    std::vector<Quad> m_quads;
    std::vector<unsigned short> m_indices;
    int m_frame = 0;
};

}  // namespace tavro
