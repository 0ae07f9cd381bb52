#pragma once

#include "data/Singleton.h"
#include "engine/core/Geometry.h"

#include <map>
#include <string>

namespace tavro {

class RenderTexture;

/// How GameUtil::saveRenderTexture saves.
struct PictureSaving final {
    /// The answer then only says that the pixels could be read, and the file may still be the earlier one for a
    /// while.
    bool inBackground = false;
    /// The picture also gets mipmaps, made from the pixels read for the file, unless it is drawn into before they
    /// are ready. Until then it has none.
    bool mipmaps = false;
};

/// What all screens share: the current pet, the last chosen game, the ranges of their numbers, and the way to the
/// saved settings.
class GameUtil final : public Singleton<GameUtil> {
public:
    /// The mini-games are 1 to GameCount.
    static constexpr int GameCount = 6;
    /// Each pet owns the house of its own number.
    static constexpr int HouseMin = 1;
    static constexpr int HouseMax = 5;
    /// A gift's level is the stars of the game that earned it.
    static constexpr int GiftLevelMin = 1;
    static constexpr int GiftLevelMax = 3;

    static constexpr float PickUpSeconds = 0.1f;
    static constexpr float PutBackSeconds = 0.2f;
    static constexpr float PressedItemScale = 1.05f;
    static constexpr float ButtonPressSeconds = 0.1f;
    static constexpr float PressedButtonScale = 0.9f;

    static constexpr const char* ArrowPicture = "game/common/arrow.png";
    static constexpr Vec2 ArrowAnchor{0, 0.5f};
    static constexpr const char* MaskPicture = "game/common/mask.png";
    static constexpr const char* FingerSkeleton = "game/skeleton/common/finger";
    static constexpr const char* BrushPen = "pen/solid_brush.png";
    static constexpr const char* SolidPen = "pen/solid_32.png";
    static constexpr const char* Change01Particle = "particles/change01.plist";
    static constexpr const char* Change02Particle = "particles/change02.plist";
    static constexpr const char* Correct01Particle = "particles/correct01.plist";
    static constexpr const char* Correct02Particle = "particles/correct02.plist";
    static constexpr const char* Correct03Particle = "particles/correct03.plist";
    static constexpr const char* Correct04Particle = "particles/correct04.plist";
    static constexpr const char* Correct05Particle = "particles/correct05.plist";
    static constexpr const char* CompleteStepParticle = "particles/complete_step.plist";
    static constexpr const char* CompleteEndParticle = "particles/complete_end.plist";

    static bool isUsefulGameNumber(int game) { return game >= 1 && game <= GameCount; }
    static bool isUsefulHouseNumber(int house) { return house >= HouseMin && house <= HouseMax; }
    static bool isUsefulLevelUpNumber(int level) { return level >= GiftLevelMin && level <= GiftLevelMax; }
    static int getUsefulGameNumber(int game) { return isUsefulGameNumber(game) ? game : 1; }
    static int getUsefulHouseNumber(int house) { return isUsefulHouseNumber(house) ? house : HouseMin; }

    static const std::map<int, std::string>& getPersonNameMap();
    static const std::map<int, std::string>& getGameNameMap();
    /// Empty for anything but a mini-game.
    static std::string getGameName(int game);

    /// The current pet, or 0 for none.
    int getGamePersonTag() const { return m_gamePersonTag; }
    void setGamePersonTag(int pet);
    /// The mini-game that a room was last left for, or 0.
    int getLastGameIndex() const { return m_lastGameIndex; }
    void setLastGameIndex(int game) { m_lastGameIndex = game; }
    /// Forgets both.
    void gameUnFinishClearLastAllIndex();

    /// Visits to mini-games since the last interstitial.
    int getInterstitialCount() const { return m_interstitialCount; }
    void setInterstitialCount(int count) { m_interstitialCount = count; }

    /// Saves a picture below the writable folder. A failure leaves an earlier file whole, and is told as a save that
    /// fails.
    static bool saveRenderTexture(const std::string& folder, const std::string& file, RenderTexture* texture,
                                  PictureSaving how = {});
    /// The bath game's poster, which the loading screen shows.
    static void saveLoadingAds(RenderTexture* texture);
    static std::string getLoadingAdsFile();
    static bool loadingAdsExist();

    static void saveXmlInt(const std::string& key, int value, bool flush);
    static void saveXmlFloat(const std::string& key, float value, bool flush);
    static void saveXmlBool(const std::string& key, bool value, bool flush);
    static void saveXmlString(const std::string& key, const std::string& value, bool flush);
    /// These three answer false, and leave `value` as it is, when the key is missing.
    static bool getXmlInt(const std::string& key, int& value);
    static bool getXmlFloat(const std::string& key, float& value);
    static bool getXmlString(const std::string& key, std::string& value);
    static bool getXmlBool(const std::string& key);

private:
    int m_gamePersonTag = HouseMin;
    int m_lastGameIndex = 0;
    int m_interstitialCount = 0;
};

}  // namespace tavro
