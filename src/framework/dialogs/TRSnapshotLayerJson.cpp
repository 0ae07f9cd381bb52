/*
 * Turns a texture into a dialog in two stages: the static snapShow fits the picture and the
 * layout's frame to each other, and a dialog is made and added only when that worked. From then on
 * the dialog fills in the steps of its base class, with the layout's own timelines as the
 * animations and their lengths as the pace of the mask. Closing leads to doEventClosed, which
 * tells the same callback that the buttons have.
 */
#include "framework/dialogs/TRSnapshotLayerJson.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "framework/menus/TRToolbar.h"
#include "helpers/LayoutPlay.h"
#include "toolkit/nodes/KSSprite.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

constexpr std::uint8_t PressedOpacity = 128;

std::vector<Node*> findButtons(const KSLayerJson& layout)
{
    std::vector<Node*> buttons;
    for (int index = 0; index < layout.getSubNodeCount(); ++index) {
        Node* node = layout.getSubNodeByIndex(index);
        // Only the beginning of the key counts, so "button" and "button2" both match, while
        // "close" does not and is handled apart by the callers.
        if (node && layout.getSubKeyByIndex(index)->starts_with("button"))
            buttons.push_back(node);
    }
    return buttons;
}

void stretch(Node* node, float x, float y)
{
    if (node)
        node->setScale(node->getScaleX() * x, node->getScaleY() * y);
}

/// Stretches the frame to the picture's proportions, its buttons excepted, and shrinks it to fit the screen.
bool framePicture(KSLayerJson& layout, const RefPtr<KSSprite>& picture)
{
    KSLayer* area = layout.getSubLayer("pic");
    KSLayer* frame = layout.getSubLayer("mainLayer");
    const KSSprite* background = layout.getSubSprite("bg");
    if (!area || !frame || !background || area->getContentSize().isEmpty())
        return false;

    const Size room = area->getContentSize();
    picture->setAnchor({});
    picture->setBlend(Blend::Replace);
    // The picture fills the area exactly, even where that distorts it; the frame's new scale below
    // makes up for the distortion.
    picture->setScale(room.width / picture->getContentSize().width, room.height / picture->getContentSize().height);
    area->getProtectedNode()->removeAllChildren();
    area->addChild(picture);

    // A room of 400 x 300 and a picture of 800 x 450 give picture scales of 0.5 and 0.667. A frame
    // that starts at 1 then gets an X scale of 1.333, and 0.5 * 1.333 is 0.667 again, so both
    // directions agree. The old scale is kept because the buttons are multiplied by old / new,
    // here 0.75, to cancel the stretch.
    const Vec2 before{frame->getScaleX(), frame->getScaleY()};
    if (room.width > room.height)
        frame->setScaleX(picture->getScaleY() / picture->getScaleX());
    else
        frame->setScaleY(picture->getScaleX() / picture->getScaleY());
    std::vector<Node*> buttons = findButtons(layout);
    // This may be null, which stretch() passes over.
    buttons.push_back(layout.findSubNode("close"));
    for (Node* button : buttons)
        stretch(button, before.x / frame->getScaleX(), before.y / frame->getScaleY());

    // Measured only now, as the steps above changed the size. A background 1200 wide on a visible
    // width of 960 gives 0.8; one that fits both ways gives 1, so this step never enlarges the
    // frame.
    const Size whole = background->getContentRectInWorld().size();
    const Size visible = View::instance().getVisibleRect().size();
    const float fit =
        whole.width > visible.width ? visible.width / whole.width : std::min(visible.height / whole.height, 1.0f);
    stretch(frame, fit, fit);
    return true;
}

}  // namespace

TRSnapshotLayerJson::TRSnapshotLayerJson(KSLayerJson& layout, KSSprite& picture)
    : TRModalDialog(layout, true), m_layout(layout), m_picture(picture)
{
    // The tag lets the callback recognise this button. Its click only starts the closing; the
    // callback hears of it later, from doEventClosed.
    if (auto* button = layout.findSubNode<KSSprite>("close")) {
        button->setTag(ButtonTag::Close);
        button->setOnClick([this](Node*, KSTouchEvent*) { close(); });
    }
}

TRSnapshotLayerJson* TRSnapshotLayerJson::snapShow(const std::string& layoutFile, const RefPtr<Texture>& texture,
                                                   Node* parent, int zOrder)
{
    const auto layout = createCenteredLayout(layoutFile, View::instance().getWindowSize().center());
    const auto picture = KSSprite::createWithTexture(texture);
    // A failure ends here, before anything has been added to the scene.
    if (!layout || !picture || !framePicture(*layout, picture))
        return nullptr;

    const auto dialog = makeRef<TRSnapshotLayerJson>(*layout, *picture);
    (parent ? parent : Director::instance().getRunningScene())->addChild(dialog, zOrder);
    dialog->show(Animation::Ease);
    return dialog;
}

TRSnapshotLayerJson* TRSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& imageFile,
                                                   Node* parent, int zOrder)
{
    return snapShow(layoutFile, KSUtils::captureScreenFromFile(imageFile), parent, zOrder);
}

void TRSnapshotLayerJson::setOnButtonClick(TouchHook callback)
{
    m_onButtonClick = std::move(callback);
    for (Node* node : findButtons(m_layout)) {
        KSBase* button = convertToKSBase(node);
        if (!button)
            continue;
        // The caption beside a button belongs to it.
        if (node->getChildCount() > 0)
            button->setCustomizeTouchRect(
                Rect({}, node->getContentSize()).unitedWith(node->getChildren().front()->getBoundingBox()), true);
        button->setEffectOpacity(PressedOpacity);
        button->setOnClick(m_onButtonClick);
    }
}

void TRSnapshotLayerJson::setButtonLabelString(const std::string& labelName, const std::string& text)
{
    if (auto* label = m_layout.findSubNode<Label>(labelName))
        label->setText(text);
}

void TRSnapshotLayerJson::doShowAnimation(Animation /*type*/)
{
    m_layout.setVisible(true);
    // The mask has to wait for the flash, so the override of doShowMaskLayer is empty and the
    // base's version is called by name here. It then runs alongside "aniShow" for the same time,
    // and the dialog counts as shown when that animation ends.
    playThen("aniFlash", [this] {
        setMaskDuration(m_layout.getAnimationDuration("aniShow"));
        TRModalDialog::doShowMaskLayer();
        playThen("aniShow", [this] { onDialogShown(); });
    });
}

void TRSnapshotLayerJson::doHideMaskLayer()
{
    setMaskDuration(m_layout.getAnimationDuration("aniClose"));
    TRModalDialog::doHideMaskLayer();
}

void TRSnapshotLayerJson::doEventClosed()
{
    TRModalDialog::doEventClosed();
    // The event is null because the closing need not come from a touch. A layout without "close"
    // has no button to hand over, so the callback is then not called.
    if (Node* button = m_layout.findSubNode("close"); button && m_onButtonClick)
        m_onButtonClick(button, nullptr);
}

void TRSnapshotLayerJson::doCloseAnimation(Animation /*type*/)
{
    playThen("aniClose", [this] { runActionDelayRemoveSelf(0.1f); });
}

void TRSnapshotLayerJson::playThen(const std::string& animation, std::function<void()> onEnd)
{
    // A missing animation does not break the chain: onEnd then runs at once, before playThen
    // returns.
    if (KSActionTimeline* timeline = m_layout.playAnimation(animation))
        timeline->setLastFrameCallback(std::move(onEnd));
    else
        onEnd();
}

}  // namespace tavro
