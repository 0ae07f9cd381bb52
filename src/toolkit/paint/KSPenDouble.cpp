/*
 * Draws every line with two pens, the outer one being the base class itself and the inner one a
 * child node. Each override runs the KSPen version first and then passes the same arguments to the
 * inner pen, so the two keep separate stamp positions and pictures. The outer pen has closed its
 * picture by the time the inner one opens its own. Smooth lines need no override, because KSPen
 * builds them from the virtual line and curve calls.
 */
#include "toolkit/paint/KSPenDouble.h"

namespace tavro {

KSPenDouble::KSPenDouble(std::string outerFile, RefPtr<KSPenSprite> outerStamp, RefPtr<KSPen> inner)
    : KSPen(std::move(outerFile), std::move(outerStamp)), m_inner(std::move(inner))
{
    // Uses the member, as the parameter has already been moved from.
    addChild(m_inner, 1);
}

RefPtr<KSPenDouble> KSPenDouble::create(const std::string& outerFile, std::uint8_t outerOpacity,
                                        const std::string& innerFile)
{
    const auto stamp = KSPenSprite::create(outerFile);
    const auto inner = KSPen::create(innerFile);
    if (!stamp || !inner)
        return nullptr;

    stamp->setOpacity(outerOpacity);
    return makeRef<KSPenDouble>(outerFile, stamp, inner);
}

void KSPenDouble::setPenRender(RefPtr<RenderTexture> outer, RefPtr<RenderTexture> inner)
{
    setDrawContinuousLineRender(std::move(outer));
    m_inner->setDrawContinuousLineRender(std::move(inner));
}

void KSPenDouble::setPenSize(float size)
{
    KSPen::setPenSize(size);
    m_inner->setPenSize(size);
}

void KSPenDouble::setDrawStep(int step)
{
    KSPen::setDrawStep(step);
    m_inner->setDrawStep(step);
}

void KSPenDouble::beginDrawContinuousLine()
{
    KSPen::beginDrawContinuousLine();
    m_inner->beginDrawContinuousLine();
}

void KSPenDouble::endDrawContinuousLine()
{
    KSPen::endDrawContinuousLine();
    m_inner->endDrawContinuousLine();
}

void KSPenDouble::drawLine(Vec2 from, Vec2 to)
{
    KSPen::drawLine(from, to);
    m_inner->drawLine(from, to);
}

void KSPenDouble::drawBezier(Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to)
{
    KSPen::drawBezier(from, firstControl, secondControl, to);
    m_inner->drawBezier(from, firstControl, secondControl, to);
}

void KSPenDouble::drawQuadraticBezier(Vec2 from, Vec2 control, Vec2 to)
{
    // The base version calls KSPen::drawBezier by its qualified name, so it does not come back
    // through the override here and the inner pen draws the curve just once.
    KSPen::drawQuadraticBezier(from, control, to);
    m_inner->drawQuadraticBezier(from, control, to);
}

}  // namespace tavro
