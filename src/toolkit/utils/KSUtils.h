#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "toolkit/bridge/PlatformAction.h"
#include "toolkit/utils/CurveFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavro {

class Image;
class Node;
class ParticleSystem;
class RenderTexture;
class Scene;
class Texture;

/// What a design coordinate is measured from when the screen's shape differs from the design's.
enum class KSAlignment { Design = 0, LeftOrBottom = 1, RightOrTop = 2 };
/// The occasion of an interstitial ad. The play button counts as the start-up.
enum class KSChartboostLocation { Default = 0, Startup = 1, Resume = 2, Loading = 3 };
enum class KSFileOrder { AsListed = 0, Ascending = 1, Reversed = 2 };

/// The toolkit's services that belong to no node. Each subject below has a source file of its own, here or in
/// toolkit/bridge. Main thread only.
class KSUtils final {
public:
    using Text = const std::string&;
    /// For the few texts whose absence means something else than the empty text.
    using OptionalText = std::optional<std::string>;
    using Points = std::vector<Vec2>;
    using ActionCallback = std::function<void(int result, const std::string& data)>;

    KSUtils() = delete;

    // Start-up, time and chance

    /// Notes the run in the saved settings, once per process.
    static void start();
    /// Forgets what the process has done so far (the start, the ads, the accepted clicks, the platform side's kept
    /// answers, the effects and the music), as if it had just begun. One test process runs many tests.
    static void reset();
    /// True throughout the first run.
    static bool isFirstRunAfterInstall();
    /// True only until the first run's start.
    static bool isInstallRun();
    static void onAppResume(bool /*afterLongAbsence*/) {}
    static std::string getSystemLanguage() { return "CN"; }

    /// Calendar time, which the user can set back.
    static std::int64_t millisecond();
    static std::string getSystemYMDHMS();
    static std::string getSystemYMD();
    /// False while no more than `milliseconds` have passed since the last accepted click of that name.
    static bool canClick(Text name, std::int64_t milliseconds);
    /// Calls the function once. Nothing cancels it, so it should watch the nodes it needs with a WeakPtr.
    static void delayExecute(float delay, std::function<void(float)> function);

    static void randomize();
    /// From 0 to |count| - 1, and 0 for 0.
    static int randomInt(int count);

    // Text. An operation on a std::string changes it; the one on a C string answers a changed copy.

    /// Appends the value, padded with zeros to at least `digits`.
    static void stringAddInt(std::string& text, int value, int digits);
    [[nodiscard]] static std::string stringAddInt(const char* prefix, int value, int digits);
    /// Replaces the first occurrence, and answers whether there was one.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replace(const char* text, std::string_view from, std::string_view to);
    /// Also replaces the occurrences that its replacements form, unless that would not end.
    static bool replaceAll(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replaceAll(const char* text, std::string_view from, std::string_view to);
    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    /// Appends the pieces between runs of delimiters. Only the first piece can be empty.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);
    /// Appends the numbers of "1,2,3". A stray comma makes the field after it read as 0.
    static void parseIntString(std::string_view text, std::vector<int>& numbers);
    /// Reads "{x,y}". Without a comma, both keep their values.
    static void parsePositionString(std::string_view text, float& x, float& y);
    static void parsePositionCString(const char* text, float& x, float& y) { parsePositionString(text, x, y); }
    /// Reads "red|green|blue", or gives black.
    static Color3 parseColorString(Text text);

    // Geometry. Angles are counter-clockwise from the x axis. Runtime pixels count from the picture's bottom left.

    static int design2RuntimeX(int x, KSAlignment alignment);
    static int design2RuntimeY(int y, KSAlignment alignment);
    static int design2RuntimeW(int width);
    static int design2RuntimeH(int height) { return design2RuntimeW(height); }
    static float runtime2DesignW(int width);
    static float runtime2DesignH(int height) { return runtime2DesignW(height); }

    static float radianToDegree(float radians) { return toDegrees(radians); }
    static float degreeToRadian(float degrees) { return toRadians(degrees); }
    /// The slope of the line through both points, between a quarter turn down and a quarter turn up.
    static float twoPointRadian(Vec2 a, Vec2 b);
    /// The direction from b to a, within one turn. Equal points give half a turn.
    static float twoPointRadianNormal(Vec2 a, Vec2 b);
    static float twoPointDegreeNormal(Vec2 a, Vec2 b) { return toDegrees(twoPointRadianNormal(a, b)); }
    /// The smaller angle between two directions that are less than a turn apart.
    static float subDegree(float a, float b);
    /// Scales the rectangle about its centre.
    static void zoomRect(Rect& rect, float factor) { rect = Rect::around(rect.center(), rect.size() * factor); }

    static Points cloneCcpArray(const Points& points) { return points; }
    static void clearCcpArray(Points& points) { points.clear(); }
    /// Also gives the list's memory back.
    static void releaseCcpArray(Points& points) { points = Points(); }

    // Nodes

    /// Whether the node and all its ancestors are visible.
    static bool isVisibleInParent(const Node* node);
    static Vec2 getNodeToWorldScale(const Node* node);
    static float getNodeToWorldRotation(const Node* node) { return getNodeToWorldRotationXY(node).x; }
    static Vec2 getNodeToWorldRotationXY(const Node* node);
    // Both look at the direct children before anything deeper.
    static Node* findChildByTag(const Node* node, int tag);
    static Node* findChildByNameStartWith(const Node* node, std::string_view prefix);
    static Rect calculateAABBInWorld(const Node* node);
    static Rect combineAABBInWorld(const Rect& rect, const Node* node);
    /// The list ends at a null. An empty one gives the zero rectangle.
    static Rect combineAABBInWorld(const std::vector<const Node*>& nodes);
    /// Changes the anchor and keeps an unrotated node where it is.
    static void setNodeAnchorPoint(Node* node, Vec2 anchor);
    /// Changes the anchor and keeps the node where it is, however it is turned.
    static void setNodeAnchorPoint2(Node* node, Vec2 anchor);
    static void showScene(const RefPtr<Scene>& scene, float fadeSeconds = 0);
    /// Adds a particle system, named after its file, to the parent. Null when the file cannot be loaded.
    static ParticleSystem* playParticle(Text file, Node* parent, int zOrder = 0, bool autoRemove = true,
                                        bool atParentCentre = true, Vec2 position = {}, float scale = 1,
                                        float rotation = 0);

    // Files and their names

    static bool fileExists(Text path);
    /// Ends with "/". The subfolder is created when it is missing.
    static std::string getWritableFolderPath(Text subfolder = {});
    static std::string getCachesFolderPath(Text subfolder = {}) { return getWritableFolderPath(subfolder); }
    static bool deleteFile(Text path);
    static bool copyFile(Text from, Text to);
    /// The same, with the reason of a write that failed. A read that failed leaves `error` empty.
    static bool copyFile(Text from, Text to, std::error_code& error);
    /// Appends the paths of the folder's files that end with `suffix`. The order applies to the whole list.
    static void getFolderFiles(Text folder, std::vector<std::string>& paths, Text suffix,
                               KSFileOrder order = KSFileOrder::AsListed);

    /// Up to and including the last "/".
    static std::string getFilePath(Text path);
    static std::string getFileName(Text path);
    /// The number that the file's name starts with; -1 for a path without a folder or an ending.
    static int getFileNameNo(Text path);
    /// "a_sel.png" without "_sel" is "a.png". What stands between the suffix and the ending goes too.
    static std::string removeFileSuffix(Text path, Text suffix);
    /// Puts the suffix and `extra` before the ending, in place of an earlier such suffix.
    static std::string addFileSuffix(Text path, Text suffix, Text extra = {});
    static std::string addFileSuffix(Text path, Text suffix, int number);
    static std::string createFileName(Text prefix, int number, int digits, Text ending = ".png");
    /// Such as "tile01-02.png".
    static std::string createFileNameSuffix(Text prefix, int first, int second, int digits);
    static std::vector<std::string> createFileList(Text prefix, int count, int first, int digits);
    static void deleteFileList(std::vector<std::string>& names) { names.clear(); }

    // Curve files. A curve that needs a point which the file lacks is left out.

    static std::vector<std::vector<CurvePoint>> preReadBezierPlist(Text path);
    static std::vector<Points> readBezierPonitsFromPlist(Text path, int spacing, int samples);
    static std::vector<CurveFile::Actions> readBezierActionPlist(Text path, float segmentSeconds, bool closed);
    /// Appends points of a cubic curve, about `spacing` apart and without its end. `samples` estimate its length.
    static void getPointVector(Points& points, Vec2 from, Vec2 firstControl, Vec2 secondControl, Vec2 to, int spacing,
                               int samples);

    // The last screenshot: one image or one file, until the next capture or its release

    /// Draws a rectangle of the node, or the visible area for one of no width. With `frameSize` the picture has the
    /// screen's pixels, otherwise one to the point.
    static RefPtr<Texture> captureScreen(Node* node, Rect rect, bool frameSize);
    static RefPtr<Texture> captureScreen(Node* node, bool frameSize);
    static RefPtr<Texture> captureScreenFromRender(RenderTexture* renderTexture);
    static RefPtr<Texture> captureScreenFromFile(Text path);
    static void releaseLastScreenShot();
    static RefPtr<Texture> getLastScreenShotTexture();
    static const Image* getLastScreenShotImage();
    static bool saveLastScreenShot(Text path, bool asJpg, bool unpremultiply);
    /// Saves into the temporary folder and answers the path, or the empty text when that fails.
    static std::string saveLastScreenShot(bool asJpg, bool unpremultiply);
    /// Tells the platform side where the picture was saved, or that it could not be. What killed saves of earlier
    /// pictures with the same prefix left in the album is removed first.
    static void saveLastScreenShotToSystemAlbum(Text prefix, bool asJpg, bool unpremultiply);
    /// Of the last save of the screenshot that failed to write: its folder and why, for the platform side to tell.
    /// Empty after a save that succeeded, or that had no folder or no picture to write.
    static const std::string& getLastScreenShotFailure();

    /// True only while a capture draws.
    static inline bool s_isCaptureScreen = false;
    static inline bool s_isCaptureScreenFrameSize = false;
    /// Where the captured node stands during the capture.
    static inline Vec2 s_isCaptureScreenOffset;

    // Sound as a whole. The two mute switches are saved.

    static bool getIsBGMusicMute();
    static void setIsBGMusicMute(bool mute);
    static bool getIsEffectMute();
    static void setIsEffectMute(bool mute);
    static void setVolume0ToMute(bool enabled) { s_volume0ToMute = enabled; }
    /// Silences everything while an ad covers the game. The sounds run on.
    static void pauseGameSound();
    static void resumeGameSound();
    /// Halts everything while the app is in the background.
    static void pauseSound3x();
    static void resumeSound();

    // Music

    /// Loops the file. Music of the same file that is already playing or paused stays as it is.
    static AudioId playBackgroundMusic(Text file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic() { pauseEffect(getBackgroundMusicId()); }
    static void resumeBackgroundMusic() { resumeEffect(getBackgroundMusicId()); }
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume();
    static AudioId getBackgroundMusicId();

    // Effects. They are registered under a name, by default that of the file; of equal names the first counts.

    static void addEffect(Text name, Text path);
    static void addEffect(Text path) { addEffect(getEffectKeyByFileName(path), path); }
    static void addEffectOnce(Text path);
    /// The file's name without its folder and its ending.
    static std::string getEffectKeyByFileName(Text path);
    /// -1 for a name that is not registered.
    static int getEffectIndexByKey(Text name);
    static std::string getEffectFileNameByKey(Text name);
    /// Frees the sound's memory and keeps its registration.
    static void releaseEffect(Text path);
    static void releaseEffectByKey(Text name) { releaseEffect(getEffectFileNameByKey(name)); }
    static void clearAllEffectExcept(const std::vector<std::string>& paths);
    static void clearAllEffect() { clearAllEffectExcept({}); }
    static void clearEffect() { clearAllEffect(); }

    /// A muted effect still starts, at volume 0. NoAudioId when there is no such effect.
    static AudioId playEffect(Text name, bool loop = false, float volume = 1);
    static AudioId playEffectByIndex(int index, bool loop = false, float volume = 1);
    /// Does not look at the mute switch, but the master volume applies all the same.
    static AudioId playEffectForce(Text name, bool loop = false, float volume = 1);
    static AudioId playEffectForceByIndex(int index, bool loop = false, float volume = 1);
    static void stopEffect(AudioId id);
    static void pauseEffect(AudioId id);
    static void resumeEffect(AudioId id);
    static bool isEffectPlaying(AudioId id);
    static bool isEffectPaused(AudioId id);
    static bool isEffectPlayingOrPaused(AudioId id) { return isEffectPlaying(id) || isEffectPaused(id); }
    // These spare the music.
    static void stopAllEffect() { stopAllEffectExcept({}); }
    static void stopAllEffectExcept(std::vector<AudioId> ids);
    static void pauseAllEffect();
    static void resumeAllEffect();

    /// Answers the key by which the fade can be broken off.
    static std::string setEffectVolumeFadeTo(AudioId id, float duration, float toVolume, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> done = {});
    static std::string stopEffectFadeOut(AudioId id, float duration, float delay = 0, std::function<void()> done = {});
    /// The volume stays where it is, and `done` is not called.
    static void breakEffectVolumeFade(Text key);

    // The bridge to the platform side

    static void callaction_void(PlatformAction action, Text data = {});
    static std::string callaction_retstr(PlatformAction action, Text data = {});
    /// There is one stored callback. It gets every answer that the bridge does not handle itself, a frame later, until
    /// it is replaced or cleared.
    static void callaction_void_callback(PlatformAction action, int value, Text data, ActionCallback callback);
    static void clearActionCallback();
    static PlatformAction getLastActionCallbackType();
    /// Acts on a notice of the platform side. False when the action is not one of them.
    static bool handleActionCallback(int result, PlatformAction action, Text data);

    // Ads. Places and sizes are design points.

    static constexpr char BannerKind = '5';
    static constexpr int BannerCentred = -2;
    static constexpr int BannerAtTop = -1;
    static constexpr int BannerAtBottom = -2;

    static void showAds(Text adId, char kind, int x, int y, int width = 0, int height = 0,
                        KSAlignment alignment = KSAlignment::Design, Size adSize = {});
    static int getAdsLastPosY();
    static void hideAds();
    static bool isAdsVisible();
    static bool isAdsReallyVisible();
    static Size getAdsSize(char kind);
    static void setAdsDisabled(bool disabled);
    static bool isAdsDisabled();
    static void prepareAdsFullScreen(Text data);
    static void showAdsFullScreen();

    static bool isInterstitialReady(KSChartboostLocation location);
    static void showChartboost(KSChartboostLocation location);
    /// Shows an interstitial on every `count`-th call, or at once when either flag forces it.
    static void showChartboost(int count, bool force, bool force2, KSChartboostLocation location);
    /// Never in the first run.
    static void showChartboostOnAppStartup(bool skip, bool force, bool force2, int count);
    static void showChartboostOnAppResume(bool force, bool force2, int count);
    /// Never for the very first play.
    static void showChartboostOnPlayButton(bool unused, bool force, bool force2, int count);
    static void setChartboostParentControlEnabled();

    static bool isGetFreeRewardVideoReady(Text key = {});
    static void playGetFreeRewardVideo(Text key = {});
    static bool isOfferwallReady();
    static void showOfferwall();
    static void checkOfferwallRewardOnStartup();

    // Cross-promotion, rating and analytics. What `first`, `second` and `option` mean is up to the platform side.

    static void showMoreGameButton(int x, int y, int width, int height, Text first, Text second, KSAlignment alignment,
                                   char side);
    static void hideMoreGameButton();
    static void setMoreGameFolder(Text folder);
    static void showMoreGameDialog(Text first, Text second);
    static void setMoreGameDialogClickCallbackEnabled(bool enabled);
    static void setMoreGameEventCallbackEnabled();
    static bool isMoreGameEnabled();
    static void updateMoreGameData(Text folder, bool option, Text appId);

    static void callRating(bool prompt, Text first, Text second, Text storeAddress, bool option);
    static void checkRatingOnStartup(Text first, Text second, Text storeAddress, bool option);
    static void firstTimeRating(Text first, Text second, Text storeAddress);
    static void promptForRating(Text first, Text second, Text storeAddress, bool option);
    static void setRateClickCallbackEnabled(bool enabled);

    static void umengEvent(Text name, std::vector<std::string> values);
    static void umengEvent0(Text name) { umengEvent(name, {}); }
    static void umengEvent1(Text name, Text value) { umengEvent(name, {value}); }

    // Dialogs and other services. A message box replaces the stored callback like any other request that has one.

    static void showMessage(Text message) { showMessage(std::nullopt, message); }
    static void showMessage(const OptionalText& title, Text message);
    static void showMessageYesNo(Text packed, int value, ActionCallback callback);
    static void showMessageYesNo(const OptionalText& title, Text message, int value, ActionCallback callback);
    static void showMessage3Button(Text packed, int value, ActionCallback callback);
    static void showMessage3Button(Text title, Text message, Text button1, const OptionalText& button2,
                                   const OptionalText& button3, int value, ActionCallback callback);
    static void showForParentDialog(Text appId, Text address);
    static void showAwardDialog(Text first, Text second);
    static void showVerificationDialog(int number);

    static void sendEMail(Text recipient, Text subject, Text body, Text attachment = {});
    static void sharePhoto(Text path, Text text, Text appId);
    static void facebookUploadPhoto(Text path, Text text, Text appId) { sharePhoto(path, text, appId); }
    static void richSharePhoto(Text path, Text text) { sharePhoto(path, text, {}); }
    static void openURL(Text address);
    /// Without an address, the default cross-promotion page.
    static void openMoreGameURL(const OptionalText& address = {});

    static void showARCamera(int value, Text text, bool flag1, bool flag2, bool flag3, bool flag4,
                             ActionCallback callback, bool flag5, Text data);
    static void selectPhotoFromDeviceAlbum(int value, ActionCallback callback, bool option);
    static void selectPhotoFromDeviceCamera(int value, ActionCallback callback, bool option);
    static void talkingStartRecord(float a, float b, float c, bool option, float d, int value, ActionCallback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float startSeconds, int value, ActionCallback callback);
    static void talkingStopPlaying(bool option);
    static void playVideo(Text file, ActionCallback callback, Text skipPicture, const Rect& skipRect,
                          const Rect& secondRect);
    static void clearAllLocalNotifications();
    static void addLocalNotification(Text message, float delaySeconds, bool repeat, Text sound = {});
    static void playVibrateEffect();

    // The device. Its type and the store's name are kept from the first answer that is not empty.

    static std::string getDeviceType();
    static std::string getPlatformStoreName();
    static bool isIPhone5();
    static bool isSmallScreen();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }
    static float getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getDeviceOSFullname();
    static std::string getAnalyticsDeviceType();
    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static int getSystemUptime();
    /// Whether the platform side took the back key for itself.
    static bool backPressed();
    static std::string getTemporaryFolderPath();
    static std::string getLocalizedString(Text key);

private:
    friend class KSUtilsTimer;
    friend class PlatformSide;

    /// A request before the start is a programming error, and ends the program.
    static bool requireStart(const char* operation);
    // What reset forgets of each subject.
    static void resetAds();
    static void resetKeptAnswers();
    static void resetMusic();
    static void receiveAnswer(int result, PlatformAction action, Text data);
    static void deliverWaitingAnswer();

    static inline bool s_started = false;
    static inline bool s_volume0ToMute = true;
};

}  // namespace tavro
