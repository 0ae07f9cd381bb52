// Step 2: the mask is daubed on the face, sets, and is wiped off.

#include "engine/actions/Actions.h"
#include "games/p001/P001.h"

namespace tavro::p001 {

namespace {

// Runs the mask step from daubing to wiping. step2_begin slides in the pet and the dish; a copy of
// the dish follows the finger until it touches the face, after which a bare finger goes on through
// the touch layer. Both lead to step2_face_response, which reveals the pieces near the finger and,
// once enough are out, fills in the rest and starts the clock. After the clock the towel comes in,
// and step2_finishWiping moves on to the hairstyle. m_pieceCount serves both halves: it counts
// pieces daubed, then is zeroed to count pieces wiped.
constexpr float PieceRadius = 45;
constexpr float PieceSeconds = 0.5f;
constexpr float LeaveSeconds = 0.5f;
constexpr float ClockFadeSeconds = 0.2f;
constexpr float ClockRingSeconds = 1.3f;
constexpr int CarriedDishZOrder = 20;
constexpr int ArrowZOrder = 50;
constexpr Vec2 ArrowPosition{-30, 310};
/// From the first pet's face to each pet's.
constexpr Vec2 FaceOffsets[] = {{0, 0}, {11.5f, 11}, {15, 24.5f}, {0, 12.5f}, {0, 12.5f}};

}  // namespace

void P001::step2_init()
{
    setShown({"roleLayer", "plasterLayer", "towel"}, true);
    step2_bindFace();
    m_face->setVisible(true);
    m_pieceCount = 0;
    const std::string recipe = formatText("%d%d", m_base, m_ingredient);
    for (const auto& node : m_face->getChildren()) {
        // A cast to a reference throws when it fails, so every child of m_face has to be a
        // KSSprite.
        auto& piece = dynamic_cast<KSSprite&>(*node);
        piece.setVisible(false);
        piece.loadSpriteTexture(picture("mask/plasterPic/" + recipe));
        // step2_face_response multiplies its reach by the piece's scale, so a piece left at scale
        // 0 by an earlier wipe could never be hit.
        piece.restoreSavedScale();
    }

    m_dish->loadSpriteTexture(picture("mask/dish/" + recipe));
    m_dish->setEnabled(false, false);
    setDragHooks(*m_dish, &P001::step2_plasterLayer_plaster_onTouchAble, &P001::step2_plasterLayer_plaster_onWillMoveTo,
                 &P001::step2_plasterLayer_plaster_onTouchEnded);
    m_carriedDish = KSSprite::createWithTexture(m_dish->getTexture());
    m_carriedDish->setVisible(false);
    m_dish->getParent()->addChild(m_carriedDish, CarriedDishZOrder);

    addTouchLayer();
    m_touchLayer->setOnWillMoveTo(hook(&P001::step2_touchLayer_onWillMoveTo));
    m_touchLayer->setOnTouchEnded(hook(&P001::step2_touchLayer_onTouchEnded));

    m_towel = getLayer("towel");
    m_towel->setEnabled(false, false);
    setDragHooks(*m_towel, &P001::step2_towel_onTouchAble, &P001::step2_towel_onWillMoveTo,
                 &P001::step2_towel_onTouchEnded);
}

void P001::step2_bindFace()
{
    // The pet has been idling unseen, and a mask that is fitted to it in mid-jump would miss its face.
    m_role->playAnimation("aniIdle01");
    m_role->update(0);

    const Bone* bone = m_role->getBone("mian");
    // getPet() counts from 1 here and must not exceed the 5 entries of FaceOffsets; pet 3 gets
    // {15, 24.5} added.
    const Vec2 offset = m_face->getWorldPosition() - m_role->getBoneWorldPosition(bone) + FaceOffsets[getPet() - 1];
    // A local rotation is relative to the parent bone, so the whole turn is the sum up to the
    // root: 10, -3 and 90 make 97.
    float rotation = 0;
    for (const Bone* link = bone; link; link = link->getParent())
        rotation += link->local.rotation;
    m_face->setAnchor({0.05f, 1});
    // The offset was measured in world units, but the bone lives inside the scaled pet: at a scale
    // of 0.5, 20 units become 40.
    m_role->bindNodeToBone(m_face, bone, {offset.x / m_role->getScaleX(), offset.y / m_role->getScaleY()}, true,
                           rotation);
}

void P001::step2_begin()
{
    playSound("P001:001");
    playLayout("roleIn", [this] { playLayout("dishIn", [this] { step2_beginDaubing(); }); });
}

void P001::step2_end()
{
    setShown({"roleLayer", "plasterLayer", "towel"}, false);
    m_face->setVisible(false);
    // The member is nulled as the copy is removed, so it does not go on pointing at a node that
    // has left the scene.
    std::exchange(m_carriedDish, nullptr)->removeFromParent();
    m_dish->removeTouchEventListener();
    m_towel->removeTouchEventListener();
    removeTouchLayer();
}

void P001::step2_beginDaubing()
{
    playSound("P001:tech_daub");
    m_dish->setEnabled(true, false);
    m_carriedDish->setPosition(m_dish->getPosition());
    setTip([this] { showFingerTip(m_dish->getWorldPosition(), m_role->getBoneWorldPosition("kou")); });
    setTipStop([this] { tipFingerFadeOut(); });
    beginTip();
}

bool P001::step2_plasterLayer_plaster_onTouchAble(Node*, KSTouchEvent* event)
{
    playSound("Common:007");
    // A put-back flight ends in hide(), which would make the dish vanish from under the finger if
    // it were still running.
    m_carriedDish->stopAllActions();
    m_carriedDish->runAction(moveTo(GrabSeconds, {event->x, event->y}));
    m_carriedDish->setVisible(true);
    hideTips();
    return true;
}

bool P001::step2_plasterLayer_plaster_onWillMoveTo(Node*, KSTouchEvent* event)
{
    m_carriedDish->stopAllActions();
    m_carriedDish->setPositionWorld(event->touch.location);
    // The response is asked first because it also daubs. The visibility test lets the dish leave
    // just once: later moves of the same touch find the copy hidden, and daub on without starting
    // a second exit.
    if (!step2_face_response(*m_dish, event->touch.location) || !m_carriedDish->isVisible())
        return false;

    const auto goOnBarehanded = [this] {
        // A quick finger may have covered the face while the dish was leaving.
        if (step2_hasEnoughPieces())
            return;
        m_touchLayer->setEnabled(true, false);
        setTip([this] { step2_touchLayerTip(); });
        setTipStop([this] { step2_touchLayerTipStop(); });
        beginTip();
    };
    m_carriedDish->setVisible(false);
    m_dish->setEnabled(false, false);
    m_dish->runAction(sequence(easeBackIn(moveTo(LeaveSeconds, {m_dish->getPositionX(), -250})), call(goOnBarehanded)));
    return false;
}

void P001::step2_plasterLayer_plaster_onTouchEnded(Node*, KSTouchEvent*)
{
    m_carriedDish->stopAllActions();
    m_carriedDish->runAction(sequence(moveTo(PutBackSeconds, m_dish->getPosition()), hide()));
    delayTip(IdleHintSeconds);
}

bool P001::step2_touchLayer_onWillMoveTo(Node*, KSTouchEvent* event)
{
    step2_face_response(*m_touchLayer, event->touch.location);
    return false;
}

void P001::step2_touchLayer_onTouchEnded(Node*, KSTouchEvent*)
{
    delayTip(IdleHintSeconds);
}

bool P001::step2_hasEnoughPieces() const
{
    return static_cast<float>(m_pieceCount) >= EnoughShare * static_cast<float>(m_face->getChildCount());
}

bool P001::step2_face_response(KSBase& toucher, Vec2 worldPoint)
{
    const int before = m_pieceCount;
    for (const auto& piece : m_face->getChildren()) {
        // A visible piece has been counted already. The reach shrinks with the piece: at a scale
        // of 0.8 it is 36 units, and a distance of exactly 36 is a miss.
        if (piece->isVisible() || piece->getWorldPosition().distanceTo(worldPoint) >= PieceRadius * piece->getScaleX())
            continue;
        playOnce("P001:daub");
        step2_showFacePiece(*piece);
        ++m_pieceCount;
    }
    // Going on only after a new hit also keeps the clock from starting twice: once the rest has
    // been filled in below, no hidden piece is left to raise the count.
    if (m_pieceCount == before)
        return false;

    hideTips();
    if (step2_hasEnoughPieces()) {
        toucher.cancelThisTouch();
        m_touchLayer->setEnabled(false, false);
        for (const auto& piece : m_face->getChildren()) {
            if (!piece->isVisible())
                step2_showFacePiece(*piece);
        }
        step2_runClock();
    }
    return true;
}

void P001::step2_showFacePiece(Node& piece)
{
    // The growth aims at the saved scale, because the current one is set to 0 here. The piece
    // turns visible at once, which marks it as taken while it is still too small to see.
    const KSBase& saved = *convertToKSBase(&piece);
    piece.setVisible(true);
    piece.setScale(0);
    piece.setOpacity(0);
    piece.runAction(spawn(scaleTo(PieceSeconds, saved.getSavedScaleX(), saved.getSavedScaleY()), fadeIn(PieceSeconds)));
}

// A wiped piece stays visible as far as its flag goes; wiping is judged by opacity alone.
void P001::step2_hideFacePiece(Node& piece)
{
    // The towel takes only opaque pieces, so this keeps it from counting one twice.
    piece.setOpacity(Opaque - 1);
    piece.runAction(spawn(scaleTo(PieceSeconds, 0), fadeOut(PieceSeconds)));
}

void P001::step2_touchLayerTip()
{
    Node& stand = *m_role->getParent();
    Sprite* arrow = showArrowTip("game/common/arrow_duble.png", stand, ArrowZOrder, ArrowPosition);
    arrow->setName("arrow");
    const Rect box = stand.getNodeToParent().apply(arrow->getBoundingBox());
    const Vec2 left{box.left(), box.center().y};
    getTipFinger()->setPosition(left);
    getTipFinger()->runAction(forever(sequence(moveTo(1, {box.right(), left.y}), moveTo(1, left))));
}

void P001::step2_runClock()
{
    const auto bringTowel = [this] {
        playSound("P001:001");
        playLayout("towelIn", [this] { step2_beginWiping(); });
    };
    const auto clock = KSSkeletonAnimation::createWithFile("game/skeleton/P001/clock/clock");
    const SkeletonAnimation* run = clock ? clock->getAnimation("aniRun") : nullptr;
    // With no clock to run its sequence nothing would ever call for the towel, so it is brought at
    // once.
    if (!run) {
        bringTowel();
        return;
    }

    // The closure is held by an action that the clock itself runs. A counted reference in it would
    // make the clock keep itself alive, hence the plain pointer.
    const auto tick = [clock = clock.get()] {
        playSound("P001:005", true, false);
        clock->playAnimation("aniRun");
    };
    const auto ring = [] {
        stopSound("P001:005");
        playSound("P001:012");
    };
    clock->setPosition(getWindowSize().center());
    clock->setOpacity(0);
    // The ticking would outlast a screen that is left before the clock rings.
    clock->setOnExit([] { stopSound("P001:005"); });
    addChild(clock, EffectZOrder);
    // The first delay lets the last pieces finish growing. With a run of 5 seconds, the ring comes
    // 3.7 seconds after the ticking starts, and the fade 1.3 seconds later, just as the run ends.
    clock->runAction(sequence(delay(PieceSeconds), fadeIn(ClockFadeSeconds), call(tick),
                              after(run->duration - ClockRingSeconds, ring), delay(ClockRingSeconds),
                              fadeOut(ClockFadeSeconds), call(bringTowel), removeSelf()));
}

void P001::step2_beginWiping()
{
    playSound("P001:tech_abrase");
    m_pieceCount = 0;
    m_towel->setEnabled(true, false);
    m_towel->saveCurrentPosition();
    setShakeTip(m_towel);
    beginTip();
}

bool P001::step2_towel_onTouchAble(Node*, KSTouchEvent* event)
{
    grabTool(*m_towel, event->touch);
    return true;
}

bool P001::step2_towel_onWillMoveTo(Node*, KSTouchEvent*)
{
    const Rect cloth = getPart<KSLayer>("towel", "collision")->getSelfRectInWorld();
    const int before = m_pieceCount;
    for (const auto& piece : m_face->getChildren()) {
        if (piece->getOpacity() != Opaque || !cloth.contains(piece->getWorldPosition()))
            continue;
        playOnce("P001:clean");
        step2_hideFacePiece(*piece);
        ++m_pieceCount;
    }
    // step2_finishWiping leaves no piece opaque, so the count cannot rise again and the step ends
    // only once.
    if (m_pieceCount > before && step2_hasEnoughPieces())
        step2_finishWiping();
    return true;
}

void P001::step2_towel_onTouchEnded(Node*, KSTouchEvent*)
{
    releaseTool(*m_towel);
}

void P001::step2_finishWiping()
{
    m_towel->cancelThisTouch();
    m_towel->setEnabled(false, false);
    for (const auto& piece : m_face->getChildren()) {
        if (piece->getOpacity() == Opaque)
            step2_hideFacePiece(*piece);
    }

    const auto praise = [this] {
        celebrateAt(m_role->getBoneWorldPosition("kou"));
        playCompleteAnimation();
    };
    playSound("P001:001", 0.2f);
    m_towel->runAction(sequence(easeBackIn(moveTo(LeaveSeconds, {1500, m_towel->getPositionY()})), call(praise),
                                after(1, [this] { gotoStep(Hairstyle); })));
}

}  // namespace tavro::p001
