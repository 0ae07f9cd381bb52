/*
 * Holds the sheet that the child decorates, and ties its photo and stickers to one shared editing
 * frame. addTargetSprite puts a hidden sticker on the sheet and land shows it, so that a picture
 * can fly there in between. A touch that passes isTouchOn pins the sticker to the finger, and the
 * frame moves along with it. The frame's target is the selected sticker, and becomes the photo
 * again when that sticker is removed or the poster is reset. print draws the sheet alone.
 */
#include "games/p002/poster/Poster.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/RenderTexture.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMParticle.h"
#include "services/Common.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro::p002 {

namespace {

constexpr const char* OldBackgroundName = "oldbg";
constexpr const char* PhotoName = "role";
// A background goes to 0, behind the photo. m_topZOrder starts at this value too, so the first
// title or ornament gets 2.
constexpr int PhotoZOrder = 1;
constexpr int PosterZOrder = 101;
constexpr int FrameZOrder = 200;
constexpr int ParticleZOrder = 1000;
constexpr float FrameSeconds = 0.2f;
constexpr float TitleHeight = 0.8f;
constexpr int OrnamentMargin = 50;
/// How far the photo stays from the left edge in the lesson, which cannot go on with the handle off the screen.
constexpr float LessonMargin = 80;

std::string getItemSpFileNameByTag(StickerKind kind, int number)
{
    return formatText("game/P002_model/prop_03/%s/%s_%02d.png", getTabName(kind), getStickerName(kind), number);
}

// Titles are centred near the top: on a sheet 500 high, y is 400. Ornaments go anywhere within the
// margin.
Vec2 getUsualPlace(StickerKind kind, Size sheet)
{
    if (kind == StickerKind::Background)
        return sheet.center();
    if (kind == StickerKind::Title)
        return {sheet.width / 2, sheet.height * TitleHeight};

    // The margin comes off both ends: a length of 600 draws with 501 and adds 50. The length must
    // be at least 100, or the number to draw with falls below 1.
    const auto anywhere = [](float length) {
        return OrnamentMargin + KSUtils::randomInt(static_cast<int>(length) - 2 * OrnamentMargin + 1);
    };
    return {anywhere(sheet.width), anywhere(sheet.height)};
}

}  // namespace

Poster::Poster(const SpriteFrame& photo, Image photoPixels)
    : m_sheet(KSSprite::create("game/P002_model/prop_03/posterbg/bg_07.png")),
      m_photo(KSSprite::createWithSpriteFrame(&photo)),
      m_photoPixels(std::move(photoPixels))
{
    addChild(m_sheet);
    setClipArea(m_sheet->getBoundingBox(), false);

    m_photo->setName(PhotoName);
    m_photo->setUserTag(1);
    m_photo->setBlend(Blend::Premultiplied);
    m_photo->setPosition(m_sheet->getContentSize().center());
    m_sheet->addChild(m_photo, PhotoZOrder);
    registerTargetEvent(*m_photo);
    createFrame();
}

void Poster::createFrame()
{
    m_dashed = KSSprite::create("game/P002_model/tool/dashed.png");
    const auto addButton = [this](const char* name, const char* file, Vec2 position) {
        auto button = KSSprite::create(file);
        button->setName(name);
        button->setPosition(position);
        m_dashed->addChild(button);
        return button;
    };
    m_handle = addButton("big", "game/P002_model/tool/big.png", {0, 94.5f});
    m_handle->setRotation(15);
    m_removeButton = addButton("remove", "game/P002_model/tool/cx.png", {189, 94});
    m_removeButton->setVisible(false);
    m_removeButton->setOnClick([this](Node*, KSTouchEvent*) { removeTargetSp(); });

    m_frame = UIFrameSprite::create(m_dashed);
    m_frame->setTargetSprite(m_photo);
    addChild(m_frame);
}

// Must run before the first touch or landing, since toStage and the sparks reach the stage through
// the poster's parent.
void Poster::addTo(Node& stage)
{
    stage.addChild(RefPtr<Node>(this), PosterZOrder);
    stage.addChild(m_dashed, FrameZOrder);
}

// m_onFirstRelease also marks the lesson for as long as it is set.
void Poster::watchFirstTouch(std::function<void()> onBegan, std::function<void()> onEnded)
{
    m_onFirstTouch = std::move(onBegan);
    m_onFirstRelease = std::move(onEnded);
    m_photo->setEnabled(true, true);
}

// The frame's sprite is a child of the stage and not of the sheet, so places on the sheet go
// through world space to reach it.
Vec2 Poster::toStage(Vec2 onSheet) const
{
    return getParent()->toNodeSpace(m_sheet->toWorldSpace(onSheet));
}

RefPtr<KSSprite> Poster::addTargetSprite(StickerKind kind, int number, std::optional<Vec2> place)
{
    auto sticker = KSSprite::create(getItemSpFileNameByTag(kind, number));
    const bool isBackground = kind == StickerKind::Background;
    Node* earlier = m_sheet->getChildByName(getStickerName(kind));
    // The old background stays under its other name until land removes it, so the sheet is not
    // bare during the flight. An old title goes at once, and ornaments pile up.
    if (earlier && isBackground)
        earlier->setName(OldBackgroundName);
    else if (earlier && kind == StickerKind::Title)
        earlier->removeFromParent();

    sticker->setName(getStickerName(kind));
    sticker->setUserTag(1);
    sticker->setVisible(false);
    sticker->setPosition(place && !isBackground ? m_sheet->toNodeSpace(*place)
                                                : getUsualPlace(kind, m_sheet->getContentSize()));
    m_sheet->addChild(sticker, isBackground ? 0 : ++m_topZOrder);
    if (!isBackground)
        registerTargetEvent(*sticker);
    return sticker;
}

bool Poster::land(KSSprite& sticker, StickerKind kind)
{
    if (kind == StickerKind::Background)
        QMRemove::node(OldBackgroundName, m_sheet);
    // A reset during the flight takes the sticker off the sheet, and then there is nothing to
    // show.
    if (!sticker.getParent())
        return false;

    sticker.setVisible(true);
    if (kind == StickerKind::Background) {
        Common::sound.play("Effect:010");
        QMParticle::add_by_node("particles/st02.plist", this, ParticleZOrder);
        return true;
    }

    Common::sound.play("Effect:002");
    // Beside the poster, so that no spark gets into the print.
    QMParticle::add_by_node("particles/st01.plist", getParent(), &sticker, ParticleZOrder);
    sticker.setEnabled(true, false);
    m_removeButton->setVisible(true);
    m_frame->setTargetSprite(&sticker);
    m_frame->spShowUIFrame(toStage(sticker.getPosition()), FrameSeconds);
    return true;
}

void Poster::registerTargetEvent(KSSprite& sticker)
{
    sticker.noClickMoveEffect();
    // Nothing can be grabbed yet: land enables a sticker, and watchFirstTouch the photo.
    sticker.setEnabled(false, true);
    sticker.setOnTouchAble(
        [this, &sticker](Node*, KSTouchEvent* event) { return onTargetTouchAble(sticker, event->touch); });
    sticker.setOnWillMoveTo([this](Node*, KSTouchEvent* event) {
        onTargetWillMoveTo(*event);
        return true;
    });
    sticker.setOnMoving([this, &sticker](Node*, KSTouchEvent* event) { onTargetMoving(sticker, event->touch); });
    sticker.setOnTouchEnded([this, &sticker](Node*, KSTouchEvent*) { onTargetTouchEnded(sticker); });
}

// Parts that stick out over the sheet's edge do not count. The photo answers only where its pixel
// is not fully transparent, so its empty corners do not catch touches: the point (12.7, 40.2)
// reads column 12, row 40 from the bottom.
bool Poster::isTouchOn(const KSSprite& sticker, const Touch& touch) const
{
    if (!m_sheet->containsTouchLocation(touch))
        return false;
    if (&sticker != m_photo)
        return true;

    const Vec2 point = m_photo->toNodeSpace(touch.location);
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    return m_photoPixels.contains(x, y) && m_photoPixels.at(x, y).a != 0;
}

bool Poster::onTargetTouchAble(KSSprite& sticker, const Touch& touch)
{
    if (!isTouchOn(sticker, touch))
        return false;

    // Taken out before the call, so that it runs once. The lesson then goes on with the handle
    // alone.
    if (const auto onFirstTouch = std::exchange(m_onFirstTouch, {})) {
        onFirstTouch();
        m_photo->setEnabled(false, true);
        m_handle->setEnabled(true, true);
    }
    // Must come before showUI, which makes this sticker the frame's target, so that the test would
    // fail every time.
    if (&sticker != m_frame->getTargetSprite())
        sticker.setZOrder(++m_topZOrder);
    m_removeButton->setVisible(&sticker != m_photo);
    grab(sticker, touch);
    showUI(sticker);
    Common::sound.play("Common:004");
    return true;
}

/// From now on the sticker stands, turns and grows about the touched point.
void Poster::grab(KSSprite& sticker, const Touch& touch)
{
    // A touch at (30, 50) on a sticker of 100 by 200 gives the anchor (0.3, 0.25). Anchor and
    // position change together, or the picture would jump under the finger.
    const Vec2 point = sticker.toNodeSpace(touch.location);
    const Size size = sticker.getContentSize();
    sticker.setAnchor({point.x / size.width, point.y / size.height});
    sticker.setPosition(m_sheet->toNodeSpace(touch.location));
    sticker.stopAllActions();
    m_scaleBeforeTouch = sticker.getScale();
    sticker.runAction(scaleTo(GameUtil::PickUpSeconds, m_scaleBeforeTouch * GameUtil::PressedItemScale));
}

void Poster::showUI(KSSprite& sticker)
{
    const Vec2 place = toStage(sticker.getPosition());
    if (&sticker == m_frame->getTargetSprite()) {
        m_frame->stop();
        m_frame->showUIFrame(place, FrameSeconds, 0);
    } else {
        m_frame->setTargetSprite(&sticker);
        m_frame->spShowUIFrame(place, FrameSeconds);
    }
}

void Poster::onTargetWillMoveTo(KSTouchEvent& event)
{
    const Size size = m_sheet->getContentSize();
    // While the first release is still awaited, an x of 30 becomes 80; later it stays 30.
    event.x = std::clamp(event.x, m_onFirstRelease ? LessonMargin : 0, size.width);
    event.y = std::clamp(event.y, 0.0f, size.height);
    m_frame->changePosition(toStage({event.x, event.y}));
}

void Poster::onTargetMoving(KSSprite& sticker, const Touch& touch) const
{
    if (!m_sheet->containsTouchLocation(touch))
        sticker.endThisTouch(touch);
}

void Poster::onTargetTouchEnded(KSSprite& sticker)
{
    // Ends the growing begun by grab, or the two scalings would work against each other.
    sticker.stopAllActions();
    sticker.runAction(scaleTo(GameUtil::PickUpSeconds, m_scaleBeforeTouch));
    if (const auto onFirstRelease = std::exchange(m_onFirstRelease, {}))
        onFirstRelease();
}

void Poster::hideFrame()
{
    m_frame->hideUIFrame(false, FrameSeconds);
}

// The photo is never taken off the sheet, so the frame is not left with a removed sticker as its
// target.
void Poster::releaseFrame()
{
    m_frame->setTargetSprite(m_photo);
    m_frame->hideUIFrame(true, 0.1f);
}

void Poster::removeTargetSp()
{
    KSSprite* sticker = m_frame->getTargetSprite();
    if (!sticker)
        return;

    Common::sound.play("Effect:005");
    QMParticle::add_by_node("particles/st03.plist", getParent(), sticker, ParticleZOrder);
    if (sticker == m_photo)
        return;

    sticker->removeFromParent();
    releaseFrame();
    --m_topZOrder;
}

void Poster::recoverPoster()
{
    Common::sound.play("Effect:011");
    QMParticle::add_by_node("particles/st02.plist", this, ParticleZOrder);
    // Walks a copy, because removing a child changes the sheet's own list.
    for (const auto& sticker : Children(m_sheet->getChildren())) {
        if (sticker->getName() != PhotoName)
            sticker->removeFromParent();
    }
    releaseFrame();

    m_topZOrder = PhotoZOrder;
    m_photo->stopAllActions();
    m_photo->setZOrder(PhotoZOrder);
    // grab leaves the anchor at the last touched point, and without this the photo would stand off
    // centre.
    m_photo->setAnchor(AnchorCenter);
    m_photo->setPosition(m_sheet->getContentSize().center());
    m_photo->setScale(1);
    m_photo->setRotation(0);
}

// Draws the sheet and not the poster, so the frame and the sparks, which hang on other nodes, stay
// out of the picture. A fraction of a pixel in the size is cut off.
RefPtr<RenderTexture> Poster::print() const
{
    const Size size = m_sheet->getContentSize();
    auto picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->beginWithClear();
    QMNode::visit_node(m_sheet, true);
    picture->end();
    return picture;
}

}  // namespace tavro::p002
