/*
 * Looks after the canvas's picture, its pen and its undo history. The picture is a render texture
 * as large as the canvas; a change of size replaces it and carries the old pixels over. A new size
 * or pen first ends the running stroke, because that stroke depends on the old layers and the old
 * pen. Snapshots are added and taken back at the rear of the undo stack, and the oldest leave at
 * the front.
 */
#include "toolkit/paint/KSCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {
// Above the stroke layer at 10 and the double pen's layers at 98 and 99.
constexpr int PenZ = 100;
}  // namespace

RefPtr<KSCanvas> KSCanvas::create(float width, float height)
{
    KSUtils::randomize();
    auto canvas = makeRef<KSCanvas>();
    canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height));
    // A size that was refused leaves m_render null, which is how the failure shows here.
    return canvas->m_render ? canvas : nullptr;
}

RefPtr<Node> KSCanvas::clone(bool copyAll, bool clonePlainChildren)
{
    const auto copy = create(getCanvasSize().width, getCanvasSize().height);
    copy->setAnchorIgnored(isAnchorIgnored());
    cloneTo(*copy);
    copy->m_strokes = m_strokes;
    copy->m_strokes.offsetIsInCanvas = true;
    copy->setEnableUndo(isEnableUndo(), m_undoMaximum);
    if (copyAll)
        copy->m_hooks = m_hooks;
    fillClone(*copy, copyAll, clonePlainChildren);
    return copy;
}

void KSCanvas::cloneTo(KSCanvas& other) const
{
    // Otherwise the clear below would wipe the very picture that is to be copied.
    if (&other == this)
        return;

    other.m_render->clear();
    other.drawCentered(m_render->getTexture());
    other.setPen(m_pen ? m_pen->clone() : nullptr);
}

void KSCanvas::setCanvasSize(int width, int height)
{
    if (m_render && width == m_width && height == m_height)
        return;

    // Made before anything else changes, so that a failure leaves the canvas as it was.
    const auto render = RenderTexture::create(width, height);
    if (!render) {
        logError("A canvas cannot be %d by %d pixels", width, height);
        return;
    }

    // Must come before the layers go, as it merges the stroke into the old picture. The emptied
    // members make clearedLayer build new layers in the new size.
    endContinuousLine(true);
    for (auto* layer : {&m_strokeLayer, &m_outerPenLayer, &m_innerPenLayer})
        removeChild(std::exchange(*layer, nullptr).get());

    m_width = width;
    m_height = height;
    m_strokes.startArea = {{}, getCanvasSize()};
    setContentSize(getCanvasSize());

    render->setAnchor(AnchorCenter);
    render->setPosition({width / 2, height / 2});
    addChild(render);
    // m_render has to be the new texture by now, because drawCentered paints into it.
    if (const auto old = std::exchange(m_render, render)) {
        drawCentered(old->getTexture());
        removeChild(old);
    }
}

/// On whole pixels, so that a picture with an odd side is not blurred.
void KSCanvas::drawCentered(const RefPtr<Texture>& picture)
{
    const auto sprite = Sprite::createWithTexture(picture);
    // Render textures and undo snapshots both hold their bottom row first.
    sprite->setFlippedY(true);
    sprite->setAnchor({});
    // A picture 200 wide on a canvas 100 wide lands at x = -50 and loses 50 pixels on either side.
    drawSprite(*sprite, {m_width / 2 - picture->getWidth() / 2, m_height / 2 - picture->getHeight() / 2});
}

void KSCanvas::setPen(const RefPtr<KSPen>& pen)
{
    if (pen == m_pen)
        return;

    // While m_pen is still the old pen, since ending the stroke makes its last stamps with it.
    endContinuousLine(true);
    removeChild(m_pen);
    m_pen = pen;
    addChild(m_pen, PenZ);
}

void KSCanvas::clearWithRandomColor()
{
    if (!m_randomColors.empty()) {
        const Color3 color = m_randomColors[KSUtils::randomInt(static_cast<int>(m_randomColors.size()))];
        m_render->clear(ColorF::from(Color4::from(color)));
        return;
    }
    const auto channel = [] { return Random::game().between(0, 1); };
    m_render->clear({channel(), channel(), channel(), 1});
}

void KSCanvas::drawSprite(Node& sprite, Vec2 position)
{
    sprite.setPosition(position);
    m_render->paint(sprite);
}

void KSCanvas::setEnableUndo(bool enable, int maxCount, UndoStack snapshots)
{
    if (!enable) {
        releaseUndoTextures();
        return;
    }
    // Replaces any history that was there, even if undo was already on.
    m_undoStack = std::move(snapshots);
    m_undoMaximum = std::max(maxCount, 1);
}

void KSCanvas::pushUndo()
{
    if (!m_undoStack)
        return;

    // Worked out before the pop, because the hook's type depends on it too. With a maximum of 3
    // and three snapshots, the oldest goes and the size stays 3.
    const bool full = getUndoSize() >= m_undoMaximum;
    if (full) {
        m_undoStack->pop_front();
        logDebug("KSUtils: pushUndo: pop first: %d", getUndoSize());
    }
    m_undoStack->push_back(m_render->toImage(RenderTexture::RowOrder::BottomFirst));
    logDebug("KSUtils: pushUndo: push undo: %d", getUndoSize());
    doEventUndoChanged(full ? CanvasUndoType::PushedDroppingOldest : CanvasUndoType::Pushed);
}

bool KSCanvas::undo()
{
    if (!isUndoAble())
        return false;

    logDebug("KSUtils: undo: undo: %d", getUndoSize());
    // A reference into the stack, so the pop has to wait until the pixels have been used.
    const Image& snapshot = m_undoStack->back();
    if (snapshot.getSize() == getCanvasSize()) {
        m_render->getTexture()->replace(snapshot);
        m_render->rebuildFramebuffer();
    } else {
        // Taken before a change of size: it must fit this canvas, not resize its texture.
        m_render->clear();
        drawCentered(Texture::create(snapshot));
    }
    m_undoStack->pop_back();
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void KSCanvas::clearUndo(bool notify)
{
    if (!m_undoStack)
        return;

    // Undo stays on with an empty stack, whereas releaseUndoTextures turns it off.
    m_undoStack->clear();
    if (notify)
        doEventUndoChanged(CanvasUndoType::Cleared);
}

void KSCanvas::doEventUndoChanged(CanvasUndoType type)
{
    if (const UndoHook hook = m_hooks.undoChanged)
        hook(this, type);
}

}  // namespace tavro
