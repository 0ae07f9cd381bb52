#pragma once

#include "toolkit/skeleton/KSSkeletonData.h"

#include <functional>
#include <map>

namespace tavro {

/// Keeps each loaded skeleton once, under the path of its JSON file alone. It belongs to the main thread: workers only
/// read skeletons, and hand them over without textures.
class KSSkeletonDataCache final {
public:
    using Callback = std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData)>;

    static KSSkeletonDataCache* getInstance();

    /// The cached skeleton, or the files loaded now. When that fails it answers null, and the next call tries again.
    KSSkeletonData* addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
    /// `name` is both paths without their endings.
    KSSkeletonData* addSkeletonData(const std::string& name)
    {
        return addSkeletonData(name + ".json", name + ".atlas");
    }
    /// Loads it through the layout preloader. The callback may be empty, and also runs when loading has failed.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// Takes in what KSSkeletonData::read gave, and loads its textures. An entry that is already there stays.
    KSSkeletonData* adopt(const std::string& jsonFile, const RefPtr<KSSkeletonData>& data);
    KSSkeletonData* getSkeletonData(const std::string& jsonFile) const;

    // Nodes keep the skeletons that they show.

    void removeSkeletonData(const std::string& jsonFile) { m_skeletons.erase(jsonFile); }
    void removeUnusedSkeletonData();
    void removeAllSkeletonData() { m_skeletons.clear(); }

private:
    std::map<std::string, RefPtr<KSSkeletonData>> m_skeletons;
};

}  // namespace tavro
