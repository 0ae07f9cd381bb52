#pragma once

#include "engine/core/Geometry.h"
#include "services/GameNumber.h"
#include "services/TRAudioControllerT.h"

#include <string>

namespace tavro {

enum class KSChartboostLocation;

/// The size that every screen is designed for.
constexpr Size DesignSize{1363, 768};
/// How far backdrops are drawn past each side of the design, so that a wide screen sees no border.
constexpr float BackdropMargin = 220;

/// The visible size over the design size, set at launch.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

/// What all screens share: the keyed sounds, the facts of the screen, the product's settings and the ads.
class Common final {
public:
    static TRAudioControllerT<SoundTemplate>& sound;

    /// Preloads the sounds of the group "Common".
    static void loadCommonEffect();

    /// "P" and the number in three digits, and back.
    static std::string getGameName(GameNumber game);
    static GameNumber getGameNumber(const std::string& name);

    /// Wider than 16 to 9. Such a screen shows the design in its middle.
    static bool isWideScreenDevice();
    static Size getVisibleSize() { return getVisibleRect().size(); }
    static Vec2 getVisibleOrigin() { return getVisibleRect().origin(); }
    static Rect getVisibleRect();

    /// The value of a row of CommonTemplate, such as "THIS_APP_ID", or empty.
    static std::string getSetting(const std::string& name);

    static Size getAdsSize();
    static void showAds(bool top);
    /// On the side of the last banner.
    static void showAds();
    static bool isAdsAtTop();
    static void showChartBoost(KSChartboostLocation location, bool force, bool force2);
    static void showChartBoostOnPlayButton();
    static void showHuaweiSignInButton();
    static void hideHuaweiSignInButton();
};

}  // namespace tavro
