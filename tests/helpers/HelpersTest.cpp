/*
 * Runs the small helpers in a test scene: moving and finding nodes, circles and segments, digits,
 * entrances and exits, arrows, timers and the frame that edits a sticker. Tests that need time
 * start an action, run frames and then look at the node, a pixel or a counter. The lookup tests
 * load a layout from text and read the misses that were reported for it.
 */
#include "app/components/TimerComponent.h"
#include "engine/scene/NameLookups.h"
#include "engine/text/Label.h"
#include "framework/UIFrameSprite.h"
#include "helpers/InteractiveAnimation.h"
#include "helpers/QMCircleBy.h"
#include "helpers/QMGet.h"
#include "helpers/QMNode.h"
#include "helpers/QMSegment.h"
#include "helpers/QMUtil.h"
#include "helpers/TipArrowSprite.h"
#include "support/NodesTest.h"
#include "toolkit/layout/LayoutTest.h"

#include <cmath>

namespace tavro {
namespace {

using HelpersTest = NodesTest;

// Allows half a unit for rounding, and tells the actual place when it fails.
testing::AssertionResult isAt(Vec2 actual, Vec2 expected)
{
    return actual.distanceTo(expected) < 0.5f ? testing::AssertionSuccess()
                                              : testing::AssertionFailure() << "it is at " << actual;
}

TEST_F(HelpersTest, ANodeKeepsItsPlaceWhenItChangesParentOrAnchor)
{
    // The parent is moved, doubled and turned, so a node that merely kept its local position would
    // land somewhere else in the world.
    const auto parent = addSprite({500, 200});
    parent->setScale(2);
    parent->setRotation(30);
    const auto node = addSprite();

    QMNode::change_parent_without_move(node, parent);
    EXPECT_EQ(node->getParent(), parent.get());
    EXPECT_TRUE(isAt(QMNode::world_pos(node), Spot));

    // A corner is compared because the node's position belongs to its anchor and has to change
    // with it. The corner is measured before the anchor goes to the lower left.
    const Vec2 corner = QMNode::world_pos_by_percentage(node, 1, 1);
    QMNode::change_anchor(node, {}, node->getAnchor());
    EXPECT_TRUE(isAt(QMNode::world_pos_by_percentage(node, 1, 1), corner));
}

TEST_F(HelpersTest, ATypedLookupRefusesAnotherKind)
{
    addSprite()->setName("thing");
    // The same name is found as a sprite and refused as a label. A null root gives null.
    EXPECT_NE(QMGet::ks_sprite("thing", &scene()), nullptr);
    EXPECT_EQ(QMGet::label("thing", &scene()), nullptr);
    EXPECT_EQ(QMGet::node("thing", nullptr), nullptr);
}

using NeededChildren = LayoutTest;

TEST_F(NeededChildren, AreMissesThatNameTheChildItsParentAndTheLayoutWhenAbsent)
{
    const auto layout = load(R"({"ctype": "PanelObjectData", "Name": "sign", "Children": [
        {"ctype": "SpriteObjectData", "Name": "pic", "FileData": {"Path": "red.png"}}]})");
    // This is a plain pointer into the tree, so the layout has to stay alive as long as it is
    // used.
    Node* sign = layout->getSubNode("sign");
    EXPECT_NE(QMGet::need<Sprite>("pic", sign), nullptr);
    EXPECT_NE(QMGet::child<Sprite>("pic", "sign", layout.get()), nullptr);
    // The parent's own lookup tells of a missing parent.
    EXPECT_EQ(QMGet::need("pic", nullptr), nullptr);
    EXPECT_THAT(misses, testing::IsEmpty());

    // A child of the wrong kind counts as a miss just like an absent one: "pic" is there, but it
    // is no label.
    EXPECT_EQ(QMGet::need<Label>("pic", sign), nullptr);
    EXPECT_EQ(QMGet::child("frame", "sign", layout.get()), nullptr);
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_THAT(misses[0],
                testing::AllOf(testing::HasSubstr("layout.json"), testing::HasSubstr("\"pic\" in \"sign\"")));
    EXPECT_THAT(misses[1], testing::AllOf(testing::HasSubstr("layout.json"), testing::HasSubstr("\"frame\"")));
}

TEST_F(NeededChildren, TakenByOrderAreMissesWhenTooFewOrOfAnotherKind)
{
    const auto layout = load(R"({"ctype": "PanelObjectData", "Name": "row", "Children": [
        {"ctype": "SpriteObjectData", "Name": "first", "FileData": {"Path": "red.png"}},
        {"ctype": "PanelObjectData", "Name": "second"}]})");
    std::vector<std::string> heard;
    // The listener writes to a local list, so it is taken off again below, before that list goes
    // away. Cutting after the last slash leaves the bare file name, and a path without a slash
    // stays whole, since npos + 1 is 0.
    NameLookups::listenForMisses([&](const std::string& file, std::string_view name, std::string_view parent) {
        heard.push_back(file.substr(file.rfind('/') + 1) + ' ' + std::string(name) + " in " + std::string(parent));
    });
    const Node* row = layout->getSubNode("row");
    EXPECT_TRUE(QMGet::needChildren<Node>(row, "node", 2));
    // A null parent fails without a miss, just as for a single child.
    EXPECT_FALSE(QMGet::needChildren<Node>(nullptr, "node"));
    EXPECT_THAT(misses, testing::IsEmpty());

    // The first child is a sprite and the second a panel, so the miss names the second.
    EXPECT_FALSE(QMGet::needChildren<Sprite>(row, "sprite"));
    // Three are wanted and two are there. No single child is at fault, so the listener gets an
    // empty name, which is why two spaces stand in the expected text.
    EXPECT_FALSE(QMGet::needChildren<Node>(row, "layer", 3));
    NameLookups::listenForMisses({});
    EXPECT_THAT(heard, testing::ElementsAre("layout.json second in row", "layout.json  in row"));
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_THAT(misses[0], testing::HasSubstr("has no sprite \"second\" in \"row\""));
    EXPECT_THAT(misses[1], testing::HasSubstr("has no 3 layers in \"row\""));
}

TEST_F(HelpersTest, ACircleStartsAtItsTopAndOneWithoutDurationStaysThere)
{
    const auto circling = addSprite();
    const auto sudden = addSprite();
    // A full circle takes one second, so after a quarter of it the sprite has gone from the top,
    // (0, 100), to the right side, (100, 0).
    circling->runAction(QMCircleBy::create(1, Spot, 100, true, false));
    sudden->runAction(QMCircleBy::create(0, Spot, 100, true, false));
    for (int frame = 0; frame <= 15; ++frame)
        runFrame();
    EXPECT_TRUE(isAt(circling->getPosition(), Spot + Vec2(100, 0)));
    EXPECT_TRUE(isAt(sudden->getPosition(), Spot + Vec2(0, 100)));
}

TEST(Segments, CrossAtTheirEndsButNeverWhenParallel)
{
    const QMSegment segment(0, 0, 10, 0);
    EXPECT_TRUE(segment.isIntersect(10, 0, 10, 5));
    EXPECT_FALSE(segment.isIntersect(11, -5, 11, 5));
    // This one lies on the segment itself and still does not count as crossing, because the two
    // are parallel.
    EXPECT_FALSE(segment.isIntersect(2, 0, 8, 0));
    // The point is that of the endless lines: x = 20 is well past the segment's end at 10.
    EXPECT_TRUE(isAt(segment.getIntersectPoint(20, -5, 20, 5), {20, 0}));
}

TEST(Digits, AreCutAndPadded)
{
    // The flag picks the order of the two digits: 45 as they are written, 54 from the last one
    // backwards.
    EXPECT_EQ(QMUtil::cut_int(12345, 2, true), 45);
    EXPECT_EQ(QMUtil::cut_int(12345, 2, false), 54);
    // The width is exact: short numbers get zeros in front, and long ones lose their leading
    // digits.
    EXPECT_EQ(QMUtil::to_string(7, 3), "007");
    EXPECT_EQ(QMUtil::to_string(1234, 2), "34");
    EXPECT_FLOAT_EQ(QMUtil::to_float(123), 0.123f);
}

TEST_F(HelpersTest, EveryEntranceEndsAtRestAndEveryExitRemovesTheNode)
{
    for (int type = 0; type < 3; ++type) {
        const auto node = addSprite();
        // A rest scale other than 1 tells an entrance that returns to the saved scale from one
        // that ends at full size.
        node->setScale(0.8f);
        node->saveCurrentProperties();
        int ends = 0;
        // The call answers how long the animation takes, and the extra tenth lets its last frame
        // and end callback pass.
        runFor(InteractiveAnimation::showWithEndFunc(node, TRAniTypeShow(type), [&] { ++ends; }) + 0.1);
        EXPECT_NEAR(node->getScale(), 0.8f, 0.001f) << type;
        EXPECT_EQ(node->getOpacity(), Opaque) << type;

        runFor(InteractiveAnimation::hideWithEndFunc(node, TRAniTypeHide(type), [&] { ++ends; }) + 0.1);
        EXPECT_EQ(node->getParent(), nullptr) << type;
        // One end comes from the entrance and one from the exit, so a callback called twice would
        // show here.
        EXPECT_EQ(ends, 2) << type;
    }
}

TEST_F(HelpersTest, ADelayedLoopThatNeverStartsIsFreed)
{
    // The callback holds a copy of this pointer, so the use count tells whether the loop still
    // keeps its callback.
    const auto witness = std::make_shared<int>();
    const auto node = addSprite();
    InteractiveAnimation::idle(node, TRAniTypeIdle::Breathe, 5, 1, [witness] {});
    runFor(1);
    EXPECT_GT(witness.use_count(), 1);
    InteractiveAnimation::stopIdle(node);
    // The callback has to be gone by the end of this one frame, leaving the test's own pointer as
    // the last.
    runFrame();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(HelpersTest, AnArrowAppearsAfterItsDelayAndComesToRestWhenStopped)
{
    const auto arrow = addToScene(TipArrowSprite::create(red, Spot, 0, 1));
    const auto isSeen = [&] { return isNear(pixelAt(Spot), Red, 60); };
    // With a delay of 1 the arrow is still unseen at 0.9 seconds and has appeared by 1.8.
    arrow->playTipAniRapeat(TRAniTypeArrow::Pulse, 1);
    runFor(0.9);
    EXPECT_FALSE(isSeen());
    runFor(0.9);
    EXPECT_TRUE(isSeen());
    arrow->stopTipAni();
    runFor(1);
    EXPECT_FALSE(isSeen());
    // The pulse changes the scale, so stopping has to put it back to 1 as well as hide the arrow.
    EXPECT_EQ(arrow->getScale(), 1);
}

TEST_F(HelpersTest, ATimerRunsOutOnceAndStandsStillWhileStopped)
{
    int alarms = 0;
    TimerComponent* timer = TimerComponent::create(1, &scene());
    timer->setTimeUpCallBack([&](Node*) { ++alarms; });
    timer->start();
    // The timer lasts one second. 0.6 before the stop and 0.5 after it make 1.1, so it runs out;
    // had the stop lost the time already run, 0.5 would not be enough.
    runFor(0.6);
    timer->stop(false);
    runFor(2);
    EXPECT_EQ(alarms, 0);
    timer->start();
    runFor(0.5);
    EXPECT_EQ(alarms, 1);
    // Once it has run out, more time does not let it start again.
    timer->addRemainTime(1);
    EXPECT_FALSE(timer->start());
}

// Sets up a sticker and an editor whose frame has the children "big", the handle, and "remove".
// The sprites are made in the order of their declaration, before the constructor's body gives the
// frame its children.
class StickerFrame : public NodesTest {
protected:
    StickerFrame()
    {
        addSprite({150, 50}, frame)->setName("big");
        addSprite({-50, 50}, frame)->setName("remove");
        editor = addToScene(UIFrameSprite::create(frame));
        sticker->setUserTag(1);
    }

    const RefPtr<KSSprite> sticker = addSprite();
    const RefPtr<KSSprite> frame = addSprite();
    RefPtr<UIFrameSprite> editor;
};

TEST_F(StickerFrame, ItsHandleTurnsAndScalesTheStickerWithinLimits)
{
    editor->setTargetSprite(sticker);
    editor->showUIFrame(Spot, 0.1f, 0);
    runFor(0.3);
    // The finger goes from 100 right of the middle to 400 above it. That is a quarter turn to the
    // left, -90 since rotation grows clockwise, and four times the distance, but the scale stops
    // at 1.8.
    drag(Spot + Vec2(100, 0), Spot + Vec2(0, 400), 0.3);
    // The remainder folds equal angles together, so 270 and -90 both pass.
    EXPECT_NEAR(std::remainder(sticker->getRotation(), 360), -90, 1);
    EXPECT_NEAR(sticker->getScale(), 1.8f, 0.01f);
}

TEST_F(StickerFrame, DoesNothingWithoutAStickerOrAFinger)
{
    editor->showUIFrame(Spot, 0.1f, 0);
    runFor(0.3);
    EXPECT_FALSE(frame->isVisible());

    editor->setTargetSprite(sticker);
    editor->showUIFrame(Spot, 0.1f, 0);
    runFor(0.3);
    // The sticker is taken away while the frame is up, so the same kind of drag has to leave its
    // rotation at 0.
    editor->setTargetSprite(nullptr);
    editor->stopUiTeach();
    drag(Spot + Vec2(100, 0), Spot + Vec2(0, 150), 0.3);
    EXPECT_EQ(sticker->getRotation(), 0);
}

}  // namespace
}  // namespace tavro
