#pragma once

#include "skeleton/SkeletonData.h"

namespace tavro {

/// One loaded skeleton with its atlas, shared by all nodes that show it.
class KSSkeletonData final : public Ref {
public:
    KSSkeletonData(RefPtr<const SkeletonData> skeletonData, RefPtr<Atlas> atlas)
        : m_skeletonData(std::move(skeletonData)), m_atlas(std::move(atlas))
    {
    }

    /// Reads both files but no picture, so it is safe on any thread. Null when either cannot be read.
    static RefPtr<KSSkeletonData> read(const std::string& jsonFile, const std::string& atlasFile);

    const RefPtr<const SkeletonData>& getSkeletonData() const { return m_skeletonData; }
    Atlas& getAtlas() const { return *m_atlas; }

private:
    RefPtr<const SkeletonData> m_skeletonData;
    RefPtr<Atlas> m_atlas;
};

}  // namespace tavro
