/*
 * Builds a live pose from shared data, resets it, and resolves attachment names to pictures. A
 * slot remembers the name as well as the picture, so that a change of skin can look the name up
 * again. World transforms follow the local placements only when they are updated, and the bounds
 * are computed from them.
 */
#include "skeleton/Skeleton.h"

namespace tavro {

Skeleton::Skeleton(RefPtr<const SkeletonData> data)
    : m_data(std::move(data)), m_defaultSkin(findNamed(m_data->skins, Skin::DefaultName))
{
    // Bones point at their parents in this same vector, so it must not grow and move them while it
    // is filled.
    m_bones.reserve(m_data->bones.size());
    for (const BoneData& bone : m_data->bones)
        m_bones.emplace_back(bone, bone.parent ? &m_bones[*bone.parent] : nullptr);
    for (const SlotData& slot : m_data->slots)
        m_slots.emplace_back(slot, m_bones[slot.bone]);

    setSlotsToSetupPose();
    updateWorldTransforms();
}

Bone* Skeleton::findBone(std::string_view name)
{
    const auto index = indexOfNamed(m_data->bones, name);
    return index ? &m_bones[*index] : nullptr;
}

Slot* Skeleton::findSlot(std::string_view name)
{
    const auto index = indexOfNamed(m_data->slots, name);
    return index ? &m_slots[*index] : nullptr;
}

void Skeleton::setSkin(const Skin& skin)
{
    m_skin = &skin;
    for (Slot& slot : m_slots) {
        if (slot.m_nameInSkin)
            slot.m_attachment = findAttachment(slot, *slot.m_nameInSkin);
    }
}

const Attachment* Skeleton::findAttachment(const Slot& slot, std::string_view name) const
{
    // The slot must be an element of m_slots, as its offset there is the index into the skin.
    const auto index = static_cast<std::size_t>(&slot - m_slots.data());
    for (const Skin* skin : {m_skin, m_defaultSkin}) {
        if (const Attachment* attachment = skin ? skin->find(index, name) : nullptr)
            return attachment;
    }
    return nullptr;
}

const Attachment* Skeleton::findSetupAttachment(const Slot& slot) const
{
    return findAttachment(slot, slot.getData().attachment);
}

void Skeleton::showAttachment(Slot& slot, const std::string& name) const
{
    // The name counts even if it found nothing, so a missing picture is not searched for again
    // with each pose.
    if (slot.m_nameInSkin == name)
        return;

    slot.m_attachment = findAttachment(slot, name);
    slot.m_nameInSkin = name;
}

void Skeleton::setBonesToSetupPose()
{
    for (Bone& bone : m_bones)
        bone.setToSetupPose();
    updateWorldTransforms();
}

void Skeleton::setSlotsToSetupPose()
{
    for (Slot& slot : m_slots) {
        slot.color = slot.getData().color;
        showAttachment(slot, slot.getData().attachment);
    }
}

void Skeleton::updateWorldTransforms()
{
    // One pass is enough, because parents stand before their children.
    for (Bone& bone : m_bones)
        bone.updateWorldTransform();
}

Rect Skeleton::getBounds() const
{
    std::optional<Rect> bounds;
    for (const Slot& slot : m_slots) {
        if (!slot.getAttachment())
            continue;

        const Rect box = slot.getAttachment()->getBounds(slot.getBone().getWorldTransform());
        bounds = bounds ? bounds->unitedWith(box) : box;
    }
    return bounds.value_or(Rect());
}

}  // namespace tavro
