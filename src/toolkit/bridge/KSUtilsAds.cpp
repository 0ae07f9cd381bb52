// KSUtils: requests for ads, cross-promotion, ratings and analytics.

#include "engine/core/Log.h"
#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "toolkit/bridge/Packing.h"
#include "toolkit/utils/KSUtils.h"

#include <cmath>

namespace tavro {

using packing::flag;
using packing::join;

namespace {

constexpr const char* FirstPlayKey = "isFirstPlay";
constexpr const char* PlaceholderAppId = "debug_appid";
constexpr int PlayButtonDebounceMs = 3000;
constexpr int RewardVideoDebounceMs = 2000;

bool s_adsDisabled = false;
int s_lastBannerY = KSUtils::BannerAtTop;
int s_interstitialCalls = 0;

/// Negative coordinates are codes for a side of the screen, and travel as they are.
std::string packPlace(int x, int y, KSAlignment alignment)
{
    return formatText("%d,%d", x < 0 ? x : KSUtils::design2RuntimeX(x, alignment),
                      y < 0 ? y : KSUtils::design2RuntimeY(y, alignment));
}

std::string packSize(int width, int height)
{
    return formatText("%d,%d", KSUtils::design2RuntimeW(width), KSUtils::design2RuntimeH(height));
}

}  // namespace

bool KSUtils::requireStart(const char* operation)
{
    if (s_started)
        return true;

    logError("KSUtils: %s: please call ::start", operation);
    Director::instance().end();
    return false;
}

void KSUtils::showAds(Text adId, char kind, int x, int y, int width, int height, KSAlignment alignment, Size adSize)
{
    if (!requireStart("showAds"))
        return;
    s_lastBannerY = y;
    if (s_adsDisabled)
        return;

    callaction_void(PlatformAction::ShowBanner,
                    join(',', {std::string(1, kind), packPlace(x, y, alignment),
                               std::to_string(width > 0 ? design2RuntimeW(width) : width),
                               std::to_string(height > 0 ? design2RuntimeH(height) : height), adId,
                               packSize(static_cast<int>(adSize.width), static_cast<int>(adSize.height))}));
}

void KSUtils::resetAds()
{
    s_adsDisabled = false;
    s_lastBannerY = BannerAtTop;
    s_interstitialCalls = 0;
}

int KSUtils::getAdsLastPosY()
{
    return s_lastBannerY;
}

void KSUtils::hideAds()
{
    callaction_void(PlatformAction::HideBanner);
}

bool KSUtils::isAdsVisible()
{
    return callaction_retstr(PlatformAction::IsBannerShown) == "Y";
}

bool KSUtils::isAdsReallyVisible()
{
    return callaction_retstr(PlatformAction::IsBannerOnScreen) == "Y";
}

Size KSUtils::getAdsSize(char kind)
{
    constexpr float LargestSide = 1e6f;
    const auto toPixels = [](float side) { return std::abs(side) < LargestSide ? static_cast<int>(side) : 0; };

    Vec2 pixels;
    parsePositionString(callaction_retstr(PlatformAction::GetBannerSize, std::string(1, kind)), pixels.x, pixels.y);
    return {runtime2DesignW(toPixels(pixels.x)), runtime2DesignH(toPixels(pixels.y))};
}

void KSUtils::setAdsDisabled(bool disabled)
{
    s_adsDisabled = disabled;
}

bool KSUtils::isAdsDisabled()
{
    return s_adsDisabled;
}

void KSUtils::prepareAdsFullScreen(Text data)
{
    if (!s_adsDisabled)
        callaction_void(PlatformAction::PrepareFullScreenAd, data);
}

void KSUtils::showAdsFullScreen()
{
    if (!s_adsDisabled)
        callaction_void(PlatformAction::ShowFullScreenAd);
}

bool KSUtils::isInterstitialReady(KSChartboostLocation)
{
    return !s_adsDisabled && callaction_retstr(PlatformAction::IsInterstitialReady) == "1";
}

void KSUtils::showChartboost(KSChartboostLocation location)
{
    if (!s_adsDisabled)
        callaction_void(PlatformAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void KSUtils::showChartboost(int count, bool force, bool force2, KSChartboostLocation location)
{
    if (++s_interstitialCalls != count && !force && !force2)
        return;

    showChartboost(location);
    s_interstitialCalls = 0;
}

void KSUtils::showChartboostOnAppStartup(bool skip, bool force, bool force2, int count)
{
    if (!skip && !isFirstRunAfterInstall())
        showChartboost(count, force, force2, KSChartboostLocation::Startup);
}

void KSUtils::showChartboostOnAppResume(bool force, bool force2, int count)
{
    showChartboost(count, force, force2, KSChartboostLocation::Resume);
}

void KSUtils::showChartboostOnPlayButton(bool, bool force, bool force2, int count)
{
    if (!canClick("playClick", PlayButtonDebounceMs))
        return;

    Settings& settings = Settings::instance();
    if (!settings.getBool(FirstPlayKey, true)) {
        showChartboost(count, force, force2, KSChartboostLocation::Startup);
        return;
    }
    settings.setBool(FirstPlayKey, false);
    settings.flush();
}

void KSUtils::setChartboostParentControlEnabled()
{
    callaction_void(PlatformAction::EnableParentalControl);
}

bool KSUtils::isGetFreeRewardVideoReady(Text)
{
    return callaction_retstr(PlatformAction::IsRewardVideoReady) == "1";
}

void KSUtils::playGetFreeRewardVideo(Text)
{
    if (canClick("_playGetFree_", RewardVideoDebounceMs))
        callaction_void(PlatformAction::PlayRewardVideo);
}

bool KSUtils::isOfferwallReady()
{
    return callaction_retstr(PlatformAction::IsOfferwallReady) == "1";
}

void KSUtils::showOfferwall()
{
    callaction_void(PlatformAction::ShowOfferwall);
}

void KSUtils::checkOfferwallRewardOnStartup()
{
    callaction_void(PlatformAction::CheckOfferwallReward);
}

void KSUtils::showMoreGameButton(int x, int y, int width, int height, Text first, Text second, KSAlignment alignment,
                                 char side)
{
    callaction_void(PlatformAction::ShowMoreGamesButton, join(',', {packPlace(x, y, alignment), packSize(width, height),
                                                                    std::string(1, side), first, second}));
}

void KSUtils::hideMoreGameButton()
{
    callaction_void(PlatformAction::HideMoreGamesButton);
}

void KSUtils::setMoreGameFolder(Text folder)
{
    callaction_void(PlatformAction::SetMoreGamesFolder, folder);
}

void KSUtils::showMoreGameDialog(Text first, Text second)
{
    callaction_void(PlatformAction::ShowMoreGames, join(',', {first, second}));
}

void KSUtils::setMoreGameDialogClickCallbackEnabled(bool enabled)
{
    callaction_void(PlatformAction::ReportMoreGamesClicks, flag(enabled));
}

void KSUtils::setMoreGameEventCallbackEnabled()
{
    callaction_void(PlatformAction::ReportMoreGamesEvents);
}

bool KSUtils::isMoreGameEnabled()
{
    return callaction_retstr(PlatformAction::IsMoreGamesEnabled) != "0";
}

void KSUtils::updateMoreGameData(Text folder, bool option, Text appId)
{
    if (appId.empty() || appId == PlaceholderAppId)
        showMessage("ERROR", "please set APPID");
    if (requireStart("updateMoreGameData"))
        callaction_void(PlatformAction::UpdateMoreGames, join(',', {folder, flag(option), appId}));
}

void KSUtils::callRating(bool prompt, Text first, Text second, Text storeAddress, bool option)
{
    callaction_void(prompt ? PlatformAction::PromptForRating : PlatformAction::CheckRating,
                    join(',', {first, second, storeAddress, flag(option)}));
}

void KSUtils::checkRatingOnStartup(Text first, Text second, Text storeAddress, bool option)
{
    callRating(false, first, second, storeAddress, option);
}

void KSUtils::firstTimeRating(Text first, Text second, Text storeAddress)
{
    callRating(false, first, second, storeAddress, false);
}

void KSUtils::promptForRating(Text first, Text second, Text storeAddress, bool option)
{
    callRating(true, first, second, storeAddress, option);
    umengEvent0("initiativeRate");
}

void KSUtils::setRateClickCallbackEnabled(bool enabled)
{
    callaction_void(PlatformAction::ReportRatingClicks, flag(enabled));
}

void KSUtils::umengEvent(Text name, std::vector<std::string> values)
{
    values.insert(values.begin(), name);
    callaction_void(PlatformAction::AnalyticsEvent, join(',', values));
}

}  // namespace tavro
