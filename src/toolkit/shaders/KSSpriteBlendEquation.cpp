/*
 * Switches the renderer's blend equation around the visit of a sprite, and puts the former one
 * back afterwards.
 */
#include "toolkit/shaders/KSSpriteBlendEquation.h"

#include "engine/render/Renderer.h"

namespace tavro {

RefPtr<KSSpriteBlendEquation> KSSpriteBlendEquation::create(const std::string& file)
{
    auto sprite = makeRef<KSSpriteBlendEquation>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void KSSpriteBlendEquation::visit(Renderer& renderer, const Transform& parent)
{
    if (!isVisible())
        return;

    onBeforeVisitScissor(renderer);
    KSSprite::visit(renderer, parent);
    onAfterVisitScissor(renderer);
}

void KSSpriteBlendEquation::onBeforeVisitScissor(Renderer& renderer)
{
    m_outerEquation = renderer.getBlendEquation();
    // Add sets nothing, so such a sprite inside a subtracting one goes on with the outer equation.
    // Saving that equation first lets these sprites be nested.
    if (m_equation != BlendEquation::Add)
        renderer.setBlendEquation(m_equation);
}

void KSSpriteBlendEquation::onAfterVisitScissor(Renderer& renderer)
{
    renderer.setBlendEquation(m_outerEquation);
}

}  // namespace tavro
