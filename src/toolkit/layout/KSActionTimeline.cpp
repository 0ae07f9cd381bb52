/*
 * Binds the tracks of a layout's timeline to nodes when it starts, and edits position keys so that
 * one play can be displaced. Tracks and nodes meet through action tags, which onStart gathers from
 * all descendants, unless an animation target takes every track. The edits that ask for a node's
 * name or position see only tracks that are already bound, so they have to follow the start. The
 * other edits work at any time.
 */
#include "toolkit/layout/KSActionTimeline.h"

#include "engine/core/Log.h"
#include "engine/timeline/Keyframes.h"
#include "toolkit/layout/KSLayerJson.h"

#include <unordered_map>
#include <unordered_set>

namespace tavro {

namespace {

// Marks a node or track without a tag. It must never take part in matching, since it would join
// unrelated nodes.
constexpr int NoActionTag = 0;

// Toolkit nodes keep the tag in their KSBase part. For other nodes the user data is read as the
// tag.
int actionTagOf(Node& node)
{
    const KSBase* base = KSBase::convertToKSBase(&node);
    return base ? base->getAnimationActionTag() : static_cast<int>(node.getUserData());
}

// The pointers are borrowed from the track, so they hold only while its keys stay in place.
std::vector<PositionKey*> positionKeysOf(const TimelineTrack& track)
{
    std::vector<PositionKey*> keys;
    for (const auto& key : track.getKeys()) {
        if (auto* position = dynamic_cast<PositionKey*>(key.get()))
            keys.push_back(position);
    }
    return keys;
}

void shift(const TimelineTrack& track, Vec2 offset)
{
    for (PositionKey* key : positionKeysOf(track))
        key->setValue(key->getValue() + offset);
}

}  // namespace

RefPtr<KSActionTimeline> KSActionTimeline::create()
{
    return makeRef<KSActionTimeline>();
}

// The copy constructor passes on the base part alone, so a clone starts without an animation
// target.
ActionPtr KSActionTimeline::clone() const
{
    return makeRef<KSActionTimeline>(*this);
}

bool KSActionTimeline::isDone() const
{
    // Pausing is not enough to end: a timeline paused at frame 10 of a range up to 40 stays on its
    // node.
    return !isPlaying() && getCurrentFrame() >= getRange().end;
}

void KSActionTimeline::onStart(Node& target)
{
    TimelineAction::onStart(target);
    // A target that has gone reads as null, and the tracks then bind by tag.
    if (m_animationTarget) {
        for (TimelineTrack& track : getTracks())
            track.setNode(m_animationTarget);
        return;
    }

    std::unordered_map<int, Node*> nodesByTag;
    // When two nodes share a tag, the one visited later gets the tracks.
    foreachNodeDescendant(target, [&](Node& node) { nodesByTag[actionTagOf(node)] = &node; });
    nodesByTag.erase(NoActionTag);
    // The lookup adds a null entry for a tag without a node, which also unbinds a track from an
    // earlier start.
    for (TimelineTrack& track : getTracks())
        track.setNode(nodesByTag[track.getActionTag()]);
}

void KSActionTimeline::gotoFrame(Node& node, int /*frame*/)
{
    startWithTarget(node);
    pauseAt(0);
}

void KSActionTimeline::stopAllNodeAction(Node& node) const
{
    std::unordered_set<int> tags;
    for (const TimelineTrack& track : getTracks())
        tags.insert(track.getActionTag());
    // Otherwise a track without a tag would stop the actions of every untagged node.
    tags.erase(NoActionTag);

    foreachNodeDescendant(node, [&](Node& descendant) {
        if (tags.contains(actionTagOf(descendant)))
            descendant.stopAllActions();
    });
}

float KSActionTimeline::getAnimationDuration(const std::string& name) const
{
    const auto range = name.empty() ? FrameRange{0, getFrameCount()} : findAnimation(name);
    if (!range) {
        reportMiss("The timeline has no animation \"%s\" to measure", name.c_str());
        return 0;
    }
    // Frames 30 to 90 at speed 2 last 60 / (2 * FramesPerSecond) seconds. A speed of 0 or less
    // gives 0 instead of a division by it.
    const double frames = static_cast<double>(range->end) - range->start;
    return getTimeSpeed() > 0 ? static_cast<float>(frames / (getTimeSpeed() * FramesPerSecond)) : 0;
}

void KSActionTimeline::removeOtherAnimationTimeline(const std::string& name, bool stripFrames)
{
    const auto range = findAnimation(name);
    if (!range)
        return;

    // Relies on the keys standing in rising frame order. For an animation from 20 to 40, a track
    // with keys at 0 and 60 stays because it spans the animation, and one without keys stays too.
    std::erase_if(getTracks(), [&](const TimelineTrack& track) {
        const auto& keys = track.getKeys();
        return !keys.empty() && (keys.back()->getIndex() < range->start || keys.front()->getIndex() > range->end);
    });
    if (!stripFrames)
        return;

    for (TimelineTrack& track : getTracks())
        track.removeKeysOutside(range->start, range->end);
}

KSActionTimeline* KSActionTimeline::setPositionFrameOffset(Vec2 offset)
{
    for (const TimelineTrack& track : getTracks())
        shift(track, offset);
    return this;
}

KSActionTimeline* KSActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset)
{
    for (const TimelineTrack& track : getTracks()) {
        if (track.getNode() && track.getNode()->getName() == nodeName)
            shift(track, offset);
    }
    return this;
}

KSActionTimeline* KSActionTimeline::setPositionFrameRelative(const Node* node)
{
    return node ? setPositionFrameOffset(node->getPosition()) : this;
}

KSActionTimeline* KSActionTimeline::setFirstKeyframePosition()
{
    // Tracks without a node or without position keys are passed over.
    for (const TimelineTrack& track : getTracks()) {
        if (const auto keys = positionKeysOf(track); !keys.empty() && track.getNode())
            keys.front()->setValue(track.getNode()->getPosition());
    }
    return this;
}

KSActionTimeline* KSActionTimeline::setLastKeyframePosition(Vec2 position)
{
    for (const TimelineTrack& track : getTracks()) {
        if (const auto keys = positionKeysOf(track); !keys.empty())
            keys.back()->setValue(position);
    }
    return this;
}

KSActionTimeline* KSActionTimeline::setKeyframePosition(int index, Vec2 position)
{
    for (const TimelineTrack& track : getTracks()) {
        // The range is checked for each track: index 2 changes a track with three position keys
        // and leaves one with two alone.
        if (const auto keys = positionKeysOf(track); index >= 0 && index < std::ssize(keys))
            keys[static_cast<std::size_t>(index)]->setValue(position);
    }
    return this;
}

void KSActionTimeline::foreachNodeDescendant(const Node& node, const std::function<void(Node&)>& visit)
{
    for (const auto& child : node.getChildren()) {
        visit(*child);
        // The nodes inside a nested layout belong to its own timeline, and their tags must not
        // compete with those out here.
        if (!dynamic_cast<const KSLayerJson*>(child.get()))
            foreachNodeDescendant(*child, visit);
    }
}

}  // namespace tavro
