/*
 * Draws a dark cloth over the window through a render texture, and cuts holes in it with sprites
 * that erase what they cover. The holes are children of the cloth, so dismissing can reach them
 * all by walking its children. Without a cloth no hole is added, yet the veil can still be
 * dismissed.
 */
#include "helpers/LessonVeil.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace tavro {

namespace {

constexpr ColorF Darkness{0, 0, 0, 0.8f};
constexpr float WideHoleScale = 8;
constexpr float ChangeSeconds = 0.2f;

}  // namespace

LessonVeil::LessonVeil(Size windowSize)
    : m_cloth(RenderTexture::create(static_cast<int>(std::ceil(windowSize.width)),
                                    static_cast<int>(std::ceil(windowSize.height)))),
      m_hole(TextureCache::instance().load("game/common/teachMask.png"))
{
    if (!m_cloth)
        return;

    m_cloth->setAutoDraw(Darkness);
    m_cloth->setPosition(windowSize.center());
    addChild(m_cloth);

    Sprite& picture = m_cloth->getSprite();
    picture.setBlend(Blend::Straight);
    picture.setOpacity(0);
    // The veil runs the action, but it is the cloth's picture that fades.
    runAction(targeted(&picture, fadeIn(ChangeSeconds)));
}

LessonVeil::~LessonVeil() = default;

void LessonVeil::addHole(Vec2 worldPoint, float scale, float seconds)
{
    const auto hole = Sprite::createWithTexture(m_hole);
    if (!hole || !m_cloth)
        return;

    hole->setBlend(Blend::Erase);
    // The cloth sits at the window's centre, so in a window 1000 by 600 the point (600, 300)
    // becomes (100, 0).
    hole->setPosition(worldPoint - m_cloth->getPosition());
    hole->setScale(WideHoleScale);
    hole->runAction(scaleTo(seconds, scale));
    m_cloth->addChild(hole);
}

void LessonVeil::dismiss()
{
    runAction(sequence(delay(ChangeSeconds), removeSelf()));
    if (!m_cloth)
        return;

    for (const auto& hole : m_cloth->getChildren()) {
        // A hole that is still closing would otherwise work against the widening.
        hole->stopAllActions();
        hole->runAction(scaleTo(ChangeSeconds, WideHoleScale));
    }
}

}  // namespace tavro
