#pragma once

#include "skeleton/Bone.h"

namespace tavro {

/// A place on a bone that shows one attachment at a time, or none.
class Slot final {
public:
    Slot(const SlotData& data, Bone& bone) : color(data.color), m_data(&data), m_bone(&bone) {}

    const SlotData& getData() const { return *m_data; }
    const std::string& getName() const { return m_data->name; }
    Bone& getBone() const { return *m_bone; }

    const Attachment* getAttachment() const { return m_attachment; }
    /// Shows this, whatever the skin, until a key or the set-up pose touches the slot.
    void setAttachment(RefPtr<const Attachment> attachment)
    {
        m_attachment = std::move(attachment);
        m_nameInSkin.reset();
    }

    /// Tints the picture; its alpha fades it.
    ColorF color;

private:
    friend class Skeleton;

    const SlotData* m_data;
    Bone* m_bone;
    RefPtr<const Attachment> m_attachment;
    /// Set while the slot follows the skin, also when that has nothing of this name.
    std::optional<std::string> m_nameInSkin;
};

}  // namespace tavro
