/*
 * Passes picture loading and suffix swaps on to a layer's toolkit children, measures the area they
 * cover together, and draws the layer with an optional clip. Bounds are gathered in world space,
 * where boxes of children with different transforms can be united.
 */
#include "toolkit/nodes/KSLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/View.h"

namespace tavro {

RefPtr<KSLayer> KSLayer::create()
{
    return makeRef<KSLayer>();
}

void KSLayer::setClipArea(const Rect& rect, bool inParent)
{
    m_clips = true;
    // The rectangle is stored untransformed. visit() converts it on each draw, so the clip follows
    // later moves of the layer or its parent.
    m_clipRect = rect;
    m_clipIsInParent = inParent;
}

void KSLayer::catchAllTouches()
{
    noClickMoveEffect();
    setCustomizeTouchRect({{}, View::instance().getWindowSize()}, false);
    setClickAble(true);
}

void KSLayer::loadSpriteTexture(bool async)
{
    setVisible(true);
    for (KSBase* child : getToolkitChildren())
        child->loadSpriteTexture(async);
}

void KSLayer::unloadSpriteTexture()
{
    setVisible(false);
    for (KSBase* child : getToolkitChildren())
        child->unloadSpriteTexture();
}

void KSLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extra, bool async)
{
    for (KSBase* child : getToolkitChildren())
        child->loadSpriteTextureAddSuffix(suffix, extra, async);
}

void KSLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async)
{
    for (KSBase* child : getToolkitChildren())
        child->loadSpriteTextureRemoveSuffix(suffix, async);
}

Rect KSLayer::getContentRectInWorld() const
{
    // An empty optional, unlike a zero rectangle, does not pull the world origin into the union.
    // Boxes from x 20 to 30 and from 50 to 60 give 20 to 60, not 0 to 60.
    std::optional<Rect> content = initContentRectInWorldEdge();
    for (const KSBase* child : getToolkitChildren()) {
        const Rect box = child->getContentRectInWorld();
        content = content ? content->unitedWith(box) : box;
    }
    return content ? *content : getSelfRectInWorld();
}

RefPtr<Node> KSLayer::clone(bool copyAll, bool clonePlainChildren)
{
    const auto copy = create();
    copy->setContentSize(getContentSize());
    copy->setAnchorIgnored(isAnchorIgnored());
    fillClone(*copy, copyAll, clonePlainChildren);
    return copy;
}

void KSLayer::visit(Renderer& renderer, const Transform& parent)
{
    if (!isVisible())
        return;

    // The transforms lead to the target's space, so the clip is right in a screen capture too.
    const Transform world = parent * getNodeToParent();
    if (m_clips)
        renderer.pushClip((m_clipIsInParent ? parent : world).apply(m_clipRect));
    visitContents(renderer, world);
    // The flag is read again here, so it must not change while the contents are drawn, or push and
    // pop would not pair up.
    if (m_clips)
        renderer.popClip();
}

}  // namespace tavro
