#pragma once

#include "skeleton/SkeletonData.h"

namespace tavro {

class Value;

/// Reads skeleton files, on any thread. See docs/formats.md.
class SkeletonReader final {
public:
    /// `scale` multiplies every length.
    explicit SkeletonReader(RefPtr<const Atlas> atlas, float scale = 1) : m_atlas(std::move(atlas)), m_scale(scale) {}

    /// Null, with one log line that names the file, when it is missing or malformed.
    RefPtr<SkeletonData> read(const std::string& file);
    RefPtr<SkeletonData> parse(std::string_view text, const std::string& nameForLog);

    /// Why the last call failed.
    const std::string& getProblem() const { return m_problem; }

private:
    template <class T>
    using Timelines = std::vector<SkeletonAnimation::Timeline<T>>;

    RefPtr<SkeletonData> build(const std::optional<Value>& root, const std::string& file);
    void readBone(const Value& json);
    void readSlot(const Value& json);
    void readSkin(const Value& json);
    RefPtr<const Attachment> readAttachment(const Value& json);
    std::vector<Attachment::MeshPoint> readMesh(const Value& json);
    void readAnimation(const Value& json);
    std::vector<SkeletonEvent> readEvents(const Value& keys);
    template <class T, class ReadValue>
    void readTimeline(const Value& keys, std::size_t target, Timelines<T>& timelines, ReadValue readValue);
    template <class T>
    void requireOrder(const std::vector<T>& keys);

    Placement readPlacement(const Value& json) const;
    Vec2 readOffset(const Value& json) const;
    ColorF readColor(const Value& text);
    template <class T>
    std::size_t requireIndex(const std::vector<T>& items, const std::string& name);
    /// Only the first problem is kept. Reading goes on, and its result is thrown away.
    void fail(std::string problem);

    RefPtr<const Atlas> m_atlas;
    float m_scale;
    RefPtr<SkeletonData> m_data;
    std::string m_problem;
    /// Whether the problem is a region that the atlas lacks.
    bool m_blamesAtlas = false;
};

}  // namespace tavro
