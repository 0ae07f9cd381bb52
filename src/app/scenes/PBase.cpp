/*
 * Sets up the parts that screens share, and drives the corner buttons and the ways out. The layers
 * and the visible area come first in init, because the corner buttons are placed by the one and
 * added to the other. Ads, music and startGame wait until the transition has finished. One flag
 * holds the state of the next button for the code that enables, disables and answers it. Going
 * back and finishing a game are each guarded by a flag, so a repeated call does nothing; finishing
 * stores the stars and then opens the dialog.
 */
#include "app/scenes/PBase.h"

#include "app/Loading.h"
#include "app/scenes/GameFinishDialog.h"
#include "data/Umeng.h"
#include "data/progress/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/menus/TRPopupMenu.h"
#include "helpers/LayoutPlay.h"
#include "helpers/PressFeedback.h"
#include "helpers/QMCreate.h"
#include "helpers/QMGet.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

constexpr int BackingZOrder = 1;
constexpr int CornerButtonZOrder = 52;
constexpr float CornerMargin = 20;
constexpr float HiddenMenuShift = 1500;
constexpr float ButtonFadeSeconds = 0.1f;

constexpr int NextParticleTag = 1549;
constexpr int NextRevealTag = 1550;
// The sparkle bursts from behind the next button, so that it rings the arrow rather than hides it.
constexpr int NextParticleZOrder = -1;
constexpr std::uint8_t NearlyOpaque = 200;

// Any game without a case of its own, the map included, gets the last tune.
const char* getMusicKey(GameNumber game)
{
    switch (game) {
    case GameNumber::MakeupSalon:
    case GameNumber::Bath:
    case GameNumber::IcedDrink:
        return "BGM:BGM_01";
    case GameNumber::SurfRace:
        return "BGM:BGM_02";
    case GameNumber::PopMatch:
    case GameNumber::PearlHunt:
        return "BGM:BGM_03";
    default:
        return "BGM:BGM_04";
    }
}

}  // namespace

bool PBase::init()
{
    KSUtils::randomize();
    m_windowSize = View::instance().getWindowSize();
    m_visibleRect = Common::getVisibleRect();
    // The race is as wide as the screen.
    if (Common::isWideScreenDevice() && getGameNumber() != GameNumber::SurfRace) {
        // At Z order 1 the backing lies beneath the layout at 2, until createFinishDialog raises
        // it.
        m_backing = ColorLayer::create(Color4::White);
        addChild(m_backing, BackingZOrder);
    }

    m_topLayer = KSLayer::create();
    m_bottomLayer = KSLayer::create();
    addChild(m_topLayer, InterfaceZOrder);
    addChild(m_bottomLayer, InterfaceZOrder);
    if (getGameNumber() != GameNumber::MainMap)
        addChild(TRToolbar::createBackKey([this] {
            if (isMiniGame(getGameNumber()))
                logDebug("g_isMiniGame------------------>2");
            goBack();
        }));

    // The menu has to be made before hidePopMenu moves it. In a mini-game the back button then
    // takes its place.
    initPopupMenu();
    initAdsBanner();
    if (isMiniGame(getGameNumber()))
        hidePopMenu(true);
    return true;
}

// The layout is loaded once: after a success, a call with another file keeps the first layout and
// answers true. It needs the window size that init stores.
bool PBase::initSceneJson(const std::string& file)
{
    if (!m_sceneJson) {
        m_sceneJson = createCenteredLayout(file, m_windowSize.center());
        addChild(m_sceneJson, LayoutZOrder);
    }
    return m_sceneJson != nullptr;
}

void PBase::onEnterTransitionFinished()
{
    KSLayer::onEnterTransitionFinished();
    showGameAds();
    playGameBgMusic();
    startGame();
    // This runs shortly after startGame, so skeletons that it has put to use by then do not count
    // as unused.
    runActionDelay(0.1f, [] {
        KSSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        Director::instance().purgeCaches();
    });
    Umeng::getInstance()->gameIn(toNumber(getGameNumber()));
}

void PBase::onExit()
{
    KSLayer::onExit();
    KSUtils::hideAds();
}

void PBase::playGameBgMusic()
{
    Common::sound.playBackgroundMusic(getMusicKey(getGameNumber()));
}

void PBase::showPopMenu()
{
    m_popupMenu->restoreSavedPosition();
    m_popupMenu->setVisible(true);
    hideBackBtn();
}

void PBase::hidePopMenu(bool addBack)
{
    m_popupMenu->setVisible(false);
    // The shift is taken from the saved position, not the current one, so hiding twice moves the
    // menu no further. A saved x of 100 gives -1400 both times.
    m_popupMenu->setPositionX(m_popupMenu->getSavedPosition().x - HiddenMenuShift);
    if (addBack)
        addBackBtn();
}

KSButton* PBase::addCornerButton(const std::string& file, bool atRight)
{
    const auto button = KSButton::create();
    button->initWithFile(file);
    // Half the button's size plus the margin: a button of 80 by 60 has its position 60 in from the
    // side and 50 down from the top of the visible area.
    const Vec2 inset = button->getContentSize().center() + Vec2(CornerMargin, CornerMargin);
    button->setPosition(
        {atRight ? m_visibleRect.right() - inset.x : m_visibleRect.left() + inset.x, m_visibleRect.top() - inset.y});
    button->saveCurrentPosition();
    m_topLayer->addChild(button, CornerButtonZOrder);
    return button;
}

void PBase::addBackBtn()
{
    if (m_backButton)
        return;
    m_backButton = addCornerButton("game/common/back.png", false);
    PressFeedback::install(*m_backButton, {}, [this](bool clicked) { onBacKTouchEnd(clicked); });
}

void PBase::hideBackBtn()
{
    disableBackBtn(false);
    if (m_backButton)
        m_backButton->setVisible(false);
}

// The button stops taking touches at once, even when the fade is still to run.
void PBase::disableBackBtn(bool fade)
{
    if (!m_backButton)
        return;
    m_backButton->setEnabled(false, true);
    if (fade)
        m_backButton->runActionFadeOut(ButtonFadeSeconds);
}

// The button may have been disabled while the finger was down, so that is checked again on
// lifting.
void PBase::onBacKTouchEnd(bool clicked)
{
    if (!clicked || !isMiniGame(getGameNumber()) || !m_backButton->isEnabled())
        return;

    logDebug("g_isMiniGame------------------>1");
    goBack();
}

void PBase::goBack()
{
    // The back key and the back button both end here, and whichever comes second is ignored.
    if (std::exchange(m_goingBack, true))
        return;

    // Leaving a screen that is no mini-game keeps the flag as it was.
    g_isMiniGame |= isMiniGame(getGameNumber());
    disableBackBtn(true);
    Umeng::getInstance()->gameBack(toNumber(getGameNumber()));
    Loading::gotoSceneSoon(*this, GameNumber::MainMap);
}

void PBase::addNextBtn(bool enableNow)
{
    if (m_nextButton)
        return;

    m_nextButton = addCornerButton("game/common/next.png", true);
    PressFeedback::install(
        *m_nextButton, [] { Common::sound.play("Common:click"); }, [this](bool clicked) { onNextTouchEnd(clicked); });
    // The button starts disabled in both cases. With enableNow it is already opaque, so
    // enableNextBtn takes its direct branch and there is no reveal; otherwise it stays transparent
    // until someone enables it.
    m_nextButton->setEnabled(false, true);
    m_nextButton->setOpacity(enableNow ? Opaque : 0);
    if (enableNow)
        enableNextBtn(true);
}

void PBase::onNextTouchEnd(bool clicked)
{
    // It may have been taken away while the finger was down.
    if (!m_nextEnabled)
        return;
    // A lift that is no click starts the hint animations again.
    clicked ? onNextBtnClickedCallback() : repeatDelayTipNextBtn();
}

void PBase::enableNextBtn(bool animated)
{
    if (!m_nextButton || std::exchange(m_nextEnabled, true))
        return;

    // A fade-out from disableNextBtn may still be running and would hide the button again. The
    // hint loops must start after this line, or it would stop them too.
    m_nextButton->stopAllActions();
    repeatDelayTipNextBtn();
    if (!animated || m_nextButton->getOpacity() >= NearlyOpaque) {
        m_nextButton->setOpacity(Opaque);
        m_nextButton->setEnabled(true, true);
        return;
    }

    const auto reveal = [this] {
        Common::sound.play("Common:016");
        playNextParticle();
        m_nextButton->runActionFadeIn(0.01f);
        m_nextButton->setEnabled(true, true);
    };
    m_nextButton->runAction(after(0.2f, reveal), NextRevealTag);
}

// Acts only on an enabled button: one that is already disabled keeps its looks, even when hides is
// true.
void PBase::disableNextBtn(bool hides, bool fade)
{
    if (!m_nextButton || !std::exchange(m_nextEnabled, false))
        return;

    // Several particle loops can carry the tag, since repeatDelayTipNextBtn may run more than once
    // while the button is enabled, so all of them are stopped.
    m_nextButton->stopAllActionsByTag(NextParticleTag);
    // Without this, a button disabled within 0.2 seconds of being enabled would still be revealed
    // and take touches.
    m_nextButton->stopActionByTag(NextRevealTag);
    m_nextButton->setEnabled(false, true);
    if (hides && fade)
        m_nextButton->runActionFadeOut(ButtonFadeSeconds);
    else if (hides)
        m_nextButton->setOpacity(0);
}

void PBase::repeatDelayTipNextBtn()
{
    if (!m_nextButton)
        return;
    m_nextButton->setScale(1);
    m_nextButton->runAction(forever(sequence(delay(0.2f), springAround(1), delay(2))));
    // The first sparkle comes after 15 seconds, and another follows at the same interval.
    m_nextButton->runAction(forever(after(15, [this] { playNextParticle(); })), NextParticleTag);
}

void PBase::playNextParticle()
{
    KSUtils::playParticle("particles/next.plist", m_nextButton, NextParticleZOrder);
}

void PBase::countDown321go(std::function<void()> onDone)
{
    Common::sound.play("Common:count");
    const auto sign = Sprite::create();
    sign->setPosition(m_windowSize.center() + Vec2(0, 100));
    sign->setOpacity(0);
    addChild(sign, InterfaceZOrder);

    std::vector<ActionPtr> beats;
    for (const char* word : {"3", "2", "1", "go"}) {
        // The bare pointer is enough, as the sign runs this action itself. A counted reference
        // would make the sign keep itself alive.
        const auto showWord = [sprite = sign.get(), word] {
            sprite->setTextureFile(formatText("game/P003_surf/counter/%s.png", word));
            sprite->setScale(1.5f);
        };
        // 0.2 seconds to appear, 0.6 to stay and 0.2 to fade make one second a word.
        beats.push_back(sequence(call(showWord), spawn(scaleTo(0.2f, 1), fadeIn(0.2f)), delay(0.6f), fadeOut(0.2f)));
    }
    sign->runAction(sequence(sequence(std::move(beats)), removeSelf(), call(std::move(onDone))));
}

void PBase::cloudRepeatMove(Node* cloud)
{
    if (!cloud && m_sceneJson)
        cloud = QMGet::child("cloud", "loopLayer", m_sceneJson.get());
    driftAcrossWindow(cloud);
}

void PBase::gameFinish(GameNumber game, int stars, float wait)
{
    if (std::exchange(m_finished, true))
        return;

    // Kept in members because the dialog may be created after the wait, when the arguments are
    // gone.
    m_finishedGame = game;
    m_finishedStars = stars;
    disableNextBtn(true, true);
    disableBackBtn(true);
    Umeng::getInstance()->gameFinish(toNumber(game), stars);
    writeGameFinishData(game, stars);
    popupGameFinishDialog(wait);
}

// Stars are stored only for a mini-game with a valid pet and a useful star count. Otherwise
// nothing is written, and the dialog opens all the same.
void PBase::writeGameFinishData(GameNumber game, int stars)
{
    const int pet = GameUtil::getInstance()->getGamePersonTag();
    if (isMiniGame(game) && GameUtil::isUsefulGameNumber(pet) && GameUtil::isUsefulLevelUpNumber(stars))
        DataManager::gameFinsih(pet, toNumber(game), stars);
}

// With a wait of zero or less, the dialog opens within this call.
void PBase::popupGameFinishDialog(float wait)
{
    if (wait > 0)
        QMCreate::nullNode(this)->runAction(after(wait, [this] { createFinishDialog(); }));
    else
        createFinishDialog();
}

void PBase::createFinishDialog()
{
    const auto dialog = GameFinishDialog::create(m_finishedStars, m_finishedGame);
    // Without a dialog there would be no button to leave by, as gameFinish has disabled the
    // others, so the map opens directly.
    if (!dialog) {
        Loading::gotoScene(GameNumber::MainMap);
        return;
    }

    dialog->setPosition(getContentSize().center());
    addChild(dialog, FinishDialogZOrder);
    dialog->show(TRModalDialogAnimationType::Swell);
    KSUtils::stopBackgroundMusic();
    // Raised from 1 to 3, the backing covers the layout at 2 and stays below the dialog at 500.
    if (m_backing)
        m_backing->setZOrder(LayoutZOrder + 1);
}

}  // namespace tavro
