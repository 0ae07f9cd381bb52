/*
 * Maps a pet and a save type to one picture file, with saving and lookup built from the same
 * folder and name so that they meet.
 */
#include "pet/RoleTextureHelper.h"

#include "data/GameUtil.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
const std::string Folder = "Game/HouseFile/Pet/";
constexpr const char* Extension = ".png";
}  // namespace

std::string RoleTextureHelper::getFileFolder(int pet)
{
    return KSUtils::getWritableFolderPath(Folder + tagToString(pet));
}

std::string RoleTextureHelper::getSavePath(int pet, SaveType type)
{
    return getFileFolder(pet) + saveTypeToString(type) + Extension;
}

bool RoleTextureHelper::saveImage(int pet, SaveType type, RenderTexture* texture)
{
    // The folder goes in relative here, while getFileFolder sends the same one through
    // getWritableFolderPath.
    return GameUtil::saveRenderTexture(Folder + tagToString(pet), saveTypeToString(type) + Extension, texture);
}

bool RoleTextureHelper::fileExists(int pet, SaveType type)
{
    return KSUtils::fileExists(getSavePath(pet, type));
}

bool RoleTextureHelper::getImageFilePath(int pet, SaveType type, std::string& path)
{
    // The path is written in both cases, so a caller's earlier value does not survive a miss.
    path = fileExists(pet, type) ? getSavePath(pet, type) : "";
    return !path.empty();
}

}  // namespace tavro
