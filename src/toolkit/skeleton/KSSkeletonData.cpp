/*
 * Builds a skeleton from its two files, the atlas first because the reader needs it to read the
 * JSON. Either failure is logged and ends in null, so an object made here has both parts.
 */
#include "toolkit/skeleton/KSSkeletonData.h"

#include "engine/core/Log.h"
#include "skeleton/SkeletonReader.h"

namespace tavro {

RefPtr<KSSkeletonData> KSSkeletonData::read(const std::string& jsonFile, const std::string& atlasFile)
{
    const auto atlas = Atlas::read(atlasFile);
    if (!atlas) {
        logDebug("create skeleton atlas failed: %s, %s", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }

    SkeletonReader reader(atlas);
    const auto skeletonData = reader.read(jsonFile);
    if (!skeletonData) {
        // The reader is asked for the problem, which only it knows.
        logDebug("read skeleton data file error: %s, %s, %s", reader.getProblem().c_str(), jsonFile.c_str(),
                 atlasFile.c_str());
        logDebug("create skeleton data failed: %s, %s", jsonFile.c_str(), atlasFile.c_str());
        return nullptr;
    }
    return makeRef<KSSkeletonData>(skeletonData, atlas);
}

}  // namespace tavro
