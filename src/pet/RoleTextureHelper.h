#pragma once

#include "data/Singleton.h"

#include <string>

namespace tavro {

class RenderTexture;

/// Keeps the hair that the child has painted for each pet, below the writable folder.
class RoleTextureHelper final : public Singleton<RoleTextureHelper> {
public:
    enum class SaveType { Hair };

    static std::string tagToString(int pet) { return "House" + to3Number(pet) + "/"; }
    static std::string saveTypeToString(SaveType type) { return type == SaveType::Hair ? "Hair" : ""; }
    /// Creates the folder when it is missing.
    static std::string getFileFolder(int pet);
    static std::string getSavePath(int pet, SaveType type);

    /// A failure leaves the earlier picture whole.
    static bool saveImage(int pet, SaveType type, RenderTexture* texture);
    static bool fileExists(int pet, SaveType type);
    /// Empties `path` when there is no picture.
    static bool getImageFilePath(int pet, SaveType type, std::string& path);
};

}  // namespace tavro
