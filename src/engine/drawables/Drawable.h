#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace tavro {

class ShaderProgram;

/// A node that draws pictures, with a blend function and a program that can be changed.
class Drawable : public Node {
public:
    Blend getBlend() const { return m_blend; }
    virtual void setBlend(Blend blend) { m_blend = blend; }

    /// Null is the standard program.
    ShaderProgram* getProgram() const { return m_program; }
    virtual void setProgram(ShaderProgram* program) { m_program = program; }

protected:
    /// The displayed colour and opacity, in the form that goes with a picture of this kind.
    Color4 getVertexColor(Alpha alpha = Alpha::Premultiplied) const
    {
        const Color4 color = Color4::from(getDisplayedColor(), getDisplayedOpacity());
        return alpha == Alpha::Premultiplied ? color.premultiplied() : color;
    }

    /// Whether drawing would change no pixel, because the node has faded out.
    bool isFadedOut() const { return getDisplayedOpacity() == 0 && m_blend.ignoresEmptyPixels(); }

private:
    Blend m_blend;
    ShaderProgram* m_program = nullptr;
};

}  // namespace tavro
