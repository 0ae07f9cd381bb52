#pragma once

/// The custom events that the bridge posts, 0.1 s after the platform side's notice. Unless said otherwise, they carry
/// the notice's text.
namespace tavro::PlatformEvents {

/// Something is about to cover the game, so the touch in progress must end. It carries nothing.
constexpr const char* GameCovered = "_trGetFreeStartedKSBase";
constexpr const char* RewardVideoStarted = "trGetFreeStartedNotif";
constexpr const char* RewardVideoClosed = "trGetFreeClosedNotif";
constexpr const char* InterstitialStarted = "trInterstitialStartedNotif";
constexpr const char* InterstitialClosed = "trInterstitialClosedNotif";
constexpr const char* InterstitialFailed = "trInterstitialFailNotif";
constexpr const char* AdClicked = "trAdsClick";
/// Carries "show", "close" or "selected".
constexpr const char* MoreGames = "trMoreGameEvent";
/// Carries the result in decimal.
constexpr const char* OfferwallReward = "trOfferwallNotifi";

}  // namespace tavro::PlatformEvents
