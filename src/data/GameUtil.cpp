#include "data/GameUtil.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <map>
#include <memory>

namespace tavro {

namespace {

constexpr const char* LoadingPictureFolder = "Game/Advertisement/";
constexpr const char* LoadingPictureFile = "ads.png";

/// Saves of one file take turns on a worker of its own, and those of different files run side by side. The program
/// waits for them at its exit.
BackgroundWork& getSaver(const std::string& path)
{
    static std::map<std::string, std::unique_ptr<BackgroundWork>> savers;
    auto& saver = savers[path];
    if (!saver)
        saver = std::make_unique<BackgroundWork>(1, BackgroundWork::AtExit::FinishWaiting);
    return *saver;
}

/// The folder is made with the file, so that the first cause of a failure is told: without the folder, the write
/// could only say that there is no such file. Nobody at the desktop reads the log, and what the child made since the
/// last good save would be lost.
bool writePicture(const Image& image, const std::string& folder, const std::string& path)
{
    std::error_code error;
    if (!Files::createFolders(folder, error)) {
        logError("Cannot create the folder %s: %s", folder.c_str(), error.message().c_str());
        NoticeBoard::instance().reportSave(path, error, folder);
        return false;
    }
    const bool saved = image.save(path, true, error);
    NoticeBoard::instance().reportSave(path, error);
    return saved;
}

void flushIf(bool wanted)
{
    if (wanted)
        Settings::instance().flush();
}

bool isStored(const std::string& key)
{
    return Settings::instance().find(key) != nullptr;
}

}  // namespace

const std::map<int, std::string>& GameUtil::getPersonNameMap()
{
    static const std::map<int, std::string> names{{1, "Zired"}, {2, "Toby"}, {3, "Beka"}, {4, "Loki"}, {5, "Audra"}};
    return names;
}

const std::map<int, std::string>& GameUtil::getGameNameMap()
{
    static const std::map<int, std::string> names{{1, "P001_makeup"},   {2, "P002_model"},    {3, "P003_surf"},
                                                  {4, "P004_popmatch"}, {5, "P005_icedrink"}, {6, "P006_seabed"}};
    return names;
}

std::string GameUtil::getGameName(int game)
{
    return isUsefulGameNumber(game) ? getGameNameMap().at(game) : "";
}

void GameUtil::setGamePersonTag(int pet)
{
    m_gamePersonTag = std::clamp(pet, HouseMin, HouseMax);
}

void GameUtil::gameUnFinishClearLastAllIndex()
{
    m_lastGameIndex = 0;
    m_gamePersonTag = 0;
}

bool GameUtil::saveRenderTexture(const std::string& folder, const std::string& file, RenderTexture* texture,
                                 PictureSaving how)
{
    if (!texture)
        return false;

    // Read as the texture holds it, bottom row first, which is also the order of its mipmaps.
    const auto image = std::make_shared<Image>(texture->toImage(RenderTexture::RowOrder::BottomFirst));
    const auto mipmaps = std::make_shared<std::vector<Image>>();
    const std::string fullFolder = withTrailingSlash(Files::instance().getWritablePath() + folder);
    const std::string path = fullFolder + file;
    TextureCache::instance().remove(path);
    const auto save = [image, mipmaps, fullFolder, path, wanted = how.mipmaps] {
        if (wanted)
            *mipmaps = image->makeMipmaps();
        image->flipVertically();
        // Loading premultiplies, so saved as it is, a soft edge would come back darker each time.
        image->convertTo(Alpha::Straight);
        return writePicture(*image, fullFolder, path);
    };
    BackgroundWork::Function giveMipmaps;
    if (how.mipmaps) {
        giveMipmaps = [picture = texture->getTexture(), version = texture->getTexture()->getContentVersion(), mipmaps] {
            if (picture->getContentVersion() == version)
                picture->setMipmaps(*mipmaps);
        };
    }
    if (!how.inBackground) {
        const bool saved = save();
        if (giveMipmaps)
            giveMipmaps();
        return saved;
    }

    getSaver(path).run([save] { save(); }, giveMipmaps);
    return true;
}

void GameUtil::saveLoadingAds(RenderTexture* texture)
{
    saveRenderTexture(LoadingPictureFolder, LoadingPictureFile, texture);
}

std::string GameUtil::getLoadingAdsFile()
{
    return KSUtils::getWritableFolderPath(LoadingPictureFolder) + LoadingPictureFile;
}

bool GameUtil::loadingAdsExist()
{
    return Files::instance().exists(getLoadingAdsFile());
}

void GameUtil::saveXmlInt(const std::string& key, int value, bool flush)
{
    Settings::instance().setInt(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlFloat(const std::string& key, float value, bool flush)
{
    Settings::instance().setFloat(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlBool(const std::string& key, bool value, bool flush)
{
    Settings::instance().setBool(key, value);
    flushIf(flush);
}

void GameUtil::saveXmlString(const std::string& key, const std::string& value, bool flush)
{
    Settings::instance().setString(key, value);
    flushIf(flush);
}

bool GameUtil::getXmlInt(const std::string& key, int& value)
{
    value = Settings::instance().getInt(key, value);
    return isStored(key);
}

bool GameUtil::getXmlFloat(const std::string& key, float& value)
{
    value = Settings::instance().getFloat(key, value);
    return isStored(key);
}

bool GameUtil::getXmlString(const std::string& key, std::string& value)
{
    value = Settings::instance().getString(key, value);
    return isStored(key);
}

bool GameUtil::getXmlBool(const std::string& key)
{
    return Settings::instance().getBool(key);
}

}  // namespace tavro
