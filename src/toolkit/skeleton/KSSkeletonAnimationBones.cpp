/*
 * Tells where bones and slots lie, and makes other nodes follow them. The bind methods only record
 * a binding in m_bindings; nothing moves until moveBoundNodes, which drops the bindings of
 * vanished nodes and places the rest from the bones' current pose. A slot binding is a bone
 * binding that also carries the attachment's placement. The bone is used later without a check, so
 * it must outlive its binding.
 */
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

Vec2 times(Vec2 first, Vec2 second)
{
    return {first.x * second.x, first.y * second.y};
}

/// Where the bone lies in the attachment's picture, from 0 to 1.
Vec2 anchorOf(const Attachment& attachment)
{
    // The placement gives the picture's centre as seen from the bone. Negated and turned back, it
    // gives the bone as seen from the centre, along the picture's own axes. A picture 100 wide at
    // scale 1, unrotated and placed at x = 20, yields -20 / 100, so the anchor lies 0.2 left of
    // AnchorCenter.
    const auto& [position, rotation, scale] = attachment.getPlacement();
    const Vec2 extent = times(attachment.getSize().toVec2(), scale);
    const Vec2 fromCenter = -position.rotated(toRadians(-rotation));
    return AnchorCenter +
           Vec2(extent.x == 0 ? 0 : fromCenter.x / extent.x, extent.y == 0 ? 0 : fromCenter.y / extent.y);
}

}  // namespace

const Bone* KSSkeletonAnimation::getBoneOfSlot(const std::string& slot) const
{
    const Slot* found = getSlot(slot);
    return found ? &found->getBone() : nullptr;
}

Vec2 KSSkeletonAnimation::getBonePosition(const Bone* bone) const
{
    return bone ? getSkeleton().getRootBone().getWorldPosition() + bone->getWorldPosition() : Vec2();
}

std::optional<KSSkeletonAnimation::SlotInfo> KSSkeletonAnimation::getSlotInfo(const std::string& slot) const
{
    const Slot* found = getSlot(slot);
    const Attachment* attachment = found ? found->getAttachment() : nullptr;
    if (!attachment || !attachment->isBox())
        return std::nullopt;

    const Bone& bone = found->getBone();
    // The size is unscaled, although the anchor used the scaled extent, and the rotation is the
    // bone's local one.
    return SlotInfo{anchorOf(*attachment), getPosition() + getBonePosition(&bone), attachment->getSize(),
                    bone.local.rotation};
}

bool KSSkeletonAnimation::bindNodeToBone(Node* node, const Bone* bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor)
{
    if (!node || !bone)
        return false;

    m_bindings.push_back({node, bone, {}, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

bool KSSkeletonAnimation::bindNodeToBone(Node* node, const std::string& bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor)
{
    return bindNodeToBone(node, getBone(bone), offset, followRotation, rotationOffset, followScale, scaleFactor);
}

bool KSSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor)
{
    const Slot* found = getSlot(slot);
    const Attachment* chosen = found ? chooseAttachment(*found, attachment) : nullptr;
    if (!chosen || !chosen->isBox() ||
        !bindNodeToBone(node, &found->getBone(), offset, followRotation, rotationOffset, followScale, scaleFactor))
        return false;

    // Relies on the new binding being last in the list. Binding is the final condition above, so
    // an earlier failure records nothing.
    m_bindings.back().onBone = chosen->getPlacement();
    return true;
}

bool KSSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, bool followRotation,
                                                   bool followScale, Vec2 offset, float rotationOffset,
                                                   float scaleFactor)
{
    return bindNodeToSlotAttachment(node, slot, "", followRotation, followScale, offset, rotationOffset, scaleFactor);
}

void KSSkeletonAnimation::removeBindNode(const Node* node)
{
    // Takes away one binding, the oldest, so a node bound twice needs two calls.
    const auto found = std::ranges::find(m_bindings, node, [](const Binding& binding) { return binding.node.get(); });
    if (found != m_bindings.end())
        m_bindings.erase(found);
}

void KSSkeletonAnimation::moveBoundNodes()
{
    // Comes first because the loop dereferences each node unchecked.
    std::erase_if(m_bindings, [](const Binding& binding) { return !binding.node; });
    if (m_bindings.empty())
        return;

    const Bone& root = getSkeleton().getRootBone();
    const Transform toWorld = getNodeToWorld() * Transform::translation(root.getWorldPosition());
    // Bone angles are subtracted where node angles are added. With all else at 0, a bone at 30, an
    // attachment at 10 and a rotationOffset of 5 give -35.
    const float rotation = KSUtils::getNodeToWorldRotation(this) - root.getWorldRotation();
    const Vec2 scale = times(KSUtils::getNodeToWorldScale(this), root.getWorldScale());

    for (const Binding& binding : m_bindings) {
        Node& node = *binding.node;
        const Node* parent = node.getParent();
        if (!parent)
            continue;

        const Bone& bone = *binding.bone;
        const Placement& onBone = binding.onBone;
        // The offset is added after the bone's transform, so it does not turn with the bone. Under
        // a parent without an inverse the position stays, but rotation and scale are still
        // handled.
        if (const Transform space = parent->getNodeToWorld(); space.isInvertible())
            node.setPosition((space.inverse() * toWorld).apply(bone.localToWorld(onBone.position) + binding.offset));

        if (binding.followRotation) {
            node.setRotation(rotation - bone.getWorldRotation() - onBone.rotation + binding.rotationOffset -
                             KSUtils::getNodeToWorldRotation(parent));
        }

        // A zero divisor is also the off switch: without followScale, as under a parent scaled to
        // zero, the node keeps its scale.
        const Vec2 divisor = binding.followScale ? KSUtils::getNodeToWorldScale(parent) : Vec2();
        if (divisor.x != 0 && divisor.y != 0) {
            const Vec2 inWorld = times(times(scale, bone.getWorldScale()), onBone.scale) * binding.scaleFactor;
            node.setScale(inWorld.x / divisor.x, inWorld.y / divisor.y);
        }
    }
}

}  // namespace tavro
