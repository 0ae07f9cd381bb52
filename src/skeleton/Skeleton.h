#pragma once

#include "skeleton/Slot.h"

#include <span>

namespace tavro {

/// The pose of one figure: its bones, its slots and its skin. Bones and slots keep their addresses while it lives.
class Skeleton final {
public:
    /// Starts in the set-up pose. The data has at least one bone.
    explicit Skeleton(RefPtr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const RefPtr<const SkeletonData>& getData() const { return m_data; }
    std::span<Bone> getBones() { return m_bones; }
    std::span<Slot> getSlots() { return m_slots; }
    const Bone& getRootBone() const { return m_bones.front(); }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    /// Null until one is set.
    const Skin* getSkin() const { return m_skin; }
    /// Each slot changes to the skin's picture of the name that it shows. The skin is one of the data's.
    void setSkin(const Skin& skin);
    /// From the skin, or else from the default skin.
    const Attachment* findAttachment(const Slot& slot, std::string_view name) const;
    const Attachment* findSetupAttachment(const Slot& slot) const;
    /// A name that the skin lacks shows nothing.
    void showAttachment(Slot& slot, const std::string& name) const;

    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransforms();

    /// The box around all attachments, however faded, or the zero rectangle when there are none.
    Rect getBounds() const;

private:
    RefPtr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    const Skin* m_defaultSkin;
    const Skin* m_skin = nullptr;
};

}  // namespace tavro
