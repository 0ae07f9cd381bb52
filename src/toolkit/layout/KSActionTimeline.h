#pragma once

#include "engine/timeline/TimelineAction.h"

namespace tavro {

class Value;

/// The timeline of a layout. It finds its nodes by their action tags, can be played displaced or on another node, and
/// leaves its node when it has ended. A layout keeps one as its master and plays clones of it.
class KSActionTimeline final : public TimelineAction {
public:
    /// The action tag of a layout's running timelines.
    static constexpr int Tag = 32019;

    KSActionTimeline() = default;
    KSActionTimeline(const KSActionTimeline& other) : TimelineAction(other) {}

    static RefPtr<KSActionTimeline> create();
    ActionPtr clone() const override;
    bool isDone() const override;

    /// Binds the tracks to the node's descendants, or all of them to the animation target.
    void startWithTarget(Node& node) { start(node); }
    /// Binds the tracks and parks at frame 0, whatever frame is asked for.
    void gotoFrame(Node& node, int frame);
    /// Takes effect at the next start.
    void setAnimationTarget(Node* target) { m_animationTarget = target; }
    /// Stops the actions of every descendant for which there is a track.
    void stopAllNodeAction(Node& node) const;

    /// In seconds; of the whole timeline for an empty name. An unknown name is a miss, and gives 0.
    float getAnimationDuration(const std::string& name) const;
    /// Drops the tracks that lie wholly before or after the animation, and with `stripFrames` every key outside it.
    void removeOtherAnimationTimeline(const std::string& name, bool stripFrames);

    // These change position keys, and answer the timeline so that calls can be chained.

    KSActionTimeline* setPositionFrameOffset(Vec2 offset);
    KSActionTimeline* setPositionFrameOffset(std::string_view nodeName, Vec2 offset);
    /// Shifts every key by the node's position.
    KSActionTimeline* setPositionFrameRelative(const Node* node);
    /// Lets each track start from where its node stands now.
    KSActionTimeline* setFirstKeyframePosition();
    KSActionTimeline* setLastKeyframePosition(Vec2 position);
    /// `index` counts each track's position keys from 0.
    KSActionTimeline* setKeyframePosition(int index, Vec2 position);

    /// Depth first. Nested layouts are visited, but not entered.
    static void foreachNodeDescendant(const Node& node, const std::function<void(Node&)>& visit);

    // Reading

    /// The timeline in the body of a layout file, or null when it has none.
    static RefPtr<KSActionTimeline> createActionTimeline(const Value& body);
    static TimelineTrack readTimeline(const Value& json);
    static RefPtr<Keyframe> readVisibleFrame(const Value& json);
    static RefPtr<Keyframe> readPositionFrame(const Value& json);
    static RefPtr<Keyframe> readScaleFrame(const Value& json);
    static RefPtr<Keyframe> readRotationSkewFrame(const Value& json);
    static RefPtr<Keyframe> readColorFrame(const Value& json);
    static RefPtr<Keyframe> readEventFrame(const Value& json);
    static RefPtr<Keyframe> readTextureFrame(const Value& json);
    static RefPtr<Keyframe> readAlphaFrame(const Value& json);
    static RefPtr<Keyframe> readAnchorPointFrame(const Value& json);
    static RefPtr<Keyframe> readZOrderFrame(const Value& json);
    static RefPtr<Keyframe> readInnerActionFrame(const Value& json);
    static void readFrameEasingData(Keyframe& frame, const Value& json);

private:
    void onStart(Node& target) override;

    WeakPtr<Node> m_animationTarget;
};

}  // namespace tavro
