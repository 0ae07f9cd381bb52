/*
 * Maps JSON paths to loaded skeletons, with adopt as the one way in. Loading directly reads the
 * files and adopts the result at once; the asynchronous way goes through the preloader. Returned
 * pointers are borrowed, so a caller that keeps one past a removal needs a reference of its own.
 */
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "toolkit/layout/KSLayerJsonPreload.h"

namespace tavro {

KSSkeletonDataCache* KSSkeletonDataCache::getInstance()
{
    return &immortal<KSSkeletonDataCache>();
}

KSSkeletonData* KSSkeletonDataCache::addSkeletonData(const std::string& jsonFile, const std::string& atlasFile)
{
    // A hit ignores atlasFile, so another atlas for the same JSON path has no effect until the
    // entry is removed.
    if (KSSkeletonData* cached = getSkeletonData(jsonFile))
        return cached;

    const auto data = KSSkeletonData::read(jsonFile, atlasFile);
    KSSkeletonData* added = data ? adopt(jsonFile, data) : nullptr;
    if (data && !added)
        logDebug("create skeleton atlas failed: %s, %s", jsonFile.c_str(), atlasFile.c_str());
    return added;
}

void KSSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                               void* userData, Callback callback)
{
    KSLayerJsonPreload::getInstance()->asyncPreloadSkeleton(
        jsonFile, atlasFile, userData,
        [atlasFile, callback = std::move(callback)](const std::string& file, void* data) {
            if (callback)
                callback(file, atlasFile, data);
        });
}

KSSkeletonData* KSSkeletonDataCache::adopt(const std::string& jsonFile, const RefPtr<KSSkeletonData>& data)
{
    // A skeleton whose textures fail is not stored, so the lookup below answers null.
    if (!m_skeletons.contains(jsonFile) && data->getAtlas().loadTextures())
        m_skeletons.emplace(jsonFile, data);
    return getSkeletonData(jsonFile);
}

KSSkeletonData* KSSkeletonDataCache::getSkeletonData(const std::string& jsonFile) const
{
    const auto found = m_skeletons.find(jsonFile);
    return found == m_skeletons.end() ? nullptr : found->second.get();
}

void KSSkeletonDataCache::removeUnusedSkeletonData()
{
    // A count of 1 is the map's own reference.
    std::erase_if(m_skeletons, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace tavro
