/*
 * Lets the child pose the pet and photograph it again and again. A click on the shutter draws the
 * model into a render texture, wraps the picture in a frame and flies it to the album; on landing
 * it replaces the former photo, frees the shutter and offers the next button. m_canShoot thus
 * admits one photo at a time. Meanwhile the pet chains poses of its own, the end of one animation
 * starting another. setUp has to run before begin, which uses the nodes prepared there.
 */
#include "games/p002/PhotoStep.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/ParticleSystem.h"
#include "helpers/GameCommonFunc.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro::p002 {

namespace {

constexpr const char* FrameFile = "game/P002_model/prop_02/border.png";
constexpr const char* Voice = "P002:tech_takepho";
constexpr const char* TrailName = "phoPar";
constexpr std::array Poses{"aniHappy01", "aniComfort", "aniIAct03", "aniIAct02", "aniOk", "aniHappy03"};

constexpr int PoseButtonCount = 3;
constexpr float PressedPoseScale = 1.1f;
constexpr float ModelScale = 0.7f;
constexpr float FeetInPhoto = 60;
constexpr Vec2 FrameAboveFeet{0, 220};
constexpr float FrameScale = 0.9f;
// Multiplies the frame's scale: 0.9 * 0.28 leaves about 0.25 at the album.
constexpr float AlbumShrink = 0.28f;
constexpr float ShowSeconds = 1;
constexpr float FlightSeconds = 0.5f;
constexpr int FrameZOrder = 100;
constexpr int FlashZOrder = 101;
constexpr int PhotosForStar = 3;

}  // namespace

bool PhotoStep::hasParts(const KSLayerJson& layout)
{
    bool whole =
        QMGet::need("crab", layout.getSubNode("game02")) && layout.getSubSprite("camera") && layout.getSubNode("dian");
    for (int number = 1; number <= PoseButtonCount; ++number)
        whole &= layout.getSubSprite(formatText("prop%02d", number)) != nullptr;
    return whole;
}

void PhotoStep::setUp()
{
    m_stage = layout().getSubNode("game02");
    m_stage->setVisible(true);
    scene().disableNextBtn(true, false);
    QMNode::pos_offset(layout().getSubNode("dian"), scene().getEdgeOffset());

    const Size size = Sprite::create(FrameFile)->getContentSize();
    // As large as the frame, so that the frame's middle is also the photo's.
    m_film = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    addModel();
    initButtons();
    initCameraFlash();
}

void PhotoStep::addModel()
{
    Node* placeholder = m_stage->getChildByName("crab");
    placeholder->setVisible(false);
    m_model = Role::create(scene().getPet(), true);
    m_model->setPosition(placeholder->getPosition());
    m_model->setScale(ModelScale);
    m_model->setShadowVisible(false);
    m_stage->addChild(m_model, placeholder->getZOrder());
}

void PhotoStep::initButtons()
{
    m_shutter = layout().getSubSprite("camera");
    m_shutter->noClickMoveEffect();
    m_shutter->setOnTouchAble(std::bind_front(&PhotoStep::onOkTouchAble, this));
    m_shutter->setOnTouchEnded(std::bind_front(&PhotoStep::onOkTouchEnded, this));

    for (int number = 1; number <= PoseButtonCount; ++number) {
        KSSprite* button = layout().getSubSprite(formatText("prop%02d", number));
        button->loadSpriteTexture(
            formatText("game/P002_model/prop_02/pose%02d/animal%02d.png", number, scene().getPet()));
        // onPropClick builds the animation's name from this tag, such as aniPose2 for button 2.
        button->setTag(number);
        button->noClickMoveEffect();
        button->setOnClick(std::bind_front(&PhotoStep::onPropClick, this));
        button->setOnTouchAble(std::bind_front(&PhotoStep::onPropTouchAble, this));
        button->setOnTouchEnded(std::bind_front(&PhotoStep::onPropTouchEnded, this));
        // Stays locked until offerPoses, which first runs when either of the opening timelines
        // ends.
        button->setClickAble(false);
        m_poseButtons.emplace_back(button);
    }
}

void PhotoStep::initCameraFlash()
{
    m_flash = ColorLayer::create(Color4::White);
    // This is the world's origin in the stage's coordinates, so the layer starts at the screen's
    // corner wherever the stage stands.
    m_flash->setPosition(m_stage->toNodeSpace({}));
    m_flash->setOpacity(0);
    m_stage->addChild(m_flash, FlashZOrder);
}

void PhotoStep::begin()
{
    scene().playTimeline(
        "camera", [this] { onCameraReady(); }, scene().getEdgeOffset());
    scene().playTimeline("camera02", [this] { offerPoses(); });
    startIdleHint();
    P002::playSound("P002:003");
}

void PhotoStep::onCameraReady()
{
    m_shutter->setClickAble(true);
    // Saved once the opening timeline has put the camera in place; onOkTouchAble brings it back
    // here from the bobbing.
    m_shutter->saveCurrentPosition();
    P002::playSound(Voice);
    // Starts the first pose by hand; from then on the listener chains them.
    onAnimationComplete();
    m_model->setCompleteListener([this](auto&&...) { onAnimationComplete(); });

    const auto wiggle = [this] { scene().playTimeline("camera01"); };
    // Wiggles 2 seconds after the camera is ready and then every 4, so at 2, 6, 10 and so on,
    // until the stage's actions are stopped in end.
    m_stage->runAction(sequence(delay(2), forever(sequence(call(wiggle), delay(4)))));
}

/// The pet goes through all its poses in a random order before it repeats one.
void PhotoStep::onAnimationComplete()
{
    if (m_posesToCome.empty())
        m_posesToCome.assign(Poses.begin(), Poses.end());
    const auto pose = m_posesToCome.begin() + KSUtils::randomInt(static_cast<int>(m_posesToCome.size()));
    m_model->playAnimation(*pose);
    // Erased only after its use, since erasing invalidates the iterator.
    m_posesToCome.erase(pose);
    // Frees the button that onPropClick locked, now that an animation is over.
    offerPoses();
}

void PhotoStep::offerPoses()
{
    for (const auto& button : m_poseButtons)
        button->setClickAble(true);
}

void PhotoStep::onPropClick(Node* button, KSTouchEvent* event)
{
    P002::playSound("P002:006");
    P002::playSound("Effect:002");
    sparkleOver(*m_model);
    m_model->playAnimation(formatText("aniPose%d", button->getTag()));
    event->owner->setClickAble(false);
}

bool PhotoStep::onPropTouchAble(Node* button, KSTouchEvent* /*event*/)
{
    button->setScale(PressedPoseScale);
    return true;
}

void PhotoStep::onPropTouchEnded(Node* button, KSTouchEvent* /*event*/)
{
    button->setScale(1);
}

void PhotoStep::startIdleHint()
{
    // The wait runs on this step and the bobbing on the shutter, both under HintTag, so stopping
    // the hint takes one call for each node.
    runAction(after(IdleSeconds, [this] { m_shutter->runAction(bobbing(), HintTag); }), HintTag);
}

bool PhotoStep::onOkTouchAble(Node* /*shutter*/, KSTouchEvent* /*event*/)
{
    scene().stopTip();
    stopActionByTag(HintTag);
    m_shutter->stopActionByTag(HintTag);
    m_shutter->restoreSavedPosition();
    return true;
}

void PhotoStep::onOkTouchEnded(Node* /*shutter*/, KSTouchEvent* event)
{
    startIdleHint();
    // A touch that is no click leaves m_canShoot alone, as the exchange is then not evaluated. A
    // click while a photo is still in flight finds false and takes none.
    if (!event->isClick() || !std::exchange(m_canShoot, false))
        return;

    // Moving on stays barred until the photo lands in changePhoto.
    scene().disableNextBtn(true, false);
    m_flash->stopAllActions();
    m_flash->setOpacity(Opaque);
    m_flash->runAction(fadeOut(0.3f));
    createPhoto();
    P002::playSound("P002:photo");
}

void PhotoStep::createPhoto()
{
    const auto frame = KSSprite::create(FrameFile);
    const Vec2 middle = frame->getContentSize().center();
    m_film->beginWithClear();
    QMNode::visit_node(m_model, Vec2(middle.x, FeetInPhoto));
    m_film->end();

    const auto photo = GameCommonFunc::createSpriteByRenderTexture(m_film);
    // changePhoto finds the photo by this name.
    photo->setName("role");
    photo->setPosition(middle);
    frame->addChild(photo, 0);
    frame->setPosition(m_model->getPosition() + FrameAboveFeet);
    frame->setScale(FrameScale);
    m_stage->addChild(frame, FrameZOrder);
    flyToAlbum(*frame);
}

void PhotoStep::flyToAlbum(KSSprite& frame)
{
    const Vec2 album = QMNode::pos_to_other(layout().getSubNode("dian"), m_stage, true);
    if (const auto trail = ParticleSystem::create(GameUtil::Correct04Particle)) {
        trail->setName(TrailName);
        trail->setVisible(false);
        trail->setPosition(frame.getPosition());
        m_stage->addChild(trail, FlashZOrder);
        // Keeps step with the frame: both wait 1 second and then fly for 0.5 seconds.
        trail->runAction(sequence(delay(ShowSeconds), show(), call([sparks = trail.get()] { sparks->restart(); }),
                                  moveTo(FlightSeconds, album)));
    }
    frame.runAction(
        sequence(after(ShowSeconds, [] { P002::playSound("P002:001"); }),
                 spawn(moveTo(FlightSeconds, album), scaleBy(FlightSeconds, AlbumShrink), rotateBy(FlightSeconds, 720)),
                 call([this, &frame] { changePhoto(frame); })));
}

void PhotoStep::changePhoto(KSSprite& frame)
{
    if (m_photo) {
        // The photo's parent is its frame, so removing that takes both away.
        m_photo->getParent()->removeFromParent();
        QMRemove::node(TrailName, m_stage);
    }
    m_photo = QMGet::ks_sprite("role", &frame);
    m_canShoot = true;
    scene().enableNextBtn(true);
    P002::playSound("P002:004");
    // Testing for equality grants the star just once, with the third photo and not again with the
    // fourth.
    if (++m_photoCount == PhotosForStar)
        scene().addStar();
}

void PhotoStep::end()
{
    // A photo taken during the flash would land in the next step, and offer its next button.
    m_shutter->setEnabled(false, true);
    P002::stopSound(Voice);
    stopActionByTag(HintTag);
    // The stage is hidden only when the flash covers it, so that the child does not see it vanish.
    scene().flashToNextStep([this] {
        m_stage->setVisible(false);
        m_stage->stopAllActions();
        m_model->stopAllAnimation();
    });
}

}  // namespace tavro::p002
