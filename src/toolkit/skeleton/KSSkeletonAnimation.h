#pragma once

#include "skeleton/SkeletonNode.h"
#include "toolkit/nodes/KSNode.h"
#include "toolkit/skeleton/KSSkeletonData.h"

namespace tavro {

/// The toolkit's skeleton node. It is touched within its present bounds, carries other nodes on its bones, fades single
/// slots and puts pictures into them. SkeletonNode has the skins, the set-up pose, the time scale and the listeners.
/// An unknown animation, slot or bone is a miss and changes nothing.
class KSSkeletonAnimation : public KSNode<SkeletonNode> {
public:
    static constexpr int AllTimelines = -1;
    static constexpr float NoEventTime = -1;

    struct SlotInfo {
        Vec2 anchor;
        /// Of the slot's bone: the node's position plus its place in the skeleton.
        Vec2 position;
        Size size;
        /// The bone's own, counter-clockwise.
        float rotation = 0;
    };

    /// Neither takes null.
    explicit KSSkeletonAnimation(RefPtr<KSSkeletonData> data);
    explicit KSSkeletonAnimation(RefPtr<const SkeletonData> skeletonData);

    static RefPtr<KSSkeletonAnimation> createWithData(const RefPtr<KSSkeletonData>& data);
    static RefPtr<KSSkeletonAnimation> createWithData(const RefPtr<const SkeletonData>& skeletonData);
    /// These two share the cached skeleton, and therefore ignore the scale. `name` is both paths without their endings.
    static RefPtr<KSSkeletonAnimation> createWithFile(const std::string& name, float scale = 1);
    static RefPtr<KSSkeletonAnimation> createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale = 1);
    /// These two read a skeleton of their own, with every length multiplied by the scale.
    static RefPtr<KSSkeletonAnimation> createWithFile(const std::string& jsonFile, const RefPtr<Atlas>& atlas,
                                                      float scale = 1);
    static RefPtr<KSSkeletonAnimation> createUncached(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale = 1);

    bool isOwnsSkeletonData() const { return m_ownsSkeletonData; }
    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(std::string path) { m_skeletonDataFile = std::move(path); }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(std::string path) { m_atlasFile = std::move(path); }

    // Animations

    /// Replaces what plays on the track, and turns a negative time scale positive.
    TrackEntry* playAnimation(const std::string& name, bool loop = false, int track = 0);
    /// Starts `delay` seconds after the end of what plays or waits on the track.
    TrackEntry* addAnimation(const std::string& name, bool loop = false, int track = 0, float delay = 0);
    /// On track 0, from just before its end, with a time scale of -1.
    TrackEntry* playAnimationReverse(const std::string& name, bool loop = false);
    /// The skeleton keeps its pose.
    void stopAnimation(int track = 0) { clearTrack(track); }
    void stopAllAnimation() { clearTracks(); }

    const EventData* getEvent(std::string_view name) const { return findNamed(getSkeletonData()->events, name); }
    /// The time of the first such key, or NoEventTime.
    float getAnimationEventTime(const std::string& animation, std::string_view eventName,
                                std::optional<std::string_view> text = {}, int timelineIndex = AllTimelines) const;
    /// Empty when the track is.
    std::string getPlayingAnimationName(int track = 0) const;
    /// The last one that started there, also after it has ended.
    std::string getAnimationName(int track = 0) const;
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;

    /// A mix holds on every track.
    void setAnimationMix(const std::string& from, const std::string& to, float duration) { setMix(from, to, duration); }
    /// Between any two of them.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    // These three ignore a null entry.
    static void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0); }
    static void resumeAnimation(TrackEntry* entry, float timeScale = 1);
    static void seekAnimation(TrackEntry* entry, float time);

    // The opacity of slots

    void setSlotOpacity(const std::string& slot, std::uint8_t opacity);
    std::uint8_t getSlotOpacity(const std::string& slot) const;
    /// Replaces the slot's running fade. Without a duration, or when the slot has that opacity now, it does nothing.
    void slotFadeTo(const std::string& slot, float duration, std::uint8_t opacity);
    void slotFadeIn(const std::string& slot, float duration) { slotFadeTo(slot, duration, Opaque); }
    void slotFadeOut(const std::string& slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(const std::string& slot);
    void clearSlotFadeTo() { m_slotFades.clear(); }

    // Places. A slot's is its bone's. All of them count the root bone's position twice, so it is kept at the origin.

    Vec2 getBonePosition(const Bone* bone) const;
    Vec2 getBonePosition(const std::string& bone) const { return getBonePosition(getBone(bone)); }
    Vec2 getBoneWorldPosition(const Bone* bone) const { return bone ? toWorldSpace(getBonePosition(bone)) : Vec2(); }
    Vec2 getBoneWorldPosition(const std::string& bone) const { return getBoneWorldPosition(getBone(bone)); }
    Vec2 getSlotPosition(const std::string& slot) const { return getBonePosition(getBoneOfSlot(slot)); }
    Vec2 getSlotWorldPosition(const std::string& slot) const { return getBoneWorldPosition(getBoneOfSlot(slot)); }
    /// Where the bone lies in the slot's picture, as an anchor; zero when the slot shows no box.
    Vec2 getSlotAnchorPoint(const std::string& slot) const { return getSlotInfo(slot).value_or(SlotInfo()).anchor; }
    std::optional<SlotInfo> getSlotInfo(const std::string& slot) const;

    // Bound nodes follow with every update while they have a parent. They are watched, not held. The offset is in the
    // skeleton's space, and the rotation offset is clockwise.

    bool bindNodeToBone(Node* node, const Bone* bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    /// To the centre of the slot's box as it is now: that of the named attachment, else of the present one, else of the
    /// set-up one.
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                  bool followRotation, bool followScale, Vec2 offset = {}, float rotationOffset = 0,
                                  float scaleFactor = 1);
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, bool followRotation, bool followScale,
                                  Vec2 offset = {}, float rotationOffset = 0, float scaleFactor = 1);
    /// Removes the node's oldest binding.
    void removeBindNode(const Node* node);

    // Pictures in slots

    /// Stretches a whole picture over the box of the slot's set-up attachment, or else of its present one. `flip` turns
    /// it upside down, as the picture of a render texture needs.
    void setSlotTexture(const std::string& slot, const std::string& file, const std::string& pixelFormat = "RGBA8888",
                        bool flip = false);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flip = false);
    /// Leaves the slot without any picture.
    void clearSlotTexture(const std::string& slot);
    /// The same, but only when it shows one from setSlotTexture.
    void disposeSlotAttachment(const std::string& slot);
    /// Overwrites an attachment's pixels in its atlas page, which all skeletons of this file share. The attachment is
    /// chosen as for binding. The image has exactly its region's size; null clears it.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& file);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& file);

    // As a toolkit node

    /// A fixed hit area about the anchor, in place of the bounds.
    void setTouchAbleSize(Size size);
    /// A clone has neither the skin nor the animations.
    RefPtr<Node> clone(bool copyAll, bool clonePlainChildren) override;
    virtual RefPtr<KSSkeletonAnimation> cloneWithSkeletonData(bool withProperties, bool copyAll);

    void update(float seconds) override;
    Rect getBoundingBox() const override;
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    KSInstanceType getKSInstanceType() const override { return KSInstanceType::Skeleton; }
    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}

protected:
    void onAnimationStarted(int track) override;

private:
    struct Binding {
        WeakPtr<Node> node;
        const Bone* bone;
        /// A copy, because the attachment may be replaced and die. The identity when the bone itself is followed.
        Placement onBone;
        Vec2 offset;
        bool followRotation;
        float rotationOffset;
        bool followScale;
        float scaleFactor;
    };
    struct SlotFade {
        Slot* slot;
        /// Alpha, from 0 to 1, per second.
        float speed;
        float target;
    };

    const Bone* getBoneOfSlot(const std::string& slot) const;
    const Attachment* chooseAttachment(const Slot& slot, const std::string& name) const;
    void moveBoundNodes();
    void stepSlotFades(float seconds);
    void copyPathsTo(KSSkeletonAnimation& copy) const;

    RefPtr<KSSkeletonData> m_sharedData;
    bool m_ownsSkeletonData = false;
    std::string m_skeletonDataFile;
    std::string m_atlasFile;
    std::map<int, std::string> m_trackNames;
    std::vector<Binding> m_bindings;
    std::vector<SlotFade> m_slotFades;
};

}  // namespace tavro
