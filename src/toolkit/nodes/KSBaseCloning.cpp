/*
 * Copies a toolkit node with its settings, and on request plain sprites and colour layers below
 * it. cloneToNode makes the copy through clone and then places it to match the source as seen from
 * the new parent. cloneSubNodes goes through the children, calling clone for toolkit nodes and
 * clonePlain for others. copyProperties uses setters where a change must reach the listeners or
 * the look, so its order matters.
 */
#include "toolkit/nodes/KSBase.h"

#include "engine/drawables/GradientLayer.h"
#include "engine/drawables/NineSliceSprite.h"

namespace tavro {

namespace {

void copyPlacement(const Node& from, Node& to)
{
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotation(from.getRotationX(), from.getRotationY());
    to.setAnchor(from.getAnchor());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

RefPtr<Node> cloneSprite(const Sprite& sprite)
{
    // Tested first because a nine-slice sprite is a Sprite as well and would otherwise lose its
    // insets and slicing.
    if (const auto* sliced = dynamic_cast<const NineSliceSprite*>(&sprite)) {
        const auto copy = NineSliceSprite::create();
        copy->setTexture(sliced->getTexture());
        copy->setCapInsets(sliced->getCapInsets());
        copy->setSlicing(sliced->isSlicing());
        copy->setContentSize(sliced->getContentSize());
        return copy;
    }
    const auto copy = Sprite::create();
    copy->setTexture(sprite.getTexture());
    copy->setBlend(sprite.getBlend());
    return copy;
}

RefPtr<Node> cloneColorLayer(const ColorLayer& layer)
{
    const auto* gradient = dynamic_cast<const GradientLayer*>(&layer);
    RefPtr<ColorLayer> copy = ColorLayer::create(Color4::from(layer.getColor(), layer.getOpacity()));
    if (gradient)
        copy = GradientLayer::create(gradient->getStartColor(), gradient->getEndColor(), gradient->getDirection());
    // Set last, on whichever layer is returned, since a gradient replaces the first copy.
    copy->setContentSize(layer.getContentSize());
    return copy;
}

/// Without its children. Null for the kinds that are not cloned.
RefPtr<Node> clonePlain(const Node& node)
{
    RefPtr<Node> copy;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        copy = cloneSprite(*sprite);
    else if (const auto* layer = dynamic_cast<const ColorLayer*>(&node))
        copy = cloneColorLayer(*layer);
    if (copy)
        copyPlacement(node, *copy);
    return copy;
}

}  // namespace

KSBase* KSBase::cloneToNode(Node* parent, int zOrder, bool copyAll, bool clonePlainChildren)
{
    const RefPtr<Node> copy = parent ? clone(copyAll, clonePlainChildren) : nullptr;
    if (!copy)
        return nullptr;

    // Placement is converted to the new parent's space; the source's local values fit only its own
    // parent.
    const Vec2 scale = getScaleInNode(parent);
    copy->setPosition(getPositionInNode(parent));
    copy->setRotation(getRotationInNode(parent));
    copy->setScale(scale.x, scale.y);
    parent->addChild(copy, zOrder == OwnZOrder ? m_node.getZOrder() : zOrder);
    // The local reference ends here, so the returned pointer is valid only while something else,
    // such as the parent, holds the copy.
    return convertToKSBase(copy);
}

void KSBase::copyProperties(const KSBase& from, KSBase& to, bool all)
{
    copyPlacement(from.m_node, to.m_node);
    to.m_node.setName(from.m_node.getName());

    if (all) {
        // Hooks go straight into the members, because their setters would recompute the abilities
        // and switch clicking on for a source that has a click hook but is not clickable.
        to.m_onTouchAble = from.m_onTouchAble;
        to.m_onClick = from.m_onClick;
        to.m_onDoubleClick = from.m_onDoubleClick;
        to.m_onWillMoveTo = from.m_onWillMoveTo;
        to.m_onMoving = from.m_onMoving;
        to.m_onMoveEnded = from.m_onMoveEnded;
        to.m_onTouchEnded = from.m_onTouchEnded;
        to.m_horizontalMove = from.m_horizontalMove;
        to.m_verticalMove = from.m_verticalMove;
        to.m_look = from.m_look;
        // Priority and swallowing come before the abilities, which may register a listener on a
        // running node. Once one is registered at priority 0, setTouchPriority ignores a new
        // number.
        to.setTouchPriority(from.m_touchPriority);
        to.setTouchSwallowsTouches(from.m_swallowsTouches);
        to.setMoveAble(from.m_moveAble);
        to.setClickAble(from.m_clickAble);
    }

    if (from.m_customRect)
        to.m_customRect = from.m_customRect;
    // setIsSelected applies the look at once, so the suffix and m_look must be in place before it.
    to.setSelectedSpriteSuffix(from.m_selectedVariant.suffix, from.m_selectedVariant.extra);
    to.setIsSelected(from.m_selected);

    if (all) {
        to.setZoomAble(from.m_zoomAble);
        to.setRotateAble(from.m_rotateAble);
        to.m_zoomMinScale = from.m_zoomMinScale;
        to.m_zoomMaxScale = from.m_zoomMaxScale;
        // Copied after setIsSelected, so the source's hook is not called by the copying itself.
        to.m_onSelected = from.m_onSelected;
    }

    to.m_enabled = from.m_enabled;
    to.m_invisibleTouchAble = from.m_invisibleTouchAble;
    to.m_relativeMove = from.m_relativeMove;
    to.m_userTag = from.m_userTag;
}

void KSBase::cloneSubNodes(const Node& from, Node& to, bool copyAll, bool clonePlainChildren)
{
    for (const auto& child : from.getChildren()) {
        if (KSBase* base = convertToKSBase(child))
            to.addChild(base->clone(copyAll, clonePlainChildren), child->getZOrder(), child->getTag());
        else if (clonePlainChildren)
            to.addChild(clonePlain(*child), child->getZOrder(), child->getTag());
    }
}

}  // namespace tavro
