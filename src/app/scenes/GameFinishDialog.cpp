/*
 * Shows how a game ended: the star count chooses between a cheering and a sulking pet, and between
 * one button and two. The constructor dresses the layout, but the buttons get their touch handlers
 * only after the transition, a wait of one second and the timelines that follow. On success, a
 * method calls itself again at the end of each heart's timeline until the lit hearts match the
 * stars. On failure, a single timeline plays. The first button clicked disables what buttons there
 * are and changes the scene.
 */
#include "app/scenes/GameFinishDialog.h"

#include "app/Loading.h"
#include "data/tables/MessageTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/text/Label.h"
#include "helpers/GameCommonFunc.h"
#include "helpers/LayoutPlay.h"
#include "helpers/PressFeedback.h"
#include "helpers/QMCreate.h"
#include "helpers/QMGet.h"
#include "helpers/QMParticle.h"
#include "pet/Role.h"
#include "services/UtilSoundKey.h"

namespace tavro {

namespace {

constexpr float WaitSeconds = 1;
constexpr int ParticleRise = 100;

void setCaption(const Node* button, const std::string& messageKey)
{
    if (auto* label = QMGet::need<Label>("text", button))
        label->setText(MessageTemplate::textOf(messageKey));
}

}  // namespace

// The layout is kept as a reference, so it must live as long as the dialog. m_success is settled
// here once, and both the pet and the buttons depend on it.
GameFinishDialog::GameFinishDialog(KSLayerJson& layout, int stars, GameNumber game)
    : TRModalDialogEx(layout, true),
      m_layout(layout),
      m_stars(stars),
      m_game(game),
      m_success(GameUtil::isUsefulLevelUpNumber(stars))
{
    setKeyEscapeClose(false);
    if (Common::isWideScreenDevice()) {
        m_backing = ColorLayer::create(Color4::White);
        addChild(m_backing, ContentZOrder - 1);
    }
    addPet();
    arrangeButtons();
}

RefPtr<GameFinishDialog> GameFinishDialog::create(int stars, GameNumber game)
{
    const auto layout = createCenteredLayout("game/json/P036_finish.json", {});
    return layout ? makeRef<GameFinishDialog>(*layout, stars, game) : nullptr;
}

void GameFinishDialog::doShowMaskLayer()
{
    TRModalDialogEx::doShowMaskLayer();
    if (m_backing)
        coverWindow(*m_backing);
}

void GameFinishDialog::addPet()
{
    KSLayer* stage = m_layout.getSubLayer("roleLayer");
    // The placeholder only gives the pet its size.
    const Node* placeholder = QMGet::need("role", stage);
    // Without a placeholder the pet still appears, at the scale it was created with.
    if (Role* pet = GameCommonFunc::createRole(stage)) {
        if (placeholder)
            pet->setScale(placeholder->getScale());
        pet->setFinishDialogLoop(m_success);
    }
}

// On success there is one button, and m_secondButton stays null. On failure the first button
// retries and the second goes back to the map.
void GameFinishDialog::arrangeButtons()
{
    const KSLayer* layer = m_layout.getSubLayer("uiLayer");
    m_firstButton = QMGet::need<KSSprite>(m_success ? "button_01" : "button_02", layer);
    m_secondButton = m_success ? nullptr : QMGet::need<KSSprite>("button_03", layer);
    const auto show = [layer](std::initializer_list<std::string_view> names, bool shown) {
        for (const std::string_view name : names) {
            if (Node* node = QMGet::need(name, layer))
                node->setVisible(shown);
        }
    };
    // Both groups are set in either case, so the visibility saved in the layout does not matter.
    show({"congrats", "button_01"}, m_success);
    show({"retry", "button_02", "button_03"}, !m_success);

    setCaption(m_firstButton, "P036:button_next");
    setCaption(m_secondButton, "P036:button_back");
}

void GameFinishDialog::onEnterTransitionFinished()
{
    TRModalDialogEx::onEnterTransitionFinished();
    QMCreate::nullNode(this)->runAction(after(WaitSeconds, [this] { m_success ? succeedWay() : faildWay(); }));
    Common::sound.play(m_success ? UtilSoundKey::m_common012 : UtilSoundKey::m_common013);
    if (m_success)
        Common::sound.play(UtilSoundKey::m_common015);
}

// With 3 stars, the first three calls light hearts 1, 2 and 3, and the fourth finds 3 equal to 3,
// plays the congratulation and then opens the button to touches.
void GameFinishDialog::succeedWay()
{
    if (m_litHearts == m_stars) {
        followTimeline(m_layout.playAnimationOnly("congrats"), [this] { registerTouch(m_firstButton, true); });
        return;
    }

    const std::string number = ToNumberComplete::to2Number(++m_litHearts);
    // A missing heart costs only its sparkle; the sound and the timeline still run, so the chain
    // goes on.
    if (const Node* heart = QMGet::child("heart_" + number, "heartLayer", &m_layout))
        QMParticle::add_by_node("particles/oke.plist", heart, heart->getZOrder() + ParticleRise);
    Common::sound.play(UtilSoundKey::m_common014);
    followTimeline(m_layout.playAnimationOnly("heartOn_" + number), [this] { succeedWay(); });
}

void GameFinishDialog::faildWay()
{
    followTimeline(m_layout.playAnimationOnly("retry"), [this] {
        registerTouch(m_firstButton, false);
        registerTouch(m_secondButton, true);
    });
}

void GameFinishDialog::registerTouch(KSSprite* button, bool ok)
{
    if (!button)
        return;

    // Both buttons share m_clicked, so one click wins. A lift that is no click returns before the
    // exchange and does not use it up.
    const auto onLift = [this, ok](bool clicked) {
        if (!clicked || std::exchange(m_clicked, true))
            return;
        setBtnEnable(false);
        // The flag can only be raised here; a retry leaves it as it was.
        g_isMiniGame |= ok;
        Loading::gotoSceneSoon(*this, ok ? GameNumber::MainMap : m_game);
    };
    PressFeedback::install(
        *button, [] { Common::sound.play(UtilSoundKey::m_button); }, onLift);
}

void GameFinishDialog::setBtnEnable(bool enabled)
{
    for (const auto& button : {m_firstButton, m_secondButton}) {
        if (button)
            button->setEnabled(enabled, true);
    }
}

}  // namespace tavro
