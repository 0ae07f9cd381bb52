#include "framework/dialogs/TRSnapshotLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/View.h"
#include "toolkit/nodes/KSButton.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
constexpr int PictureZOrder = 1;
constexpr int ButtonZOrder = 2;
constexpr int FlashZOrder = 10010;
constexpr float FlashScale = 1000;
}  // namespace

TRSnapshotLayer::TRSnapshotLayer(RefPtr<Sprite> frame, TouchHook onButtonClick)
    : m_onButtonClick(std::move(onButtonClick)), m_frame(std::move(frame))
{
    catchAllTouches();
    setVisible(false);
    setEnabled(false, true);
    addChild(m_frame);
    addChild(TRToolbar::createBackKey([this] { hide(true); }));

    const Rect visible = View::instance().getVisibleRect();
    m_scaleToScreen = {visible.width / m_frame->getContentSize().width,
                       visible.height / m_frame->getContentSize().height};
}

RefPtr<TRSnapshotLayer> TRSnapshotLayer::create(TouchHook onButtonClick)
{
    auto frame = Sprite::create("snapshotBg.png");
    return frame ? makeRef<TRSnapshotLayer>(std::move(frame), std::move(onButtonClick)) : nullptr;
}

KSButton* TRSnapshotLayer::addButton(const std::string& file, int tag, const TRButtonStyle& style, Vec2 position)
{
    const auto button = style.makeButton(file, tag, std::bind_front(&TRSnapshotLayer::onButtonClick, this));
    if (!button)
        return nullptr;

    if (!style.selectedSuffix.empty() && !style.selectedExtra.empty())
        button->noClickMoveEffect();
    button->setGlobalZOrder(getGlobalZOrder());
    button->setEnabled(false, true);
    button->setPosition(position);
    addChild(button, ButtonZOrder);
    if (tag == ButtonTag::Close)
        m_closeButton = button;
    else
        m_buttons.push_back(button);
    return button;
}

void TRSnapshotLayer::snapShow(Node* node, const Rect& rect, bool withFlash, bool pixelSize)
{
    show(KSUtils::captureScreen(node, rect, pixelSize), withFlash);
}

void TRSnapshotLayer::snapShow(const std::string& imageFile, bool withFlash)
{
    show(KSUtils::captureScreenFromFile(imageFile), withFlash);
}

void TRSnapshotLayer::show(const RefPtr<Texture>& texture, bool withFlash)
{
    if (!texture)
        return;

    removeChild(m_picture);
    m_picture = Sprite::createWithTexture(texture);
    addChild(m_picture, PictureZOrder);

    const Size window = View::instance().getWindowSize();
    layOutFrame(window.height > window.width);
    layOutPicture(window.height > window.width);
    layOutButtons();

    const Rect frame = m_frame->getBoundingBox();
    const Rect visible = View::instance().getVisibleRect();
    if (frame.width > visible.width)
        setScale(visible.width / frame.width);
    else if (frame.height > visible.height)
        setScale(visible.height / frame.height);

    setVisible(true);
    withFlash ? playCameraEffect() : setControlVisibleEnabled(true);
}

// The plain numbers in these three are the margins and shadows of the frame's picture.

void TRSnapshotLayer::layOutFrame(bool upright)
{
    const Size own = m_frame->getContentSize();
    const float aspect = m_picture->getContentSize().width / m_picture->getContentSize().height;
    if (upright)
        m_frame->setScale(m_scaleToScreen.x, (own.width * m_scaleToScreen.x / aspect - 15) / own.height);
    else
        m_frame->setScale((own.height * m_scaleToScreen.y * aspect - 20) / own.width, m_scaleToScreen.y);
    m_frame->setPosition(View::instance().getWindowSize().center());

    if (!m_closeButton)
        return;
    const Rect box = m_frame->getBoundingBox();
    const Vec2 inset = upright ? Vec2(5, 0) : Vec2(66 * m_frame->getScaleX(), 42 * m_frame->getScaleY());
    m_closeButton->setAnchor(upright ? Vec2(1, 1) : AnchorCenter);
    m_closeButton->setPosition(Vec2(box.right(), box.top()) - inset);
}

void TRSnapshotLayer::layOutPicture(bool upright)
{
    const Rect visible = View::instance().getVisibleRect();
    const Size own = m_picture->getContentSize();
    m_picture->setScale(upright ? visible.width / own.width * 0.8f : visible.height / own.height * 0.775f);

    const Rect frame = m_frame->getBoundingBox();
    const Rect picture = m_picture->getBoundingBox();
    const float topMargin = upright ? (frame.width - 16 * m_frame->getScaleX() - picture.width) * 0.5f
                                    : (frame.height - picture.height) * 0.4f;
    m_picture->setAnchor({0.5f, 1});
    m_picture->setPosition({m_frame->getPositionX(), frame.top() - topMargin});
}

void TRSnapshotLayer::layOutButtons()
{
    const Rect picture = m_picture->getBoundingBox();
    const float y = (picture.bottom() + m_frame->getBoundingBox().bottom() + 34 * m_frame->getScaleY()) / 2;
    float spare = picture.width;
    for (const KSButton* button : m_buttons)
        spare -= button->getContentScaleSize().width;

    // A single button stands at the right end.
    const float gap = m_buttons.size() == 1 ? spare - 20 : spare / static_cast<float>(m_buttons.size() + 1);
    float x = picture.left();
    for (KSButton* button : m_buttons) {
        x += gap + button->getContentScaleSize().width;
        button->setPosition({x - button->getContentScaleSize().width / 2, y});
    }
}

void TRSnapshotLayer::hide(bool notify)
{
    setVisible(false);
    setControlVisibleEnabled(false);
    if (notify && m_closeButton && m_onButtonClick)
        m_onButtonClick(m_closeButton, nullptr);
}

void TRSnapshotLayer::onButtonClick(Node* button, KSTouchEvent* event)
{
    if (button->getTag() == ButtonTag::Close)
        hide(false);
    if (m_onButtonClick)
        m_onButtonClick(button, event);
}

void TRSnapshotLayer::setControlVisibleEnabled(bool on)
{
    setEnabled(on, true);
    for (KSButton* button : m_buttons)
        button->setVisible(on && button->getSavedVisible());
    for (Node* part : std::initializer_list<Node*>{m_closeButton, m_frame, m_picture}) {
        if (part)
            part->setVisible(on);
    }
}

void TRSnapshotLayer::playCameraEffect()
{
    if (!m_flash) {
        m_flash = Sprite::create();
        m_flash->setTextureFile("snapshotEffect.png");
        m_flash->setScale(FlashScale);
        addChild(m_flash, FlashZOrder);
    }

    setControlVisibleEnabled(false);
    m_flash->setPosition(toNodeSpace(View::instance().getWindowSize().center()));
    m_flash->stopAllActions();
    m_flash->setVisible(true);
    m_flash->setOpacity(Opaque);
    m_flash->runAction(sequence(fadeOut(0.25f), tavro::hide(), after(0.3f, [this] { onCameraEffectEnded(); })));
}

void TRSnapshotLayer::onEnter()
{
    KSLayer::onEnter();
    if (!std::exchange(m_firstEntry, false))
        return;
    for (KSButton* button : m_buttons)
        button->saveCurrentVisible();
}

}  // namespace tavro
