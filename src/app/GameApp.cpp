/*
 * Starts the game and carries it through its moves to the background and back. Launch settles the
 * view, the language folder and the ads first, then puts up the splash and starts the platform
 * helpers. Going to the background notes the time and whether the music was paused; the return
 * uses both to choose how sound resumes and whether the absence was long enough for a new session.
 * Session reports go through a timer, so they follow a launch or a long absence with a short
 * delay.
 */
#include "app/GameApp.h"

#include "app/BuildSwitches.h"
#include "app/Loading.h"
#include "app/scenes/Splash.h"
#include "data/config/ConfigLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/files/Language.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "services/UtilSoundKey.h"
#include "toolkit/bridge/PlatformEvents.h"

#include <array>

namespace tavro {

namespace {

constexpr float SessionSeconds = 2;
constexpr int LongAbsenceMilliseconds = 60000;

// By language, from 1.
constexpr std::array LanguageFolders{"zh-cn/", "fr-fr/", "it-it/", "de-de/", "es-es/", "nl-nl/",
                                     "ru-ru/", "ko-kr/", "ja-jp/", "hu-hu/", "pt-pt/", "ar-sa/"};

void reportSession()
{
    if (KSUtils::getPlatformStoreName() == "Huawei_InTouch")
        return;
    KSUtils::updateMoreGameData("", true, Common::getSetting("THIS_APP_ID"));
    KSUtils::checkRatingOnStartup("", "", Common::getSetting("THIS_APP_STORE_URL"), false);
}

void setUpView()
{
    View::instance().setDesignResolution(DesignSize, Common::isWideScreenDevice() ? ResolutionPolicy::FixedHeight
                                                                                  : ResolutionPolicy::NoBorder);
    // Taken after the resolution is set, because the visible size follows from it. A visible width
    // of 1.2 times the design width gives a scale of 1.2.
    TO_SCALE_WIDTH = Common::getVisibleSize().width / DesignSize.width;
    TO_SCALE_HEIGHT = Common::getVisibleSize().height / DesignSize.height;
    Director::instance().setFrameInterval(1.0 / 60);
}

void setUpLanguage()
{
    ConfigLanguageSetting& setting = *ConfigLanguageSetting::instance();
    setting.setCurLanguage(static_cast<int>(Language::Chinese));
    // Languages count from 1 and the array from 0, so language 3 gives index 2, it-it/. A language
    // of 0 would become a huge unsigned index, which the same comparison refuses, and no folder is
    // added.
    if (const auto index = static_cast<std::size_t>(setting.getCurLanguage() - 1); index < LanguageFolders.size())
        Files::instance().addSearchPath(LanguageFolders[index], true);
}

void setUpAds()
{
    // DISABLE_ADS wins over the store. A store named in neither branch keeps the setting it
    // already has.
    const std::string store = KSUtils::getPlatformStoreName();
    if (DISABLE_ADS || store == "China_Telecom" || store == "MIGU")
        KSUtils::setAdsDisabled(true);
    else if (store == "XIAOMI" || store == "Oppo")
        KSUtils::setAdsDisabled(false);
}

void onMoreGamesEvent(const std::string& what)
{
    if (what == "show")
        Common::sound.play(UtilSoundKey::m_popup);
    else if (what == "close")
        Common::sound.play(UtilSoundKey::m_close);
    else if (what == "selected")
        Common::sound.play(UtilSoundKey::m_button);
}

}  // namespace

GameAppTimer::~GameAppTimer()
{
    // The pending call is registered under this object's address, so it must not outlast the
    // object.
    Scheduler::instance().unscheduleAll(this);
}

void GameAppTimer::sessionStart()
{
    Scheduler::instance().scheduleOnce(this, "session", SessionSeconds, [](float) { reportSession(); });
}

bool GameApp::onLaunch()
{
    // View and language come before the splash, so that whatever it measures or loads already
    // meets both.
    setUpView();
    setUpLanguage();
    setUpAds();
    Director::instance().replaceScene(Splash::createScene());
    Loading::keepPicturesDecoded();

    KSUtils::start();
    KSUtils::randomize();
    m_sessionTimer.sessionStart();
    Common::loadCommonEffect();

    KSUtils::setMoreGameEventCallbackEnabled();
    EventDispatcher::instance().listen(PlatformEvents::MoreGames, onMoreGamesEvent);
    logDebug("KSUtils: onLaunch: -- APP TARGET Google --");
    return true;
}

void GameApp::onBackground()
{
    Director::instance().stopAnimation();
    // A room's music box pauses the music while it plays.
    m_musicWasPaused = KSUtils::isEffectPaused(KSUtils::getBackgroundMusicId());
    // Comes after the music's state was read; music paused here would otherwise look as if a room
    // had paused it.
    KSUtils::pauseSound3x();
    m_backgroundTime = KSUtils::millisecond();
}

void GameApp::onForeground()
{
    Director::instance().startAnimation();
    m_musicWasPaused ? KSUtils::resumeAllEffect() : KSUtils::resumeSound();

    // An absence of exactly 60000 ms counts as long, one of 59999 does not. A clock set back
    // meanwhile makes the difference negative, which counts as short.
    const bool wasLong = KSUtils::millisecond() - m_backgroundTime >= LongAbsenceMilliseconds;
    if (wasLong) {
        if (KSUtils::getPlatformStoreName() != "YunOS")
            KSUtils::showChartboostOnAppResume(true, false, 1);
        m_sessionTimer.sessionResume();
    } else {
        logDebug("KSUtils: onForeground: session resume less than: %d", LongAbsenceMilliseconds);
    }
    KSUtils::onAppResume(wasLong);
}

}  // namespace tavro
