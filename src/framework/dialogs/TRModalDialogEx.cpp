#include "framework/dialogs/TRModalDialogEx.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "services/UtilSoundKey.h"
#include "toolkit/layout/KSLayerJson.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

namespace {

using Animation = TRModalDialogAnimationType;

constexpr float FirstButtonDelay = 0.2f;

ActionPtr swell(float scale, float seconds)
{
    return sequence(scaleTo(seconds, scale * 1.1f), scaleTo(seconds, scale));
}

/// How far a dialog that slides in goes past its place.
Vec2 getOvershoot(Animation type)
{
    return {0, type == Animation::FromTop ? -50 : 50};
}

}  // namespace

RefPtr<TRModalDialogEx> TRModalDialogEx::create(KSBase* content, bool removeOnClose)
{
    return content ? makeRef<TRModalDialogEx>(*content, removeOnClose) : nullptr;
}

void TRModalDialogEx::playButtonShowAni()
{
    const auto* layout = dynamic_cast<KSLayerJson*>(getContentNode());
    float wait = FirstButtonDelay;
    for (const std::string& name : m_buttonNames) {
        if (KSSprite* button = layout ? layout->getSubSprite(name) : nullptr) {
            button->setScale(0);
            button->runAction(sequence(delay(wait), swell(button->getSavedScale(), 0.15f)));
        }
        wait += m_buttonInterval;
    }
}

void TRModalDialogEx::doShowAnimation(Animation type)
{
    Common::sound.play(UtilSoundKey::m_popup);
    Node& content = *getContentNode();
    content.stopAllActions();

    if (type == Animation::Instant) {
        content.setVisible(true);
        onDialogShown();
    } else if (const ActionPtr entrance = startEntrance(type)) {
        content.runAction(sequence(tavro::show(), entrance, call([this] { onDialogShown(); })));
    } else {
        TRModalDialog::doShowAnimation(type);
    }
    playButtonShowAni();
}

ActionPtr TRModalDialogEx::startEntrance(Animation type)
{
    Node& content = *getContentNode();
    const float scale = getContent().getSavedScale();
    const Vec2 home = content.getPosition();
    const auto fadeInOver = [this](float seconds) {
        setMaskDuration(seconds);
        getContent().runActionFadeInSavedOpacity(seconds);
    };

    switch (type) {
    case Animation::Swell:
        fadeInOver(0.3f);
        return swell(scale, 0.15f);
    case Animation::Grow:
        content.setScale(0);
        return swell(scale, 0.25f);
    case Animation::Settle:
        content.setScale(scale * 1.5f);
        fadeInOver(0.2f);
        return scaleTo(0.2f, scale);
    case Animation::FromTop:
    case Animation::FromBottom:
        content.setScale(scale);
        content.setPosition(getOffScreenPosition(type));
        return sequence(easeSineOut(moveTo(0.3f, home + getOvershoot(type))),
                        easeSineOut(moveBy(0.2f, -getOvershoot(type))));
    case Animation::Unfold:
        content.setScale(scale * 0.3f, scale * 0.05f);
        fadeInOver(0.4f);
        return sequence(easeSineIn(scaleTo(0.23f, scale * 0.9f, scale * 0.2f)), easeSineOut(scaleTo(0.17f, scale)));
    default:
        return nullptr;
    }
}

void TRModalDialogEx::doCloseAnimation(Animation type)
{
    Common::sound.play(UtilSoundKey::m_close);
    Node& content = *getContentNode();
    content.stopAllActions();

    if (type == Animation::Instant) {
        content.setVisible(false);
        onDialogClosedDone();
    } else if (const ActionPtr exit = startExit(type)) {
        content.runAction(sequence(exit, call([this] { onDialogClosedDone(); })));
    }
}

ActionPtr TRModalDialogEx::startExit(Animation type)
{
    const float scale = getContent().getSavedScale();
    const auto fadeOutOver = [this](float seconds) { getContent().runActionFadeOut(seconds); };
    if (type >= Animation::Swell)
        getContentNode()->setScale(scale);

    switch (type) {
    case Animation::Swell:
        fadeOutOver(0.3f);
        return sequence(swell(scale, 0.15f), hide());
    case Animation::Grow:
        fadeOutOver(0.5f);
        return sequence(scaleTo(0.15f, scale * 1.1f), scaleTo(0.15f, 0), hide());
    case Animation::Settle:
        fadeOutOver(0.2f);
        return sequence(scaleTo(0.2f, scale * 1.5f), hide());
    case Animation::FromTop:
    case Animation::FromBottom:
        return sequence(easeSineOut(moveBy(0.2f, getOvershoot(type))),
                        easeSineOut(moveTo(0.3f, getOffScreenPosition(type))));
    case Animation::Unfold:
        fadeOutOver(0.4f);
        return sequence(easeSineIn(scaleTo(0.17f, scale * 0.9f, scale * 0.2f)),
                        easeSineOut(scaleTo(0.23f, scale * 0.3f, scale * 0.05f)));
    default:
        return startBasicExit(type);
    }
}

Vec2 TRModalDialogEx::getOffScreenPosition(Animation type) const
{
    const float beyondEdge = getContentNode()->getContentSize().height / 2 + 10;
    return {getContentNode()->getPositionX(),
            type == Animation::FromTop ? View::instance().getWindowSize().height + beyondEdge : -beyondEdge};
}

void TRModalDialogEx::onDialogClosedDone()
{
    if (const auto callback = m_onCloseDone)
        callback(this);
}

}  // namespace tavro
