/*
 * Sends simulated fingers at sprites and checks which hooks fire, in what order, and where the
 * sprite ends up. The hooks write words into a shared log that heard() returns and empties, so
 * each check sees only what happened since the last one. One finger at a time normally owns the
 * nodes, and much of the testing is about giving that ownership up properly when a touch is
 * cancelled, ended from code or interrupted by its own hook. Some tests call the dispatcher
 * directly to control exactly when frames run.
 */
#include "support/NodesTest.h"

#include "engine/input/EventDispatcher.h"
#include "toolkit/bridge/PlatformEvents.h"

namespace tavro {

namespace {

class TouchTest : public NodesTest {
protected:
    // The sprite member is already built here, because member initialisers run before the
    // constructor body.
    TouchTest()
    {
        sprite->setOnClick(note("click"));
        sprite->setOnTouchEnded(note("end"));
    }

    // Offsets are all measured from Spot, not from the previous point, and the finger lifts at the
    // last one.
    void slide(std::initializer_list<Vec2> offsets)
    {
        touchDown(Spot);
        for (const Vec2 offset : offsets)
            touchMove(Spot + offset);
        touchUp();
    }

    RefPtr<KSSprite> sprite = addSprite();
};

TEST_F(TouchTest, ATouchClicksUntilItHasStrayedFifteenPoints)
{
    // The limit counts for each axis by itself: (14, -14) is almost 20 points away and still
    // clicks.
    slide({{14, -14}});
    EXPECT_EQ(heard(), "click end");
    // Coming back does not help. Once the finger has been 15 points away, the click is lost for
    // this touch.
    slide({{0, 15}, {0, 0}});
    EXPECT_EQ(heard(), "end");

    // The hook alone makes the sprite draggable; the slides before it left the sprite in place. A
    // short drag still clicks, a longer one reports the drop instead.
    sprite->setOnMoveEnded(note("drop"));
    slide({{14, 0}});
    EXPECT_EQ(heard(), "click end");
    EXPECT_EQ(sprite->getPosition(), Spot + Vec2(14, 0));
    slide({{-15, 0}});
    EXPECT_EQ(heard(), "drop end");
}

TEST_F(TouchTest, OnlyAnEnabledVisibleNodeIsHitAndOnlyInItsArea)
{
    const auto isHit = [&](Vec2 point) { return tap(point), !heard().empty(); };
    EXPECT_TRUE(isHit({350, 350}));
    // The sprite covers 250 to 350 with its edge included, so 351 is the first miss.
    EXPECT_FALSE(isHit({351, 300}));

    // Hiding an ancestor is enough to make the sprite unreachable, though its own flag is still
    // set.
    scene().setVisible(false);
    EXPECT_FALSE(isHit(Spot));
    sprite->setInvisibleTouchAble(true);
    EXPECT_TRUE(isHit(Spot));

    // With true the rectangle starts at the sprite's lower left corner (250, 250), so (255, 255)
    // hits. With false it is not shifted, and (5, 5) hits.
    sprite->setCustomizeTouchRect({0, 0, 10, 10}, true);
    EXPECT_TRUE(isHit({255, 255}));
    EXPECT_FALSE(isHit(Spot));
    sprite->setCustomizeTouchRect({0, 0, 10, 10}, false);
    EXPECT_TRUE(isHit({5, 5}));

    sprite->setEnabled(false, false);
    EXPECT_FALSE(isHit({5, 5}));
}

TEST_F(TouchTest, ALayerAtScaleZeroIsNeverHit)
{
    const auto layer = addToScene(KSLayer::create());
    layer->setOnClick(note("layer"));
    // A layer squeezed to nothing cannot map the touch into its own space. It lies in front, yet
    // must let the tap through to the sprite.
    layer->setScale(0);
    tap(Spot);
    EXPECT_EQ(heard(), "click end");
}

TEST_F(TouchTest, QuickTapsAreDoubleClicks)
{
    sprite->setOnTouchEnded({});
    sprite->setOnDoubleClick(note("double"));
    // A gap of 250 ms still counts as double and 251 does not. The third tap is double again, so a
    // double click also serves as the first half of the next one.
    for (const int gapMs : {0, 250, 250, 251}) {
        clock.shiftWallTime(gapMs);
        EventDispatcher::instance().touchDown(0, Spot);
        EventDispatcher::instance().touchUp(0);
    }
    EXPECT_EQ(heard(), "click double double click");
}

TEST_F(TouchTest, ACancelledTouchStillClicks)
{
    sprite->setOnTouchCancelled(note("cancel"));
    touchDown(Spot);
    EventDispatcher::instance().touchCancel(0);
    // A cancelled touch runs the whole ending: the cancel hook first, then click and end as usual.
    EXPECT_EQ(heard(), "cancel click end");
}

TEST_F(TouchTest, ARefusedTouchPassesOnAndPriorityBeatsTheDrawingOrder)
{
    const auto front = addSprite();
    front->setOnClick(note("front"));
    tap(Spot);
    EXPECT_EQ(heard(), "front");

    // Later siblings are drawn on top and asked first. If the front one does not swallow the
    // touch, the sprite behind hears it too.
    front->setTouchSwallowsTouches(false);
    tap(Spot);
    EXPECT_EQ(heard(), "front click end");

    front->setOnTouchAble([](Node*, KSTouchEvent*) { return false; });
    tap(Spot);
    EXPECT_EQ(heard(), "click end");

    const auto behind = addSprite();
    behind->setZOrder(-1);
    // The lower number is asked first, even though the z order puts this sprite at the back.
    behind->setTouchPriority(-1);
    behind->setOnClick(note("behind"));
    tap(Spot);
    EXPECT_EQ(heard(), "behind");
}

TEST_F(TouchTest, OneFingerOwnsTheNodesUntilItsTouchIsOver)
{
    const auto other = addSprite({600, 300});
    other->setOnClick(note("other"));
    const auto tapOther = [&] {
        touchDown({600, 300}, 1);
        touchUp(1);
        return heard();
    };

    touchDown(Spot);
    // While the first finger holds the sprite, a second finger cannot start a touch on another
    // node.
    EXPECT_EQ(tapOther(), "");
    EXPECT_EQ(sprite->getOpacity(), 200);

    // Removing the listener in mid-touch frees the other nodes and ends the press look, but calls
    // neither click nor end.
    sprite->removeTouchEventListener();
    EXPECT_EQ(tapOther(), "other");
    EXPECT_EQ(sprite->getOpacity(), 255);
    touchUp();

    sprite->autoAddTouchEventListener();
    // The node being touched decides: with its own flag off, it accepts a finger while another
    // node is held.
    other->setTouchOneNodeOnce(false);
    touchDown(Spot);
    EXPECT_EQ(tapOther(), "other");
}

TEST_F(TouchTest, DragsFollowTheParentsSpaceTheAxesAndTheLimits)
{
    const auto parent = addToScene(Node::create());
    parent->setScale(2);
    parent->addChild(sprite);
    sprite->setMoveAble(true);
    const auto dragged = [&] {
        // At parent scale 2 this is Spot on screen, where the finger comes down. The last offset
        // (100, -60) is halved to (50, -30), giving (200, 120).
        sprite->setPosition({150, 150});
        slide({{20, 20}, {100, -60}});
        return sprite->getPosition();
    };

    EXPECT_EQ(dragged(), Vec2(200, 120));
    sprite->setVerticalMove(false);
    EXPECT_EQ(dragged(), Vec2(200, 150));
    // The limits apply even to a locked axis: x is capped at 180, and y is pulled from 150 to 0.
    sprite->setMoveAbleRect({0, 0, 180, 0});
    EXPECT_EQ(dragged(), Vec2(180, 0));

    // The hook may rewrite the target before it is used. Returning false instead drops the move
    // altogether, including the pull into the limits.
    sprite->setOnWillMoveTo([](Node*, KSTouchEvent* event) { return event->x = 7, true; });
    EXPECT_EQ(dragged(), Vec2(7, 0));
    sprite->setOnWillMoveTo([](Node*, KSTouchEvent*) { return false; });
    EXPECT_EQ(dragged(), Vec2(150, 150));
}

TEST_F(TouchTest, TheEventTellsTheFingersWay)
{
    KSTouchEvent last;
    sprite->setOnMoving([&](Node*, KSTouchEvent* event) { last = *event; });
    slide({{40, 0}, {80, 5}, {50, 5}, {45, 2}});

    // The offset counts from the start, the maximum is the farthest reach, and the step is the
    // last move: 45 - 50 = -5. The turn offset counts from where the finger last reversed: 45 - 80
    // = -35.
    EXPECT_EQ(Vec2(last.worldOffsetX, last.worldOffsetY), Vec2(45, 2));
    EXPECT_EQ(Vec2(last.maxWorldOffsetX, last.maxWorldOffsetY), Vec2(80, 5));
    EXPECT_EQ(Vec2(last.stepX, last.stepY), Vec2(-5, -3));
    EXPECT_EQ(Vec2(last.turnOffsetX, last.turnOffsetY), Vec2(-35, -3));
    // Four moves of one frame each at 60 frames a second take 66.7 ms.
    EXPECT_NEAR(static_cast<double>(last.elapsedMs), 67, 1);
}

TEST(DragOutTest, NeedsDistanceSteepnessAndANarrowPath)
{
    struct Case {
        Vec2 offset;
        float strayedAcross;
        bool up;
    };
    // The distance must exceed 10, so 10 itself fails. The slope must reach 30 degrees: (40, 25)
    // is about 32, (40, 23) just under 30. A path that strayed 40 sideways passes, 50 does not.
    for (const auto& [offset, strayed, up] :
         {Case{{0, 11}, 0, true}, Case{{0, 10}, 0, false}, Case{{0, -40}, 0, false}, Case{{40, 25}, 40, true},
          Case{{40, 23}, 40, false}, Case{{0, 90}, 50, false}}) {
        const KSTouchEvent event{.worldOffsetX = offset.x, .worldOffsetY = offset.y, .maxWorldOffsetX = strayed};
        EXPECT_EQ(event.isDragOutUp(30, 50, 10), up) << offset;
        // Turning each case by a quarter, (x, y) to (-y, x), makes up into left, so the same
        // expectations must hold.
        const KSTouchEvent turned{.worldOffsetX = -offset.y, .worldOffsetY = offset.x, .maxWorldOffsetY = strayed};
        EXPECT_EQ(turned.isDragOutLeft(30, 50, 10), up) << offset;
    }
}

TEST_F(TouchTest, ThePressLookLastsAsLongAsTheClick)
{
    sprite->setSelectedSpriteSuffix("_sel");
    touchDown(Spot);
    // Opacity 200 alone would leave green at 200 over black. The gray tint takes it further down
    // to 133.
    EXPECT_TRUE(isNear(pixelAt(Spot), {0, 133, 0, 255}));
    // At 20 points the click is lost, and the press look must go at once, not only when the finger
    // lifts.
    touchMove(Spot + Vec2(20, 0));
    EXPECT_EQ(pixelAt(Spot), Red);
    touchUp();

    // A sprite marked as selected returns to its selected look after a tap, not to the normal one.
    sprite->setIsSelected(true);
    tap(Spot);
    EXPECT_EQ(sprite->getSpriteFileName(), green);
    EXPECT_EQ(sprite->getColor(), Color3::Gray);
}

TEST_F(TouchTest, ThePressLookEndsEvenWhenAHookSwitchedDraggingOff)
{
    sprite->setOnClick({});
    // The hook turns dragging off during the move and there is no click hook either, so at release
    // nothing marks the sprite as touchable. Its opacity must still return to 255.
    sprite->setOnMoving([&](Node*, KSTouchEvent*) { sprite->setMoveAble(false); });
    slide({{30, 0}});
    EXPECT_EQ(sprite->getOpacity(), 255);
}

TEST_F(TouchTest, ATouchEndedFromCodeEndsOnceAndIgnoresTheRealFinger)
{
    sprite->setOnMoveEnded(note("drop"));
    sprite->setOnMoving([&](Node*, KSTouchEvent* event) { sprite->endThisTouch(event->touch); });
    touchDown(Spot);
    // Going straight to the dispatcher runs no frame, which shows that an end asked for within a
    // hook waits for the next frame.
    EventDispatcher::instance().touchMove(0, {330, 300});
    EXPECT_EQ(heard(), "");
    runFrame();
    EXPECT_EQ(heard(), "drop end");

    // The finger is still down for the system, but its touch is over. Further moves and the lift
    // must neither drag the sprite nor report a second end.
    touchMove({400, 300});
    touchUp();
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(sprite->getPosition(), Vec2(330, 300));
}

TEST_F(TouchTest, AnAbandonedFingerDoesNotEndTheNextFingersTouch)
{
    touchDown(Spot);
    sprite->cancelThisTouch();
    EXPECT_EQ(sprite->getOpacity(), 255);

    touchDown(Spot, 1);
    // Finger 0 was given up earlier, so lifting it must not end the touch that finger 1 now holds.
    touchUp(0);
    EXPECT_EQ(heard(), "");
    touchUp(1);
    EXPECT_EQ(heard(), "click end");
}

TEST_F(TouchTest, CoveringTheGameEndsTheTouch)
{
    // With no touch under way the event must leave nothing pending, or it would end the touch that
    // begins next.
    EventDispatcher::instance().dispatch(PlatformEvents::GameCovered);
    touchDown(Spot);
    EXPECT_EQ(heard(), "");
    EventDispatcher::instance().dispatch(PlatformEvents::GameCovered);
    runFrame();
    EXPECT_EQ(heard(), "click end");
}

TEST_F(TouchTest, AHookMayReplaceItselfAndRemoveItsNode)
{
    const WeakPtr watched = sprite;
    // The hook destroys its own function object and then its node while still running. It goes on
    // to use its captures and the node, so the caller must keep both alive until it returns. A
    // word of 40 letters is too long for the usual in-place string storage, so a freed capture
    // would be noticed.
    sprite->setOnClick([this, word = std::string(40, 'x')](Node* node, KSTouchEvent* event) {
        sprite->setOnClick({});
        sprite->endThisTouch(event->touch);
        sprite.reset();
        node->removeFromParent();
        Ref::drainAutoreleased();
        note(word)(node, event);
    });
    tap(Spot);

    EXPECT_EQ(heard(), std::string(40, 'x') + " end");
    EXPECT_FALSE(watched);
    // If the id stayed set after the node's death, later touches would be refused.
    EXPECT_EQ(KSBase::globalMovingTouchId, KSBase::NoTouch);
}

class PinchTest : public TouchTest {
protected:
    /// The first finger rests on the sprite. The second comes down at the first offset from it and visits them all.
    void pinch(std::initializer_list<Vec2> offsets)
    {
        touchDown(Spot);
        // The list must not be empty. Its first offset is also sent as a move, so one pair of
        // fingers produces as many moves as there are offsets.
        touchDown(Spot + *offsets.begin(), 1);
        for (const Vec2 offset : offsets)
            touchMove(Spot + offset, 1);
        touchUp(1);
        touchUp();
    }
};

TEST_F(PinchTest, ZoomsWithinItsLimitsAndKeepsAMirror)
{
    sprite->setZoomAble(true);
    sprite->setScale(-1, 0.8f);
    // Spreading the fingers by 340.75 points multiplies both scales by 1.5: -1 to -1.5 and 0.8 to
    // 1.2. The sign, and so the mirroring, stays. A pinch never clicks.
    pinch({{100, 0}, {100 + 1363 / 4.0, 0}});
    EXPECT_NEAR(sprite->getScaleX(), -1.5f, 1e-4);
    EXPECT_NEAR(sprite->getScaleY(), 1.2f, 1e-4);
    EXPECT_EQ(heard(), "end");

    pinch({{100, 0}, {1000, 0}});
    // The limits 0.5 and 2 apply to the size of each scale without its sign, so the mirrored axis
    // stops at -2 and -0.5.
    EXPECT_EQ(Vec2(sprite->getScaleX(), sprite->getScaleY()), Vec2(-2, 2));
    pinch({{1000, 0}, {60, 0}});
    EXPECT_EQ(Vec2(sprite->getScaleX(), sprite->getScaleY()), Vec2(-0.5, 0.5));
}

TEST_F(PinchTest, TurnsWithTheFingersFromTheThirdMoveAlsoAcrossTheAxes)
{
    sprite->setRotateAble(true);
    const auto turned = [&](std::initializer_list<Vec2> offsets) {
        sprite->setRotation(10);
        pinch(offsets);
        return sprite->getRotation();
    };

    // Two moves are too few to turn anything. With a third, a quarter turn counterclockwise gives
    // 10 - 90 = -80, reported as 280.
    EXPECT_NEAR(turned({{100, 0}, {0, 100}}), 10, 0.01);
    EXPECT_NEAR(turned({{100, 0}, {100, 0}, {0, 100}}), 280, 0.01);
    EXPECT_NEAR(turned({{0, 100}, {0, 100}, {-100, 0}, {0, -100}}), 190, 0.01);
    // At (0, 0) the fingers coincide and have no direction. That point must be skipped, leaving
    // the 45 degrees clockwise of the last move.
    EXPECT_NEAR(turned({{100, 0}, {100, 0}, {0, 0}, {100, 0}, {100, -100}}), 55, 0.01);
}

TEST_F(PinchTest, AnchorsBetweenTheFingersWithoutMovingTheNode)
{
    sprite->setZoomAble(true, true);
    pinch({{60, 40}});
    // The middle of the fingers is (330, 320), which is 80 and 70 points into the box of 100. The
    // position has to move there along with the anchor, or the sprite would jump.
    EXPECT_EQ(sprite->getAnchor(), Vec2(0.8f, 0.7f));
    EXPECT_EQ(sprite->getBoundingBox(), Rect(250, 250, 100, 100));

    // An empty node offers no size to divide by, so anchor and position must stay as they are. The
    // custom rectangle is what still lets the fingers hit it.
    sprite->setContentSize({});
    sprite->setCustomizeTouchRect({0, 0, 999, 999}, false);
    pinch({{200, 0}});
    EXPECT_EQ(sprite->getAnchor(), Vec2(0.8f, 0.7f));
    EXPECT_EQ(sprite->getPosition(), Vec2(330, 320));
}

}  // namespace

}  // namespace tavro
