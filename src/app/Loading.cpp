/*
 * Changes screens in two fades, with a loading screen between them. gotoScene checks the number
 * and quiets the old screen; the loading screen then plays its entrance, frees old resources and
 * queues the new ones. Once the preloads are complete, or the watchdog gives up on them, the next
 * screen is built, a video may play, and after a minimum time the second fade starts. s_changing
 * holds from the first fade until just before the second, so one change runs at a time. A screen
 * that cannot be built leads to the map, and a missing map ends the game.
 */
#include "app/Loading.h"

#include "app/PLoader.h"
#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/files/Notices.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/menus/TRToolbar.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMCreate.h"
#include "services/Common.h"
#include "toolkit/bridge/PlatformEvents.h"
#include "toolkit/layout/KSLayerJsonPreload.h"
#include "toolkit/layout/PreloadJsonResourceInfo.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

constexpr float FadeSeconds = 0.8f;
// For the grown-up at the desktop: the log and the misses have named what is missing.
constexpr const char* BrokenTitle = "Tavro Game";
constexpr const char* BrokenMessage =
    "The island cannot be shown, because a part of the game's pictures is missing. Installing the game again should "
    "mend this. The game ends now.";
constexpr const char* BrokenButton = "OK";
constexpr float LeaveSeconds = 0.5f;
constexpr int ShortestMilliseconds = 500;
constexpr int WatchdogTag = 1287;
constexpr int WatchdogTicks = 10;
constexpr int CrabAnimations = 3;
constexpr int GamesPerInterstitial = 3;

constexpr const char* Waves = "P032:wave";
constexpr const char* GameLayout = "game/json/P033_loading01.json";
constexpr const char* MapLayout = "game/json/P034_loading02.json";
constexpr const char* CarSound = "P033:loading1";
constexpr const char* VideoAdKey = "ChinaStoreLoadingKey";
constexpr const char* SignAnimation = "aniBeckon";

void fadeToScene(const RefPtr<Node>& root)
{
    const auto scene = Scene::create();
    scene->addChild(root);
    KSUtils::showScene(scene, FadeSeconds);
}

/// What the loading screen before the map shows, which stays decoded.
struct KeptPictures {
    std::vector<RefPtr<Texture>> textures;
};

void keepDecoded(const PreloadJsonResourceInfo& needs)
{
    for (const std::string& image : needs.images) {
        // A picture that could not be loaded arrives as null and is left out.
        TextureCache::instance().loadInBackground(image, [](const RefPtr<Texture>& texture) {
            if (texture)
                immortal<KeptPictures>().textures.push_back(texture);
        });
    }
}

/// The store that shows interstitials in place of videos.
bool isVideoFreeStore()
{
    return KSUtils::getPlatformStoreName() == "YunOS";
}

}  // namespace

Loading::Loading(GameNumber game, void* data) : m_game(game), m_data(data), m_cues(QMSoundNode::create())
{
    catchAllTouches();
    EventDispatcher::instance().listen(PlatformEvents::RewardVideoClosed, *this,
                                       [this](const auto&) { m_videoClosed = true; });

    if (Common::isWideScreenDevice())
        addChild(ColorLayer::create(Color4::White), 0);
    m_cues->setVisible(false);
    m_cues->setOpen(true);
    addChild(m_cues);

    const char* file = isNormalGame() ? GameLayout : MapLayout;
    // The screen can do without its layout: it then stays bare, and onEnterTransitionFinished goes
    // straight to loading.
    m_layout = createCenteredLayout(file, {getContentSize().width / 2, 0});
    if (m_layout) {
        m_layout->setAnchor({0.5f, 0});
        addChild(m_layout, 1);
        isNormalGame() ? initJson01() : initJson02();
    }
}

void Loading::gotoScene(GameNumber game, void* data)
{
    if (s_changing)
        return;
    // The check for the map ends the recursion when the map itself is not registered. A game that
    // passes here keeps its loader for good, which is why the later steps use getLoader without a
    // null check.
    if (!PLoader::getLoader(game)) {
        logWarning("There is no game %d", toNumber(game));
        if (game != GameNumber::MainMap)
            gotoScene(GameNumber::MainMap, data);
        return;
    }

    KSUtils::stopBackgroundMusic();
    // On the way to the map the waves may go on, because that loading screen plays them from its
    // start. On the way to a mini-game they stop here and begin again after the fade.
    Common::sound.stopAllExcept(isMiniGame(game) ? QMSound::Keys() : QMSound::Keys{Waves});
    gotoPhase(game, data);
}

void Loading::gotoSceneSoon(Node& host, GameNumber game)
{
    QMCreate::nullNode(&host)->runAction(after(LeaveSeconds, [game] { gotoScene(game); }));
}

void Loading::gotoPhase(GameNumber game, void* data)
{
    // Stays set, with the back key off, until showNextScene clears both.
    s_changing = true;
    TRToolbar::setBackKeyEnabled(false);
    // The screen that leaves stays alive through the fade, so what it no longer shows goes before the loading screen
    // adds its own pictures.
    Director::instance().purgeCaches();
    fadeToScene(makeRef<Loading>(game, data));
}

void Loading::keepPicturesDecoded()
{
    const auto needs = std::make_shared<PreloadJsonResourceInfo>();
    // Both functions hold the list, so it lives until the second one has used it.
    BackgroundWork::instance().run([needs] { needs->parseJson(MapLayout); }, [needs] { keepDecoded(*needs); });
}

void Loading::initJson01()
{
    // No pet is current after the gift car has been, and then the first one drives.
    if (KSSkeletonAnimation* pet = m_layout->getSubSkeleton("role"))
        pet->setSkin(
            formatText("pet%02d", GameUtil::getUsefulHouseNumber(GameUtil::getInstance()->getGamePersonTag())));
    if (const KSSkeletonAnimation* stand = m_layout->getSubSkeleton("sign")) {
        // The layout's sign is empty: each game has a sign of its own, so that the others' boards are not loaded.
        if (const auto own =
                KSSkeletonAnimation::createWithFile(formatText("game/skeleton/loading/sign%02d", toNumber(m_game)))) {
            own->setAnchor(stand->getAnchor());
            own->playAnimation(SignAnimation, true);
            m_layout->replaceSubNode("sign", own);
        }
    }
    // Looked up again, because the node may just have been replaced; if the game's own sign could
    // not be created, this is still the layout's. Game 7 uses sign07 with skin07.
    if (KSSkeletonAnimation* sign = m_layout->getSubSkeleton("sign")) {
        sign->setSkin(formatText("skin%02d", toNumber(m_game)));
        sign->setSlotTexture("pic",
                             GameUtil::loadingAdsExist() ? GameUtil::getLoadingAdsFile() : "game/loading/pic.png");
    }
    // Bath greets while the screen is still fading in; the other games wait for
    // playGameJsonAnimation.
    if (m_game == GameNumber::Bath)
        playGreeting();
}

void Loading::initJson02()
{
    playWaves();
}

void Loading::playGreeting()
{
    m_cues->play(formatText("P033:loading%02d", toNumber(m_game)), false);
}

void Loading::playWaves()
{
    // They may still be looping from the screen before, and a second loop could never be stopped by its key.
    m_cues->play(Waves, true);
}

// A mini-game starts loading only when the car has driven its course. The map starts at once, and
// its crabs go on meanwhile.
void Loading::onEnterTransitionFinished()
{
    KSLayer::onEnterTransitionFinished();
    if (m_layout && isNormalGame()) {
        playGameJsonAnimation();
        return;
    }
    if (m_layout)
        autoCrabscore();
    doLoading();
}

void Loading::playGameJsonAnimation()
{
    if (m_game != GameNumber::Bath)
        playGreeting();
    playWaves();
    followTimeline(m_layout->playAnimationOnly("carRun"), [this] {
        QMSound::stop(CarSound);
        doLoading();
    });
}

// Draws until the number differs from the last one, so no animation runs twice in a row. After
// crabscore02, a draw of 1 gives 2 again and is repeated, while a draw of 2 gives crabscore03. The
// end of each animation starts the next, until one cannot be played.
void Loading::autoCrabscore()
{
    const int previous = m_lastCrabAnimation;
    while (m_lastCrabAnimation == previous)
        m_lastCrabAnimation = KSUtils::randomInt(CrabAnimations) + 1;
    if (KSActionTimeline* timeline = m_layout->playAnimationOnly(formatText("crabscore%02d", m_lastCrabAnimation)))
        followTimeline(timeline, [this] { autoCrabscore(); });
}

void Loading::onExit()
{
    QMSound::stopEach({Waves, CarSound});
    m_cues->setOpen(false);
    KSLayer::onExit();
}

void Loading::doLoading()
{
    // The shortest showing time counts from here, so the delay of 0.1 s is part of it. Old
    // resources go before new ones are queued, so that both need not be in memory together.
    m_startTime = KSUtils::millisecond();
    runActionDelay(0.1f, [this] {
        releaseResources();
        loadNextSceneResources();
        loadNextSceneSound();
    });
}

void Loading::releaseResources()
{
    KSSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    KSUtils::releaseLastScreenShot();
    Director::instance().purgeCaches();
}

void Loading::loadNextSceneResources()
{
    auto& events = EventDispatcher::instance();
    // The listeners must be in place before preload() runs, or early starts would go uncounted.
    // Two starts bring the count to 2, and the second completion brings it back to 0 and builds
    // the screen.
    events.listen(KSLayerJsonPreload::StartNotification, *this, [this](const auto&) { ++m_pendingPreloads; });
    events.listen(KSLayerJsonPreload::CompleteNotification, *this, [this](const auto&) {
        m_watchdogTicks = 0;
        if (--m_pendingPreloads == 0)
            createAndShowNextScene();
    });

    if (const auto preload = PLoader::getLoader(m_game)->getAsyncLoadSceneSelector())
        preload();
    // With nothing queued no completion will come, so the screen is built directly.
    if (KSLayerJsonPreload::getInstance()->getTaskCount() > 0)
        runActionRepeatForever(1, [this] { onWatchdogTick(); })->setTag(WatchdogTag);
    else
        createAndShowNextScene();
}

void Loading::loadNextSceneSound()
{
    Common::loadCommonEffect();
}

// Gives up after ten ticks of one second without a completion. Each completion sets the ticks back
// to 0, so a load that is slow but moving is not cut short.
void Loading::onWatchdogTick()
{
    if (++m_watchdogTicks < WatchdogTicks)
        return;
    logDebug("KSUtils: onWatchdogTick: loading error, wait async callback timeout.");
    createAndShowNextScene();
}

RefPtr<Node> Loading::createNextSceneNode(GameNumber game, void* data)
{
    return PLoader::getLoader(game)->getCreateSceneSelector()(data);
}

void Loading::createAndShowNextScene()
{
    // The last completion, an empty queue and the watchdog all lead here, and only the first to
    // arrive builds. A completion that comes in after the watchdog has given up ends at this line.
    if (std::exchange(m_built, true))
        return;

    stopActionByTag(WatchdogTag);
    m_nextScene = createNextSceneNode(m_game, m_data);
    // No video is tried where the store has none, where an interstitial is due with the map
    // anyway, or where none is ready. While one plays, the finished screen waits in m_nextScene.
    if (isVideoFreeStore() || isInterstitialDue() || !KSUtils::isGetFreeRewardVideoReady(VideoAdKey)) {
        showWhenTimeIsUp();
        return;
    }
    KSUtils::playGetFreeRewardVideo(VideoAdKey);
    logDebug("Loading::createAndShowNextScene playGetFreeRewardVideo");
    schedule(&Loading::updateGetFreePlayFinish);
}

// Runs until the closing event has set its flag or, should that event never come, until 10 seconds
// have passed, 20 for Bath. Without this limit a lost event would leave the player on the loading
// screen.
void Loading::updateGetFreePlayFinish(float seconds)
{
    m_videoSeconds += seconds;
    const float patience = m_game == GameNumber::Bath ? 20 : 10;
    if (!m_videoClosed && m_videoSeconds < patience)
        return;
    unschedule(&Loading::updateGetFreePlayFinish);
    showWhenTimeIsUp();
}

void Loading::showWhenTimeIsUp()
{
    // Held to the full time, in case the calendar has been set back meanwhile.
    const auto remaining =
        std::min<std::int64_t>(m_startTime + ShortestMilliseconds - KSUtils::millisecond(), ShortestMilliseconds);
    // A screen ready 180 ms after the start waits the other 320 ms, passed on as 0.32 s. After 700
    // ms the remainder is -200, and the screen shows at once.
    if (remaining <= 0)
        showNextScene();
    else
        runActionDelay(static_cast<float>(remaining) / 1000, [this] { showNextScene(); });
}

void Loading::showNextScene()
{
    // Must be cleared before the detour to the map below, which gotoScene would otherwise ignore.
    s_changing = false;
    TRToolbar::setBackKeyEnabled(true);
    if (!m_nextScene) {
        logError("Game %d cannot be built", toNumber(m_game));
        // Only a file of the pack, or a part of one, that is missing or damaged keeps a screen from being built. Where
        // that file has been told of, its box names it.
        NoticeBoard::instance().reportUnmade(formatText("Game %d", toNumber(m_game)));
        m_game == GameNumber::MainMap ? endForGood() : gotoScene(GameNumber::MainMap);
        return;
    }
    // The exchange empties m_nextScene, so the loading screen keeps no hold on the screen it hands
    // over.
    fadeToScene(std::exchange(m_nextScene, nullptr));
    countInterstitial();
}

// The callback ignores which answer was given, so each one ends the game.
void Loading::endForGood()
{
    // Ended at once, the game would vanish before its message showed.
    KSUtils::showMessage3Button(BrokenTitle, BrokenMessage, BrokenButton, std::nullopt, std::nullopt, 0,
                                [](int, const std::string&) { Director::instance().end(); });
}

bool Loading::isInterstitialDue() const
{
    return m_game == GameNumber::MainMap && GameUtil::getInstance()->getInterstitialCount() >= GamesPerInterstitial;
}

// Three mini-games bring the count to 3, where it stays until the map is next loaded; that shows
// the interstitial and starts again from 0. It is called only after the next screen has been
// handed over, so a failed build counts for nothing.
void Loading::countInterstitial() const
{
    GameUtil& shared = *GameUtil::getInstance();
    if (isInterstitialDue()) {
        logDebug("loading------------------>2");
        Common::showChartBoost(KSChartboostLocation::Loading, false, false);
        shared.setInterstitialCount(0);
        return;
    }

    if (isNormalGame())
        shared.setInterstitialCount(std::min(shared.getInterstitialCount() + 1, GamesPerInterstitial));
    if (g_isMiniGame && isVideoFreeStore()) {
        logDebug("loading------------------>1");
        // Cleared as it is used, so that one return from a mini-game brings one interstitial at
        // most.
        g_isMiniGame = false;
        Common::showChartBoost(KSChartboostLocation::Loading, false, false);
    }
}

}  // namespace tavro
