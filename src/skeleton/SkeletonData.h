#pragma once

#include "skeleton/Attachment.h"
#include "skeleton/SkeletonAnimation.h"

#include <algorithm>

namespace tavro {

struct BoneData {
    std::string name;
    /// The index of an earlier bone.
    std::optional<std::size_t> parent;
    Placement setup;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    /// The name of the set-up attachment, or empty.
    std::string attachment;
    ColorF color;
    bool additive = false;
};

/// A set of pictures for a skeleton's slots.
struct Skin {
    /// The skin that has what the others lack.
    static constexpr std::string_view DefaultName = "default";

    std::string name;
    /// By the index of the slot.
    std::vector<std::vector<RefPtr<const Attachment>>> attachments;

    const Attachment* find(std::size_t slot, std::string_view attachmentName) const;
};

struct EventData {
    std::string name;
};

/// What a skeleton file holds. It never changes once it is read, so any number of skeletons share it.
struct SkeletonData final : Ref {
    std::string file;
    /// Parents come before their children.
    std::vector<BoneData> bones;
    /// From back to front.
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<EventData> events;
    std::vector<SkeletonAnimation> animations;
};

/// The first of the bones, slots, skins, events or animations that has this name, or null.
template <class T>
const T* findNamed(const std::vector<T>& items, std::string_view name)
{
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
std::optional<std::size_t> indexOfNamed(const std::vector<T>& items, std::string_view name)
{
    const T* found = findNamed(items, name);
    return found ? std::optional<std::size_t>(found - items.data()) : std::nullopt;
}

}  // namespace tavro
