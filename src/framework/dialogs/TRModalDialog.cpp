#include "framework/dialogs/TRModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/scene/View.h"
#include "framework/menus/TRToolbar.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
constexpr int BackKeyZOrder = -1;
constexpr int MaskZOrder = 1;
constexpr float HideSeconds = 0.6f;
constexpr float RemoveSeconds = 0.7f;
}  // namespace

TRModalDialog::TRModalDialog(KSBase& content, bool removeOnClose)
    : m_content(content),
      m_contentNode(content.nodeInstance()),
      m_mask(ColorLayer::create(Color4::Transparent)),
      m_removeOnClose(removeOnClose)
{
    setVisible(false);
    catchAllTouches();
    addChild(m_mask, MaskZOrder);

    content.saveCurrentScale();
    content.saveCurrentPosition();
    content.saveCurrentRotation();
    content.noClickMoveEffect()->setClickAble(true);
    content.setTouchSwallowsTouches(true);
    content.saveCurrentEnabled(true);
    content.setEnabled(false, true);
    addChild(m_contentNode, ContentZOrder);
    setKeyEscapeClose(true);
}

RefPtr<TRModalDialog> TRModalDialog::create(KSBase* content, bool removeOnClose)
{
    return content ? makeRef<TRModalDialog>(*content, removeOnClose) : nullptr;
}

void TRModalDialog::show(Animation type)
{
    if (isVisible())
        return;

    m_showType = type;
    m_shown = false;
    m_contentNode->setVisible(false);
    m_content.restoreSavedEnabled(true);
    setVisible(true);
    coverWindow(*m_mask);
    doShowMaskLayer();
    doShowAnimation(type);
}

void TRModalDialog::close(Animation type)
{
    if (!m_content.isEnabled())
        return;

    m_content.setEnabled(false, true);
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == Animation::AsShown ? m_showType : type);
}

void TRModalDialog::invokeOrClose()
{
    Node* button = KSUtils::findChildByTag(m_contentNode, ButtonTag::Back);
    if (!button)
        button = KSUtils::findChildByTag(m_contentNode, ButtonTag::Close);

    const KSBase* base = convertToKSBase(button);
    const TouchHook onClick = base ? base->getOnClick() : nullptr;
    if (!onClick)
        close();
    else if (base->isEnabled() && KSUtils::isVisibleInParent(button))
        onClick(button, nullptr);
}

void TRModalDialog::setClickOutsideClose(bool closes)
{
    setOnClick(closes ? [this](Node*, KSTouchEvent*) { invokeOrClose(); } : TouchHook());
}

void TRModalDialog::setKeyEscapeClose(bool closes)
{
    if (closes == (m_backKey != nullptr))
        return;

    removeChild(m_backKey);
    m_backKey = closes ? TRToolbar::createBackKey([this] { invokeOrClose(); }) : nullptr;
    addChild(m_backKey, BackKeyZOrder);
}

bool TRModalDialog::touchBegan(const Touch& touch)
{
    // Content that is hidden or closing takes no touches, and those must not fall through to the screen.
    const bool contentTakesIt =
        m_content.isEnabled() && m_contentNode->isVisible() && m_content.containsTouchLocation(touch);
    return !contentTakesIt && KSLayer::touchBegan(touch);
}

void TRModalDialog::coverWindow(Node& child) const
{
    const Rect window = getWorldToNode().apply(Rect({}, View::instance().getWindowSize()));
    child.setContentSize(window.size());
    child.setPosition(window.origin());
}

void TRModalDialog::doShowMaskLayer()
{
    fadeMaskTo(m_maskOpacity);
}

void TRModalDialog::doHideMaskLayer()
{
    fadeMaskTo(0);
}

void TRModalDialog::fadeMaskTo(std::uint8_t opacity)
{
    m_mask->stopAllActions();
    m_mask->runAction(fadeTo(m_maskSeconds, opacity));
}

void TRModalDialog::doShowAnimation(Animation type)
{
    const float scale = m_content.getSavedScale();
    m_contentNode->stopAllActions();
    m_contentNode->setScale(scale / 2);
    if (type != Animation::Pop && type != Animation::Ease)
        return;

    const ActionPtr entrance = type == Animation::Pop ? sequence(scaleTo(0.2f, scale * 1.2f),
                                                                 scaleTo(0.1f, scale * 0.8f), scaleTo(0.1f, scale))
                                                      : easeBackOut(scaleTo(0.5f, scale));
    m_content.runActionFadeInSavedOpacity(0.3f);
    m_contentNode->runAction(sequence(tavro::show(), entrance, call([this] { onDialogShown(); })));
}

void TRModalDialog::doCloseAnimation(Animation type)
{
    m_contentNode->stopAllActions();
    m_contentNode->runAction(startBasicExit(type));
}

ActionPtr TRModalDialog::startBasicExit(Animation type)
{
    const float scale = m_content.getSavedScale();
    if (type == Animation::Pop) {
        m_content.runActionFadeOut(0.2f, 0.2f);
        return sequence(scaleTo(0.2f, scale * 1.3f), scaleTo(0.2f, scale * 0.1f), hide());
    }
    if (type == Animation::Ease) {
        m_content.runActionFadeOut(0.2f, 0.3f);
        return sequence(spawn(fadeOut(0.5f), easeBackIn(scaleTo(0.5f, 0.5f))), hide());
    }
    return nullptr;
}

void TRModalDialog::onDialogShown()
{
    m_shown = true;
    if (const auto callback = m_onShown)
        callback(this);
}

void TRModalDialog::doEventClosed()
{
    if (const auto callback = m_onClose)
        callback(this);
}

void TRModalDialog::doCloseHide()
{
    runAction(sequence(delay(HideSeconds), hide()));
    if (m_removeOnClose)
        runActionDelayRemoveSelf(RemoveSeconds);
}

}  // namespace tavro
