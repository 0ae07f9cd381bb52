#pragma once

#include "engine/scene/Node.h"
#include "engine/timeline/Keyframe.h"

#include <optional>
#include <vector>

namespace tavro {

/// The keys of one property of one node, in the order of their frames. Its action tag says which node that is to be.
class TimelineTrack final {
public:
    using Keys = std::vector<RefPtr<Keyframe>>;

    explicit TimelineTrack(int actionTag) : m_actionTag(actionTag) {}
    TimelineTrack(TimelineTrack&&) = default;
    TimelineTrack& operator=(TimelineTrack&&) = default;

    /// With keys of its own, and no node.
    TimelineTrack clone() const;

    int getActionTag() const { return m_actionTag; }
    /// Null when there is none, or it is gone.
    Node* getNode() const { return m_node; }
    void setNode(Node* node);

    const Keys& getKeys() const { return m_keys; }
    void addKey(RefPtr<Keyframe> key);
    void removeKeysOutside(int firstFrame, int lastFrame);

    /// Gives the node its value at a frame. Outside the keys the nearest one rules. A value that stands still is set
    /// only once, until the track is rewound.
    void pose(const TimelineAction& timeline, double frame);
    void rewind() { m_keysReached.reset(); }

private:
    int m_actionTag = 0;
    WeakPtr<Node> m_node;
    Keys m_keys;
    /// How many keys lay at or before the last pose.
    std::optional<std::size_t> m_keysReached;
};

}  // namespace tavro
