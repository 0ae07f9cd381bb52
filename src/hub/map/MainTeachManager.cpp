/*
 * Gives the lesson by drawing a veil into a texture on each frame and erasing a hole in it over
 * the teach room. init builds the nodes only while the lesson is due, and from then on a null
 * m_layer means that there is none to give. beginTeach narrows the hole and then lets touches in,
 * a tap on the room widens it, and endTeach removes the layer and opens the room.
 */
#include "hub/map/MainTeachManager.h"

#include "data/GameUtil.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/RenderTexture.h"
#include "engine/scene/View.h"
#include "helpers/QMNode.h"
#include "hub/room/Room.h"
#include "toolkit/nodes/KSSprite.h"

namespace tavro {

namespace {

constexpr const char* DoneKey = "Main_First_Teach";
constexpr ColorF VeilColor{0, 0, 0, 0.6f};

constexpr float FirstHoleScale = 8;
constexpr float WaitingHoleScale = 0.8f;
constexpr float LastHoleScale = 10;
constexpr float NarrowSeconds = 1;
constexpr float WidenSeconds = 0.8f;

}  // namespace

bool MainTeachManager::getIsTeach()
{
    return GameUtil::getXmlBool(DoneKey);
}

void MainTeachManager::setIsTeach(bool done)
{
    GameUtil::saveXmlBool(DoneKey, done, true);
}

bool MainTeachManager::init()
{
    if (getIsTeach() || !map().getTeachRoom())
        return true;

    // On a wide screen the island reaches beyond the design, and so must the veil.
    const Rect visible = View::instance().getVisibleRect();
    const auto veil = RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    const auto hole = KSSprite::create("game/common/teachMask.png");
    // The map can be played without its lesson.
    if (!veil || !hole)
        return true;

    const auto layer = KSLayer::create();
    m_layer = layer;
    layout().addChild(layer, layout().getSubLayer("buildUI")->getZOrder() + 1);
    layer->setName("tutorial");
    layer->setPositionWorld(visible.origin());
    layer->setContentSize(visible.size());
    // It only catches the finger, and never follows it.
    layer->noClickMoveEffect()->setMoveAble(true);
    layer->setHorizontalMove(false);
    layer->setVerticalMove(false);
    // Touches stay off until beginTeach has narrowed the hole.
    layer->setEnabled(false, false);
    layer->setOnTouchAble([this](Node*, KSTouchEvent* event) {
        onLayerTouchAble(event->touch.location);
        return false;
    });

    m_veil = veil;
    layer->addChild(veil);
    veil->setPosition(visible.size().center());
    veil->setVisible(false);

    m_hole = hole;
    layer->addChild(hole);
    hole->setPositionWorld(map().getTeachRoom()->getSelfRectInWorld().center());
    hole->setScale(FirstHoleScale);
    // This blend takes the veil away where the hole is drawn. The hole itself stays hidden,
    // because drawVeil draws it into the texture and it must not appear on the screen as well.
    hole->setBlend(Blend::Erase);
    hole->setVisible(false);
    return true;
}

bool MainTeachManager::beginTeach()
{
    if (!m_layer || getIsTeach())
        return false;

    // The texture is drawn once before it is shown, so that the first frame already has the veil
    // and its hole.
    drawVeil(0);
    schedule(&MainTeachManager::drawVeil);
    m_veil->setVisible(true);
    m_hole->stopAllActions();
    m_hole->runAction(sequence(easeSineOut(scaleTo(NarrowSeconds, WaitingHoleScale)),
                               call([this] { m_layer->setEnabled(true, false); })));
    return true;
}

void MainTeachManager::drawVeil(float /*seconds*/)
{
    // Clearing comes first on each frame. Otherwise the wider holes of earlier frames would stay
    // erased while the hole shrinks from 8 to 0.8.
    m_veil->beginWithClear(VeilColor);
    QMNode::visit_node(m_hole, false);
    m_veil->end();
}

void MainTeachManager::onLayerTouchAble(Vec2 finger)
{
    if (!map().getTeachRoom()->getSelfRectInWorld().contains(finger))
        return;

    // Turned off at once, so that a second tap during the widening cannot start another one.
    m_layer->setEnabled(false, false);
    m_hole->runAction(sequence(scaleTo(WidenSeconds, LastHoleScale), call([this] { endTeach(); })));
}

void MainTeachManager::endTeach()
{
    if (!m_layer)
        return;

    // Drawing stops before the layer goes, since drawVeil uses the veil and the hole, which are
    // the layer's children. Emptying m_layer makes a later endTeach or beginTeach return early.
    unschedule(&MainTeachManager::drawVeil);
    std::exchange(m_layer, nullptr)->removeFromParent();
    map().onRoomTouchAble(map().getTeachRoom(), nullptr);
}

}  // namespace tavro
