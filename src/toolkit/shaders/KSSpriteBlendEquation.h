#pragma once

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// A sprite that, with its children, can be subtracted from what lies behind it, or have that subtracted from it.
class KSSpriteBlendEquation : public KSSprite {
public:
    /// Null when the file cannot be loaded.
    static RefPtr<KSSpriteBlendEquation> create(const std::string& file);

    void setBlendGlFuncAdd() { m_equation = BlendEquation::Add; }
    void setBlendGlFuncSubtract() { m_equation = BlendEquation::Subtract; }
    void setBlendGlFuncReverseSutract() { m_equation = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Transform& parent) override;

protected:
    virtual void onBeforeVisitScissor(Renderer& renderer);
    virtual void onAfterVisitScissor(Renderer& renderer);

private:
    BlendEquation m_equation = BlendEquation::Add;
    BlendEquation m_outerEquation = BlendEquation::Add;
};

}  // namespace tavro
