/*
 * Runs a scene's popup menu, snapshots, info dialog and the strip that goes with the ads. A tap in
 * the menu goes to onPopupMenuClick, which can open a dialog or start a snapshot. A snapshot hides
 * the menu, the strip and the ads, captures the scene, and leaves their return to the closing of
 * its dialog. Meanwhile a repeating action on the strip compares m_bannerShown with the real state
 * of the ads. initPopupMenu and initAdsBanner have to run before the first snapshot, which uses
 * what they make.
 */
#include "app/scenes/PBase.h"

#include "app/BuildSwitches.h"
#include "app/TestGameMenu.h"
#include "data/config/ConfigLanguageSetting.h"
#include "data/tables/MessageTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/files/Language.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/dialogs/TRSnapshotLayerJson.h"
#include "framework/menus/TRPopupMenu.h"
#include "helpers/LayoutPlay.h"
#include "helpers/QMGet.h"
#include "helpers/QMSet.h"
#include "services/UtilSoundKey.h"
#include "toolkit/nodes/KSButton.h"

namespace tavro {

namespace {

constexpr int CameraTag = 109;
constexpr int InfoTag = 111;
constexpr int MoreGamesTag = 125;
constexpr float MenuInset = 60;
constexpr int MainButtonZOrder = 100;
constexpr int DoubleTapMilliseconds = 2000;

constexpr int SnapshotZOrder = 9000;
constexpr float IconMargin = 20;

constexpr int BannerZOrder = 8000;
constexpr int BannerCheckTag = 2547;
constexpr int BannerMoveTag = 2548;
constexpr float BannerSeconds = 0.2f;
constexpr float BannerMargin = 5;
constexpr Color4 BannerColor{110, 110, 110, 125};

constexpr const char* OtherGamesLink = "store://search?q=tavro";
constexpr const char* ShareAccount = "tavro";
constexpr const char* ChineseFanPage = "https://tavro.example/zh/friends";
constexpr const char* FanPage = "https://tavro.example/friends";

// Works by exclusion: a store name that is not listed here, even an empty one, gets the rating
// button in initPopupMenu.
bool storeAllowsRating()
{
    const std::string store = KSUtils::getPlatformStoreName();
    return store != "Huawei_InTouch" && store != "China_Telecom" && store != "ALI" && store != "WANDOUJIA";
}

void giveMenuLook(KSButton* button)
{
    if (!button)
        return;
    button->setClickAniType(KSButton::ClickAnimation::Squash);
    button->noClickMoveEffect();
}

/// Without such a message the label keeps the layout's own text.
void setCaption(Label* label, const std::string& messageKey)
{
    if (const std::string text = MessageTemplate::textOf(messageKey); label && !text.empty())
        label->setText(text);
}

void mailSnapshot()
{
    std::string mail = Common::getSetting("EMAIL_SHARE");
    // The placeholder is filled before the picture's path is joined on, so nothing in the path can
    // be taken for a placeholder.
    KSUtils::replaceAll(mail, "%s", Common::getSetting("THIS_APP_STORE_URL_LONG"));
    KSUtils::callaction_void(PlatformAction::SendMail, mail + KSUtils::saveLastScreenShot(true, false));
}

void onInfoChoice(Node* button, KSTouchEvent* /*event*/)
{
    Common::sound.play(UtilSoundKey::m_button);
    if (button->getName() == "like_us") {
        const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == static_cast<int>(Language::Chinese);
        KSUtils::openURL(chinese ? ChineseFanPage : FanPage);
    } else if (button->getName() == "contact_us") {
        KSUtils::callaction_void(PlatformAction::SendMail,
                                 Common::getSetting("EMAIL_FEEDBACK") +
                                     KSUtils::callaction_retstr(PlatformAction::GetFeedbackText));
    } else {
        KSUtils::promptForRating("", "", Common::getSetting("THIS_APP_STORE_URL"), false);
    }
}

void slideForBanner(Node& node, float seconds, Vec2 position)
{
    // An earlier slide may still be under way when the ads change again, and two moves at once
    // would both set the position.
    node.stopActionByTag(BannerMoveTag);
    node.runAction(moveTo(seconds, position), BannerMoveTag);
}

}  // namespace

void PBase::initPopupMenu()
{
    if (m_popupMenu)
        return;

    m_popupMenu = TRPopupMenu::create(std::bind_front(&PBase::onPopupMenuClick, this));
    m_popupMenu->setAutoCloseMenu(true);
    const Vec2 corner{m_visibleRect.left() + MenuInset, m_visibleRect.top() - MenuInset};
    giveMenuLook(m_popupMenu->setMainButton("button/menu.png", corner, ButtonTag::MainMenu, {}, MainButtonZOrder));
    giveMenuLook(m_popupMenu->addVerticalButton("button/music_on.png", ButtonTag::Music));
    giveMenuLook(m_popupMenu->addVerticalButton("button/camera.png", CameraTag));
    if (storeAllowsRating())
        giveMenuLook(m_popupMenu->addVerticalButton("button/rate.png", InfoTag));
    if (KSUtils::isMoreGameEnabled())
        giveMenuLook(m_popupMenu->setVerticalMoreGameButton("button/moregame.png", MoreGamesTag));

    m_popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    m_popupMenu->saveCurrentPosition();
    // As a child of m_topLayer the menu moves along when refreshAdBanner shifts that layer to make
    // room for ads at the top.
    m_topLayer->addChild(m_popupMenu, InterfaceZOrder);
}

void PBase::onPopupMenuClick(Node* button, KSTouchEvent* /*event*/)
{
    switch (button->getTag()) {
    case ButtonTag::MainMenu:
        Common::sound.play(UtilSoundKey::m_button);
        break;
    case CameraTag:
        if (KSUtils::canClick("camera", DoubleTapMilliseconds))
            showSnapshot("");
        break;
    case InfoTag:
        showInfoDialog();
        break;
    case MoreGamesTag:
        DEBUG_APP ? TestGameMenu::show()
                  : KSUtils::showMoreGameDialog(Common::getSetting("THIS_APP_ID"), OtherGamesLink);
        break;
    default:
        break;
    }
}

// The order matters: onSnapshotBefore clears the scene first, the overlay is attached just for the
// capture, and it is gone again before the dialog appears. onSnapshotAfter runs at the end of this
// call, not when the dialog closes. An empty frameFile means a picture without a frame.
void PBase::showSnapshot(const std::string& frameFile)
{
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    const auto overlay = Node::create();
    if (const auto frame = frameFile.empty() ? nullptr : Sprite::create(frameFile)) {
        frame->setScale(m_visibleRect.width / frame->getContentSize().width);
        frame->setAnchor({});
        frame->setPosition(m_visibleRect.origin());
        overlay->addChild(frame);
        TextureCache::instance().remove(frameFile);
    }
    if (const auto icon = Sprite::create("appIcon.png")) {
        icon->setScale(TO_SCALE_HEIGHT);
        icon->setAnchor({1, 0});
        icon->setPosition({m_visibleRect.right() - IconMargin, m_visibleRect.bottom() + IconMargin});
        overlay->addChild(icon);
    }
    addChild(overlay, SnapshotZOrder);
    const auto picture = KSUtils::captureScreen(this, true);
    removeChild(overlay);

    if (auto* dialog = TRSnapshotLayerJson::snapShow("game/json/snapshot.json", picture, nullptr, 0)) {
        dialog->setOnButtonClick(std::bind_front(&PBase::onSnapshotClick, this));
        for (const auto& [label, key] :
             {std::pair("text1", "snapshot:share"), {"text2", "snapshot:email"}, {"text3", "snapshot:photos"}})
            setCaption(dialog->getLayerJson()->findSubNode<Label>(label), key);
    } else {
        // With no dialog there is no close button to bring the menu, the strip and the ads back,
        // so it is done here.
        onSnapshotClosed();
    }
    onSnapshotAfter();
}

void PBase::onSnapshotClick(Node* button, KSTouchEvent* /*event*/)
{
    const std::string& name = button->getName();
    if (name == "close") {
        Common::sound.play(UtilSoundKey::m_close);
        onSnapshotClosed();
        return;
    }
    const bool isAlbum = name == "button3";
    // Names other than the three buttons end here without a sound. KSUtils::canClick is asked for
    // the album button alone.
    if ((name != "button1" && name != "button2" && !isAlbum) ||
        (isAlbum && !KSUtils::canClick("photos", DoubleTapMilliseconds)))
        return;

    Common::sound.play(UtilSoundKey::m_button);
    if (name == "button1")
        KSUtils::sharePhoto(KSUtils::saveLastScreenShot(true, false), "", ShareAccount);
    else if (name == "button2")
        mailSnapshot();
    else
        KSUtils::saveLastScreenShotToSystemAlbum("Morvane", true, false);
}

void PBase::onSnapshotBefore()
{
    m_popupMenu->setVisible(false);
    m_bannerStrip->setVisible(false);
    KSUtils::hideAds();
    // Comes after hideAds, because it compares against the ads' real visibility. The strip's own
    // repeating check would notice the change later, after the capture.
    refreshAdBanner(0);
}

// Undoes onSnapshotBefore, except that it does not move the strip itself: the repeating check
// slides it in once the ads are really visible.
void PBase::onSnapshotClosed()
{
    m_popupMenu->setVisible(true);
    m_bannerStrip->setVisible(true);
    showGameAds();
    Common::showChartBoost(KSChartboostLocation::Default, true, false);
}

void PBase::showInfoDialog()
{
    Common::sound.play(UtilSoundKey::m_popup);
    const auto layout = createCenteredLayout("game/json/infoDialog.json", m_windowSize.center());
    const auto dialog = TRModalDialog::create(layout.get(), true);
    if (!dialog)
        return;

    for (const std::string name : {"contact_us", "like_us", "rate_us"}) {
        layout->setSubNodeOnClick(name, onInfoChoice, KSLayerJson::ClickEffect::Unchanged);
        if (auto* label = QMGet::child<Label>("text", name, layout)) {
            setCaption(label, "info:" + name);
            QMSet::labelSize(label, layout->findSubNode("text_limited"));
        }
    }
    // The handler is kept inside the dialog's own layout, so it holds a plain pointer; an owning
    // one would form a cycle that keeps the dialog alive.
    const auto onClose = [owner = dialog.get()](Node*, KSTouchEvent*) {
        Common::sound.play(UtilSoundKey::m_close);
        owner->close();
    };
    if (const KSBase* button = layout->setSubNodeOnClick("close", onClose, KSLayerJson::ClickEffect::Unchanged))
        button->nodeInstance()->setTag(ButtonTag::Back);

    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(TRModalDialogAnimationType::Pop);
}

void PBase::initAdsBanner()
{
    if (m_bannerStrip)
        return;

    const float height = Common::getAdsSize().height;
    m_bannerStrip = ColorLayer::create(BannerColor, {m_windowSize.width, height});
    m_bannerStrip->setAnchorIgnored(false);
    m_bannerStrip->setAnchor({0, 1});
    // Parks the strip above the screen, placed by its upper left corner: a visible top of 768 and
    // a height of 90 give 863, with the lower edge at 773.
    m_bannerStrip->setPosition({0, m_visibleRect.top() + height + BannerMargin});
    addChild(m_bannerStrip, BannerZOrder);

    refreshAdBanner(0);
    // On the strip, because the step games stop all actions of the scene.
    m_bannerStrip->runAction(forever(after(BannerSeconds, [this] { refreshAdBanner(BannerSeconds); })), BannerCheckTag);
}

// Acts just when the ads' real state differs from m_bannerShown, so the repeated calls do not
// restart a slide that is already running for the same state.
void PBase::refreshAdBanner(float seconds)
{
    if (!m_bannerStrip || KSUtils::isAdsReallyVisible() == m_bannerShown)
        return;

    m_bannerShown = !m_bannerShown;
    const bool atTop = Common::isAdsAtTop();
    const float height = m_bannerStrip->getContentSize().height;
    // With a height of 90, ads at the top and a visible top of 768 give 768 on screen and 863 off
    // it, and m_topLayer goes down by 100. Ads at the bottom and a visible bottom of 0 give 90 and
    // -5, and m_bottomLayer goes up by 100.
    const Vec2 inwards{0, atTop ? -1 : 1};
    const Vec2 onScreen{0, atTop ? m_visibleRect.top() : m_visibleRect.bottom() + height};
    const Vec2 offScreen = onScreen - inwards * (height + BannerMargin);
    // The strip may be parked at the other edge, since initAdsBanner puts it above the top, so it
    // first jumps to the side it enters from.
    if (m_bannerShown)
        m_bannerStrip->setPosition(offScreen);
    slideForBanner(*m_bannerStrip, seconds, m_bannerShown ? onScreen : offScreen);

    KSLayer& layer = atTop ? *m_topLayer : *m_bottomLayer;
    // Measured from the saved position and not the current one, so interrupted slides cannot add
    // up, and hiding leads back to where the layer belongs.
    slideForBanner(layer, seconds,
                   layer.getSavedPosition() + inwards * (m_bannerShown ? height + 2 * BannerMargin : 0));
}

void PBase::showGameAds()
{
    if (m_bannerStrip)
        Common::showAds(getGameNumber() != GameNumber::PopMatch);
}

}  // namespace tavro
