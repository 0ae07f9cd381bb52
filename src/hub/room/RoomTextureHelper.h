#pragma once

#include "data/GameUtil.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

/// Where the picture of each house's decorated room is saved.
class RoomTextureHelper final : public Singleton<RoomTextureHelper> {
public:
    enum class SaveType { Normal };

    static std::string tagToString(int house) { return "House" + to3Number(house) + "/"; }
    static std::string saveTypeToString(SaveType type) { return type == SaveType::Normal ? "normal" : ""; }
    /// Creates the folder.
    static std::string getFileFolder(int house) { return KSUtils::getWritableFolderPath(subfolder(house)); }
    static std::string getSavePath(int house, SaveType type) { return getFileFolder(house) + fileName(type); }
    static bool fileExists(int house, SaveType type) { return KSUtils::fileExists(getSavePath(house, type)); }

    /// Empty when nothing has been saved.
    static std::string getImageFilePath(int house, SaveType type)
    {
        return fileExists(house, type) ? getSavePath(house, type) : "";
    }

    /// A failure leaves the earlier file whole. The file is written in the background: it is read again only when the
    /// map is built anew. The map shows the picture small, and the worker that saves it also makes its mipmaps.
    static bool saveImage(int house, SaveType type, RenderTexture* picture)
    {
        return GameUtil::saveRenderTexture(subfolder(house), fileName(type), picture,
                                           {.inBackground = true, .mipmaps = true});
    }

private:
    static std::string subfolder(int house) { return "Game/HouseFile/" + tagToString(house); }
    static std::string fileName(SaveType type) { return saveTypeToString(type) + ".png"; }
};

}  // namespace tavro
