/*
 * Puts screen geometry, the shared sound controller, settings and ads behind static functions that
 * keep no state of their own beyond the controller. Visible size and origin both come from
 * getVisibleRect, which depends on the wide screen test. The ad calls pass fixed arguments on to
 * KSUtils.
 */
#include "services/Common.h"

#include "data/tables/CommonTemplate.h"
#include "engine/core/Immortal.h"
#include "engine/scene/View.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

TRAudioControllerT<SoundTemplate>& Common::sound = immortal<TRAudioControllerT<SoundTemplate>>();

void Common::loadCommonEffect()
{
    for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis("Common"))
        sound.preloadOne(row->key);
}

std::string Common::getGameName(GameNumber game)
{
    return KSUtils::stringAddInt("P", toNumber(game), 3);
}

GameNumber Common::getGameNumber(const std::string& name)
{
    // Skips the leading letter, so "P006" reads as 6, PearlHunt. An empty name, or one without a
    // number after its first character, gives 0, which is none of the named games.
    return static_cast<GameNumber>(name.empty() ? 0 : std::atoi(name.c_str() + 1));
}

bool Common::isWideScreenDevice()
{
    constexpr float SixteenToNine = 1.7777778f;
    const Size window = View::instance().getWindowSize();
    // Longer over shorter side gives the same answer in portrait and landscape: 2400 by 1080 is
    // 2.22 and wide, 1024 by 768 is 1.33 and not.
    return std::max(window.width, window.height) / std::min(window.width, window.height) > SixteenToNine;
}

Rect Common::getVisibleRect()
{
    const View& view = View::instance();
    if (!isWideScreenDevice())
        return view.getVisibleRect();
    // Centres the design sideways: a window 1663 wide leaves (1663 - 1363) / 2 = 150 on each side.
    return {{(view.getWindowSize().width - DesignSize.width) / 2, 0}, DesignSize};
}

std::string Common::getSetting(const std::string& name)
{
    // The prefix is added here, so callers pass the bare name.
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem("Google:" + name);
    return row ? row->value : "";
}

Size Common::getAdsSize()
{
    return KSUtils::getAdsSize(KSUtils::BannerKind);
}

void Common::showAds(bool top)
{
    KSUtils::showAds(getSetting("GOOGLE_ADS_ID"), KSUtils::BannerKind, KSUtils::BannerCentred,
                     top ? KSUtils::BannerAtTop : KSUtils::BannerAtBottom);
}

void Common::showAds()
{
    showAds(isAdsAtTop());
}

bool Common::isAdsAtTop()
{
    return KSUtils::getAdsLastPosY() == KSUtils::BannerAtTop;
}

void Common::showChartBoost(KSChartboostLocation location, bool force, bool force2)
{
    KSUtils::showChartboost(1, force, force2, location);
}

void Common::showChartBoostOnPlayButton()
{
    KSUtils::showChartboostOnPlayButton(true, true, true, 1);
}

void Common::showHuaweiSignInButton()
{
    KSUtils::callaction_void(PlatformAction::ShowSignInButton);
}

void Common::hideHuaweiSignInButton()
{
    KSUtils::callaction_void(PlatformAction::HideSignInButton);
}

}  // namespace tavro
