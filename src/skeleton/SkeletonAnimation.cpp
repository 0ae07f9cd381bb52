/*
 * Applies the keys of an animation at a given time to a skeleton's bones and slots. Moves and
 * turns are added to the set-up pose and scales multiply it, while colours and attachment names
 * stand for themselves. Bones change only locally, so their world transforms must be updated
 * afterwards.
 */
#include "skeleton/SkeletonAnimation.h"

#include "skeleton/Skeleton.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float FullTurn = 360;

template <class T>
using Keys = std::vector<SkeletonAnimation::Key<T>>;

ColorF mix(ColorF from, ColorF to, float t)
{
    return {tavro::mix(from.r, to.r, t), tavro::mix(from.g, to.g, t), tavro::mix(from.b, to.b, t),
            tavro::mix(from.a, to.a, t)};
}
using tavro::mix;

/// The last key up to `time`, or the first of all.
template <class T>
auto keyAt(const Keys<T>& keys, float time)
{
    // Finds the first key later than `time`. With keys at 0, 1 and 2, a time of 1 finds the key at
    // 2, and the one before it is the answer.
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonAnimation::Key<T>::time);
    return next == keys.begin() ? next : std::prev(next);
}

template <class T>
T valueAt(const Keys<T>& keys, float time)
{
    const auto key = keyAt(keys, time);
    const auto next = std::next(key);
    // Past this test `time` lies strictly after this key and before the next, so the division
    // below never has a zero divisor.
    if (next == keys.end() || !key->ease || time <= key->time)
        return key->value;

    return mix(key->value, next->value, applyEase(*key->ease, (time - key->time) / (next->time - key->time)));
}

float mixTheShortWay(float from, float to, float weight)
{
    // The remainder lies within half a turn. From 350 to 10 at weight 0.25, 340 becomes -20, and
    // 10 - 20 * 0.75 gives -5, the same direction as 355.
    return to + std::remainder(from - to, FullTurn) * (1 - weight);
}

}  // namespace

void SkeletonAnimation::pose(Skeleton& skeleton, float time, float weight) const
{
    const std::span<Bone> bones = skeleton.getBones();
    for (const auto& [target, keys] : moves) {
        Bone& bone = bones[target];
        bone.local.position = mix(bone.local.position, bone.getSetup().position + valueAt(keys, time), weight);
    }
    for (const auto& [target, keys] : turns) {
        Bone& bone = bones[target];
        const float rotation = bone.getSetup().rotation + valueAt(keys, time);
        bone.local.rotation = weight < 1 ? mixTheShortWay(bone.local.rotation, rotation, weight) : rotation;
    }
    for (const auto& [target, keys] : scales) {
        Bone& bone = bones[target];
        const Vec2 setup = bone.getSetup().scale;
        const Vec2 factor = valueAt(keys, time);
        bone.local.scale = mix(bone.local.scale, Vec2(setup.x * factor.x, setup.y * factor.y), weight);
    }

    const std::span<Slot> slots = skeleton.getSlots();
    for (const auto& [target, keys] : colors)
        slots[target].color = mix(slots[target].color, valueAt(keys, time), weight);
    // Names cannot be blended, so they switch at once whatever the weight.
    for (const auto& [target, keys] : attachments)
        skeleton.showAttachment(slots[target], keyAt(keys, time)->value);
}

int SkeletonAnimation::getEventTimelineIndex() const
{
    return static_cast<int>(moves.size() + turns.size() + scales.size() + colors.size() + attachments.size());
}

}  // namespace tavro
