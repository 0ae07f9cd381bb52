/*
 * Finds the key that rules at a frame, lets it act on the node once as it takes over, and tweens
 * towards the next key; changing the node or the list of keys makes the next pose enter its key
 * afresh.
 */
#include "engine/timeline/TimelineTrack.h"

namespace tavro {

TimelineTrack TimelineTrack::clone() const
{
    TimelineTrack copy(m_actionTag);
    copy.m_keys.reserve(m_keys.size());
    for (const auto& key : m_keys)
        copy.m_keys.push_back(key->clone());
    return copy;
}

void TimelineTrack::setNode(Node* node)
{
    m_node = node;
    rewind();
}

void TimelineTrack::addKey(RefPtr<Keyframe> key)
{
    // Nothing sorts the keys, so they must be added in frame order, on which the search in pose
    // relies.
    m_keys.push_back(std::move(key));
    rewind();
}

void TimelineTrack::removeKeysOutside(int firstFrame, int lastFrame)
{
    std::erase_if(m_keys, [&](const auto& key) { return key->getIndex() < firstFrame || key->getIndex() > lastFrame; });
    rewind();
}

void TimelineTrack::pose(const TimelineAction& timeline, double frame)
{
    Node* node = m_node;
    if (!node || m_keys.empty())
        return;

    std::size_t reached = 0;
    while (reached < m_keys.size() && m_keys[reached]->getIndex() <= frame)
        ++reached;

    const Keyframe& key = *m_keys[reached > 0 ? reached - 1 : 0];
    if (std::exchange(m_keysReached, reached) != reached)
        key.onEnter(*node, timeline, static_cast<int>(frame));
    if (reached == 0 || reached == m_keys.size() || !key.isTween())
        return;

    // This key lies at or before the frame and the next one after it, so the divisor is above
    // zero. Keys at 10 and 20 give 0.5 at frame 15.
    const Keyframe& next = *m_keys[reached];
    const double start = key.getIndex();
    key.tweenTowards(*node, next, key.getProgress(static_cast<float>((frame - start) / (next.getIndex() - start))));
}

}  // namespace tavro
