#pragma once

#include "engine/drawables/Drawable.h"
#include "skeleton/AnimationPlayer.h"
#include "skeleton/Skeleton.h"

namespace tavro {

/// Shows a skeleton around its origin, and animates it while it is in the scene. Nothing returns to the set-up pose by
/// itself. Asking for a bone, slot, skin or animation that the skeleton lacks is a miss, except through `find...` and
/// `has...`.
class SkeletonNode : public Drawable {
public:
    /// The data's atlas has its textures.
    explicit SkeletonNode(RefPtr<const SkeletonData> data);

    const RefPtr<const SkeletonData>& getSkeletonData() const { return m_skeleton.getData(); }
    Skeleton& getSkeleton() const { return m_skeleton; }

    // Bones, slots and skins

    Bone* findBone(std::string_view name) const { return m_skeleton.findBone(name); }
    Slot* findSlot(std::string_view name) const { return m_skeleton.findSlot(name); }
    Bone* getBone(const std::string& name) const;
    Slot* getSlot(const std::string& name) const;

    bool hasSkin(std::string_view name) const { return findNamed(getSkeletonData()->skins, name) != nullptr; }
    /// An unknown skin changes nothing.
    bool setSkin(const std::string& name);
    /// Empty until one is set.
    std::string getSkinName() const;

    void setToSetupPose();
    void setBonesToSetupPose() { m_skeleton.setBonesToSetupPose(); }
    void setSlotsToSetupPose() { m_skeleton.setSlotsToSetupPose(); }

    // Animations. See AnimationPlayer for tracks, queueing and mixing.

    const SkeletonAnimation* findAnimation(std::string_view name) const;
    const SkeletonAnimation* getAnimation(const std::string& name) const;

    /// Both answer null, and change nothing, for an unknown animation. The pose follows with the next update.
    TrackEntry* playOnTrack(int track, const std::string& name, bool loop);
    TrackEntry* queueOnTrack(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track) { m_player.clear(track); }
    void clearTracks() { m_player.clearAll(); }
    TrackEntry* getTrackEntry(int track) const { return m_player.getCurrent(track); }
    void setMix(const std::string& from, const std::string& to, float duration);

    float getTimeScale() const { return m_timeScale; }
    /// A negative one plays backwards.
    void setTimeScale(float scale) { m_timeScale = scale; }

    void setStartListener(AnimationListeners::Start listener) { m_onStart = std::move(listener); }
    void setCompleteListener(AnimationListeners::Complete listener);
    void setEventListener(AnimationListeners::Event listener);

    // As a node

    /// A step of 0 poses the skeleton at once.
    void update(float seconds) override;
    /// Takes the node's scale and position into account, but not its rotation.
    Rect getBoundingBox() const override;
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& world) override;
    void describe(NodeDescription& description) const override;

protected:
    /// Calls the start listener.
    virtual void onAnimationStarted(int track);

private:
    template <class T>
    T* expect(T* found, const char* kind, const std::string& name) const;

    // Like children, bones and slots can be reached for change through a constant node.
    mutable Skeleton m_skeleton;
    AnimationPlayer m_player;
    AnimationListeners::Start m_onStart;
    float m_timeScale = 1;
};

}  // namespace tavro
