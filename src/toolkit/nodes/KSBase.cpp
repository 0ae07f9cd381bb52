/*
 * Carries out the parts of the mix-in that do not depend on touches: enabling and graying whole
 * trees, saving properties, following another node and converting between spaces. The recursive
 * calls go through the toolkit children, each of which keeps its own flags and saved values.
 * Timers are registered in the Scheduler under this object, which is why the destructor has to
 * clear them. Following is one such timer, built on the same conversions that callers use, and it
 * works in the space of this node's parent.
 */
#include "toolkit/nodes/KSBase.h"

#include "engine/core/Scheduler.h"
#include "engine/drawables/Sprite.h"
#include "engine/render/ShaderProgram.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

constexpr const char* FollowKey = "follow";

void showGray(Node& node, bool gray)
{
    if (auto* drawable = dynamic_cast<Drawable*>(&node))
        drawable->setProgram(gray ? ShaderProgram::gray() : nullptr);
}

}  // namespace

KSBase::~KSBase()
{
    // The node class is gone already, so there is no look left to restore.
    m_showsPressLook = false;
    removeTouchEventListener();
    // The timers' callbacks hold a bare `this`, so none may outlive the object.
    Scheduler::instance().unscheduleAll(this);
}

KSInstanceType KSBase::nodeKSInstanceType(Node* node)
{
    const KSBase* base = convertToKSBase(node);
    return base ? base->getKSInstanceType() : KSInstanceType::Other;
}

std::vector<KSBase*> KSBase::getToolkitChildren() const
{
    std::vector<KSBase*> children;
    for (const auto& child : m_node.getChildren()) {
        if (KSBase* base = convertToKSBase(child))
            children.push_back(base);
    }
    return children;
}

void KSBase::scheduleOwnCall(std::string key, float wait, std::function<void()> callback)
{
    Scheduler::instance().scheduleOnce(this, std::move(key), wait, [this, callback = std::move(callback)](float) {
        // The callback may remove the node from its parent. This reference keeps the node, and
        // with it this object, alive until the callback has returned.
        const RefPtr<Node> held = &m_node;
        callback();
    });
}

void KSBase::unscheduleOwnCall(const std::string& key)
{
    Scheduler::instance().unschedule(this, key);
}

void KSBase::setEnabled(bool enabled, bool recursive)
{
    m_enabled = enabled;
    if (!recursive)
        return;
    for (KSBase* child : getToolkitChildren())
        child->setEnabled(enabled, true);
}

void KSBase::setGrayEnabled(bool enabled, bool recursive)
{
    // The program is set only when the flag changes, so a repeated call leaves this node's drawing
    // as it is.
    if (enabled != std::exchange(m_gray, enabled))
        showGray(m_node, enabled);
    if (!recursive)
        return;

    // Goes over all children, unlike the other recursions, because plain sprites must turn gray
    // too. They have no flag to compare, so their program is set each time, and their own children
    // are not visited.
    for (const auto& child : m_node.getChildren()) {
        if (KSBase* base = convertToKSBase(child))
            base->setGrayEnabled(enabled, true);
        else if (dynamic_cast<Sprite*>(child.get()))
            showGray(*child, enabled);
    }
}

void KSBase::saveCurrentProperties()
{
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    // Saves this node's flag alone; the children keep what they saved before.
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void KSBase::setSavedEnabled(bool enabled, bool withChildren)
{
    m_saved.enabled = enabled;
    if (!withChildren)
        return;
    for (KSBase* child : getToolkitChildren())
        child->m_saved.enabled = enabled;
}

void KSBase::saveCurrentEnabled(bool recursive)
{
    m_saved.enabled = m_enabled;
    if (!recursive)
        return;
    for (KSBase* child : getToolkitChildren())
        child->saveCurrentEnabled(true);
}

void KSBase::restoreSavedEnabled(bool recursive)
{
    // Not recursive even when the restore is, for each child has to get back its own saved flag
    // and not this node's.
    setEnabled(m_saved.enabled, false);
    if (!recursive)
        return;
    for (KSBase* child : getToolkitChildren())
        child->restoreSavedEnabled(true);
}

void KSBase::followNode(Node* other, Vec2 offset, bool followScale, bool followRotation)
{
    m_followed = other;
    if (!other) {
        Scheduler::instance().unschedule(this, FollowKey);
        return;
    }

    Scheduler::instance().scheduleUpdate(this, FollowKey, [=, this](float) {
        // The other node is held weakly and reads as null once it is destroyed, which ends the
        // timer here. While either node is merely out of the running scene, the timer stays and
        // the following resumes later.
        if (!m_followed)
            followNode(nullptr);
        if (!m_followed || !m_followed->isRunning() || !m_node.isRunning())
            return;

        // The offset is added after the conversion, so it counts in units of this node's parent,
        // not of the world.
        m_node.setPosition(getPositionFromNode(m_followed) + offset);
        if (const Vec2 scale = getScaleFromNode(m_followed); followScale)
            m_node.setScale(scale.x, scale.y);
        if (const Vec2 rotation = getRotationFromNodeXY(m_followed); followRotation)
            m_node.setRotation(rotation.x, rotation.y);
    });
}

Vec2 KSBase::toParentSpace(Vec2 worldPoint) const
{
    return m_node.getParent() ? m_node.getParent()->toNodeSpace(worldPoint) : worldPoint;
}

void KSBase::setPositionWorld(Vec2 point)
{
    // Without a parent the node is not moved at all, whereas `toParentSpace` would hand the point
    // back unchanged.
    if (m_node.getParent())
        m_node.setPosition(toParentSpace(point));
}

void KSBase::setPositionFromNode(const Node* other)
{
    if (other && other->getParent())
        setPositionWorld(other->getWorldPosition());
}

Vec2 KSBase::getPositionInNode(const Node* other) const
{
    // Needs a node, as do the other conversions that answer a value; only `setPositionFromNode`
    // accepts null.
    return other->toNodeSpace(getPositionWorld());
}

Vec2 KSBase::getPositionFromNode(const Node* other) const
{
    return toParentSpace(other->getWorldPosition());
}

/// A space at scale 0 has no measure, so there this node's own scale is answered.
Vec2 KSBase::scaleBetween(const Node* node, const Node* space) const
{
    // Divides the world scales axis by axis: a node at 3 in a space at 2 has the scale 1.5 there.
    // The zero check is also made per axis, so a space flattened only in x still gives a true y.
    const Vec2 scale = KSUtils::getNodeToWorldScale(node);
    const Vec2 unit = KSUtils::getNodeToWorldScale(space);
    return {unit.x != 0 ? scale.x / unit.x : m_node.getScaleX(), unit.y != 0 ? scale.y / unit.y : m_node.getScaleY()};
}

Vec2 KSBase::getScaleInNode(const Node* other) const
{
    return scaleBetween(&m_node, other);
}

Vec2 KSBase::getScaleFromNode(const Node* other) const
{
    return scaleBetween(other, m_node.getParent());
}

Vec2 KSBase::getRotationInNodeXY(const Node* other) const
{
    // A plain difference of world angles, 90 in a space at 30 giving 60. It is not wrapped into
    // one turn.
    return KSUtils::getNodeToWorldRotationXY(&m_node) - KSUtils::getNodeToWorldRotationXY(other);
}

Vec2 KSBase::getRotationFromNodeXY(const Node* other) const
{
    return KSUtils::getNodeToWorldRotationXY(other) - KSUtils::getNodeToWorldRotationXY(m_node.getParent());
}

}  // namespace tavro
