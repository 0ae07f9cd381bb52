#pragma once

namespace tavro {

/// The code that a request to the platform side, or an answer from it, travels under. The numbers and the packing of
/// the texts bind every platform side. Flags are "1" or "0", and places and sizes are pixels.
enum class PlatformAction {
    // Requests without an answer
    OpenUrl = 1,      ///< address
    SendMail = 2,     ///< recipient|subject|body|attachment
    SharePhoto = 8,   ///< appId|path|text
    ShowBanner = 12,  ///< kind,x,y,width,height,adId,adWidth,adHeight
    HideBanner = 13,
    SplashFinished = 14,
    Exit = 16,                 ///< Shows the exit prompt, and comes back when the player confirms it.
    AddToAlbum = 17,           ///< path, or empty when the picture could not be saved
    ShowMoreGamesButton = 19,  ///< x,y,width,height,alignment,text,text
    HideMoreGamesButton = 20,
    UpdateMoreGames = 21,     ///< folder,flag,appId
    CheckRating = 22,         ///< text,text,storeAddress,flag
    PromptForRating = 23,     ///< text,text,storeAddress,flag
    SetMoreGamesFolder = 24,  ///< folder
    ShowMoreGames = 25,       ///< text,text
    ShowAward = 29,           ///< text|text
    ShowInterstitial = 31,    ///< location
    AlbumPictureSaved = 34,
    PrepareFullScreenAd = 41,  ///< text
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43,  ///< name,value,value...
    StopRecording = 46,
    StopPlayingRecording = 48,  ///< flag
    ClearNotifications = 49,
    AddNotification = 50,        ///< message|seconds|repeat|sound
    PlayRewardVideo = 51,        ///< Brings RewardVideoStarted and RewardVideoClosed.
    ShowParentsPage = 63,        ///< appId|address
    ReportMoreGamesClicks = 83,  ///< flag
    ReportRatingClicks = 86,     ///< flag
    ReportMoreGamesEvents = 89,
    ShowOfferwall = 92,
    CheckOfferwallReward = 96,
    EnableParentalControl = 97,
    ShowVerification = 108,  ///< number
    ShowSignInButton = 115,
    HideSignInButton = 116,
    Vibrate = 117,
    RegisterNotifications = 123,

    // Requests that are answered later, to the stored callback
    AskYesNo = 3,         ///< title|message, or the message alone
    ShowMessage = 7,      ///< title|message, or the message alone
    AskWithButtons = 27,  ///< title|message|button, and up to two more buttons
    OpenCamera = 30,      ///< text|flag|flag|flag|flag|flag|data
    StartRecording = 45,  ///< number,number,number,flag,number
    PlayRecording = 47,   ///< startSeconds
    PlayVideo = 90,       ///< file|skipPicture|x,y,width,height|x,y,width,height

    // Queries, answered at once
    GetAlbumFolder = 5,  ///< prefix
    GetFeedbackText = 18,
    ListFolder = 28,   ///< folder|suffix; answers the names, each followed by a bar
    BackPressed = 32,  ///< "1" when the platform side took the key
    GetDeviceType = 33,
    IsBannerShown = 36,       ///< "Y"
    GetTemporaryFolder = 40,  ///< ends with "/"
    IsRewardVideoReady = 52,  ///< "1"
    IsBannerOnScreen = 57,    ///< "Y"
    IsNetworkAvailable = 64,  ///< "Y"
    GetStoreName = 78,
    IsMoreGamesEnabled = 79,  ///< anything but "0"
    GetUptime = 80,
    IsOfferwallReady = 93,  ///< "1"
    GetBannerSize = 102,    ///< kind; answers {width,height}
    IsWifiAvailable = 104,  ///< "Y"
    GetSystemName = 106,
    GetAnalyticsDeviceType = 107,
    GetLocalizedText = 114,     ///< key
    IsInterstitialReady = 118,  ///< "1"

    // What the platform side tells the game of its own accord
    RewardVideoStarted = 54,
    RewardVideoClosed = 55,
    CustomEvent = 56,  ///< name,value
    MoreGamesShown = 68,
    MoreGamesClosed = 69,
    MoreGamesSelected = 70,
    ResumeSoundAfterAd = 76,
    OfferwallReward = 91,
    PauseSound = 94,
    ResumeSound = 95,
    InterstitialStarted = 119,
    InterstitialClosed = 120,
    InterstitialFailed = 121,
    AdClicked = 122,

    None = 0,
};

}  // namespace tavro
