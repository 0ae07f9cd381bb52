/*
 * Plays layout timelines on a simulated clock and reads the posed nodes back. The cases share one
 * small layout whose "first" and "second" ranges are both half a second long, so most expected
 * numbers are points on a straight line between two keys. Loading alone already poses frame zero,
 * and each play call then starts an action that later steps of time move on. Nested layouts add a
 * second timeline, which keys in the outer one start or pose.
 */
#include "LayoutTest.h"
#include "engine/actions/Actions.h"
#include "engine/drawables/Drawable.h"

namespace tavro {
namespace {

using testing::ElementsAre;

// The action tags tie these nodes to the tracks in Timeline. The track there for tag 9 matches
// neither node, so loading has to put up with it.
constexpr const char* Nodes = R"({"ctype": "SpriteObjectData", "Name": "a", "ActionTag": 1},
                                 {"ctype": "TextObjectData", "Name": "b", "ActionTag": 2})";

/// "first" moves a from x 10 to 70 and "second" moves b from y 20 to 80, each in 30 frames.
constexpr const char* Timeline = R"(
    "AnimationList": [{"Name": "first", "EndIndex": 30}, {"Name": "second", "StartIndex": 60, "EndIndex": 90}],
    "Animation": {"Duration": 90, "Timelines": [
        {"ActionTag": 1, "Property": "Position", "Frames": [{"X": 10}, {"FrameIndex": 30, "X": 70}]},
        {"ActionTag": 2, "Property": "Position", "Frames": [
            {"Y": 5, "Tween": false}, {"FrameIndex": 60, "Y": 20}, {"FrameIndex": 90, "Y": 80}]},
        {"ActionTag": 9, "Property": "Position", "Frames": [{"FrameIndex": 45}]},
        {"Property": "FrameEvent", "Frames": [{"Value": "Common:pop"}, {"FrameIndex": 30, "Value": "Aniend"}]}]})";

class LayoutTimelineTest : public LayoutTest {
protected:
    /// A layout of 60 frames that nests the usual one and has this inner-action key.
    RefPtr<KSLayerJson> loadOuter(const std::string& key) const
    {
        // The inner file has to exist before the outer layout that names it is loaded.
        writeLayout("inner.json", Nodes, Timeline);
        // No outer node has action tag 1, but the inner a does. An innerX of 999 would mean that
        // the outer timeline had reached into the nested layout.
        return load(R"({"ctype": "ProjectNodeObjectData", "Name": "inner", "ActionTag": 3,
                        "FileData": {"Path": "inner.json"}})",
                    R"("Animation": {"Duration": 60, "Timelines": [
                        {"ActionTag": 1, "Property": "Position", "Frames": [{"X": 999}]},
                        {"ActionTag": 3, "Property": "ActionValue", "Frames": [)" +
                        key + "]}]}");
    }
    static float innerX(const KSLayerJson& outer)
    {
        return outer.getSubLayerJson("inner")->getSubNode("a")->getPositionX();
    }

    // Must stay declared above a and b, whose initializers look the nodes up through it.
    RefPtr<KSLayerJson> layer = load(Nodes, Timeline);
    Node& a = *layer->getSubNode("a");
    Node& b = *layer->getSubNode("b");
};

// At 60 frames a second, the 30 frames of "second" last 0.5 s and the whole 90 last 1.5 s. A
// quarter of a second into "first", x is 10 + 60 / 2 = 40, and the offset makes it 140. The second
// play ends at 70, so an offset belongs to one play and does not stick to the layout.
TEST_F(LayoutTimelineTest, TheMasterPosesFrameZeroAndAClonePlaysAndLeaves)
{
    EXPECT_EQ(a.getPositionX(), 10);
    EXPECT_EQ(layer->getActionCount(), 0);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration("second"), 0.5f);
    EXPECT_FLOAT_EQ(layer->getAnimationDuration(""), 1.5f);

    std::vector<std::string> heard;
    layer->playAnimation("first")->setPositionFrameOffset({100, 0})->setFrameEventCallback(
        [&](const auto& name) { heard.push_back(name); });
    runFor(0.25);
    EXPECT_EQ(a.getPositionX(), 140);
    runFor(0.25);
    EXPECT_THAT(heard, ElementsAre("Common:pop", "Aniend"));
    EXPECT_EQ(layer->getActionCount(), 0);

    layer->playAnimation("first");
    runFor(0.5);
    EXPECT_EQ(a.getPositionX(), 70);
}

// Both nodes carry action tag 1 and the tracks drive the later one, so "twin" stays visible. At
// speed 2, 0.05 s covers 6 frames, half the way to the alpha key at 12. The curve has risen to
// about 0.315 there, which gives 200 * 0.315 = 63, where a straight line would give 100. A missing
// Y of a scale key reads as 0, but missing colour channels read as 255.
TEST_F(LayoutTimelineTest, ReadsEveryKindOfKey)
{
    const auto keyed = load(R"({"ctype": "SpriteObjectData", "Name": "twin", "ActionTag": 1},
        {"ctype": "SpriteObjectData", "Name": "dot", "ActionTag": 1, "BlendFunc": {"Dst": 1}})",
                            R"("Animation": {"Duration": 20, "Speed": 2, "Timelines": [
        {"ActionTag": 1, "Property": "VisibleForFrame", "Frames": [{"Value": false}]},
        {"ActionTag": 1, "Property": "Scale", "Frames": [{"X": 2}]},
        {"ActionTag": 1, "Property": "RotationSkew", "Frames": [{"X": 3, "Y": 4}]},
        {"ActionTag": 1, "Property": "CColor", "Frames": [{"Color": {"R": 5}}]},
        {"ActionTag": 1, "Property": "AnchorPoint", "Frames": [{"X": 0.29, "Y": 1}]},
        {"ActionTag": 1, "Property": "ZOrder", "Frames": [{"Value": 66}]},
        {"ActionTag": 1, "Property": "FileData", "Frames": [{"TextureFile": {"Type": "Normal", "Path": "blue.png"}}]},
        {"ActionTag": 1, "Property": "BlendFunc", "Frames": [{}]},
        {"ActionTag": 1, "Property": "Alpha", "Frames": [{"Value": 0, "EasingData": {"Type": -1, "Points":
            [{}, {"X": 0.42}, {"X": 1, "Y": 1}, {"X": 1, "Y": 1}]}}, {"FrameIndex": 12, "Value": 200}]}]})");
    keyed->playAllAnimation();
    runFor(0.05);

    const auto& dot = *keyed->findSubNode<Drawable>("dot");
    EXPECT_TRUE(keyed->getSubNode("twin")->isVisible());
    EXPECT_FALSE(dot.isVisible());
    EXPECT_EQ(Vec2(dot.getScaleX(), dot.getScaleY()), Vec2(2, 0));
    EXPECT_EQ(Vec2(dot.getRotationX(), dot.getRotationY()), Vec2(3, 4));
    EXPECT_EQ(dot.getColor(), (Color3{5, 255, 255}));
    EXPECT_EQ(dot.getAnchor(), Vec2(0.29f, 1));
    EXPECT_EQ(dot.getZOrder(), 66);
    EXPECT_EQ(describe(&dot).file, "blue.png");
    EXPECT_EQ(dot.getBlend(), Blend::Additive);
    EXPECT_EQ(dot.getOpacity(), 63);
}

TEST_F(LayoutTimelineTest, APictureKeyFillsAnImageView)
{
    load(R"({"ctype": "ImageViewObjectData", "ActionTag": 1, "Position": {"X": 200}, "Size": {"X": 90, "Y": 90},
             "FileData": {"Path": "red.png"}})",
         R"("Animation": {"Duration": 1, "Timelines": [{"ActionTag": 1, "Property": "FileData",
             "Frames": [{"TextureFile": {"Type": "Normal", "Path": "blue.png"}}]}]})");
    // Nothing is played, so the picture comes from the pose at load. The point is 80 by 80 into
    // the view, well outside a 20 by 10 picture, so the new picture must also be stretched to the
    // view's size.
    EXPECT_TRUE(isNear(pixelAt({280, 80}), Blue));
}

// The track of a has no key between frames 60 and 90, and playAnimationOnly leaves such a node
// alone, while playAnimation poses it at its last key, 70. For "first", b has a key at frame 0 and
// goes to 5.
TEST_F(LayoutTimelineTest, ThePlayOperationsDifferInWhatElseTheyPose)
{
    a.setPositionX(0);
    layer->playAnimationOnly("second");
    runFrame();
    EXPECT_EQ(a.getPositionX(), 0);
    layer->playAnimation("second");
    runFrame();
    EXPECT_EQ(a.getPositionX(), 70);

    layer->playAnimationFramesOnly("second");
    // Passing false keeps "second" running, so both nodes are halfway after 0.25 s: a at 40 and b
    // at 50.
    layer->playAnimationFramesOnly("first", false);
    runFor(0.25);
    EXPECT_EQ(Vec2(a.getPositionX(), b.getPositionY()), Vec2(40, 50));
    layer->playAnimationOnly("first");
    runFrame();
    EXPECT_EQ(b.getPositionY(), 5);
}

// The looped half-second range is halfway through its second pass at 0.75 s. The track's y is 50
// there and is added to the target's own 500. Stopping others then clears even the unrelated delay
// on b, because b has a track, but the target is no node of the layout and keeps its action.
TEST_F(LayoutTimelineTest, StoppingOthersReachesNodesWithTracksButNotTargets)
{
    const auto target = addToScene(Node::create());
    target->setPosition({500, 500});
    layer->playAnimationRelative(target, "second", true, true);
    layer->playAnimation("first", false, true);
    b.runAction(delay(9));
    runFor(0.75);
    EXPECT_EQ(target->getPosition(), Vec2(500, 550));

    layer->playAnimation("first", true, true);
    EXPECT_EQ(layer->getActionCount(), 1);
    EXPECT_EQ(b.getActionCount(), 0);
    layer->stopAllAnimation();
    EXPECT_EQ(layer->getActionCount(), 0);
    EXPECT_EQ(target->getActionCount(KSActionTimeline::Tag), 1);
}

TEST_F(LayoutTimelineTest, PositionKeysCanBeChangedAfterPlayReturns)
{
    a.setPosition({-50, 0});
    // Without an argument the first key takes the node's present position, so halfway between
    // (-50, 0) and (50, 40) is (0, 20).
    layer->playAnimation("first")->setFirstKeyframePosition()->setLastKeyframePosition({50, 40});
    runFor(0.25);
    EXPECT_EQ(a.getPosition(), Vec2(0, 20));

    // Keys count from zero over the whole track, not from the start of the range. Key 2 is thus
    // b's key at frame 90, and a has none. Halfway from y 20 to 40 is 30, and a is back at its
    // unchanged last key.
    layer->playAnimation("second")->setKeyframePosition(2, {0, 40})->setPositionFrameOffset("b", {7, 0});
    runFor(0.25);
    EXPECT_EQ(b.getPosition(), Vec2(7, 30));
    EXPECT_EQ(a.getPosition(), Vec2(70, 0));
}

TEST_F(LayoutTimelineTest, CallbacksMayChainAnimationsAndDropTheLayout)
{
    const WeakPtr<Node> watched = layer;
    layer->playAnimation("first")->setLastFrameCallback([this] {
        // The exchange empties the member first and holds the layer in a temporary until
        // removeFromParent returns. After that a and b must not be used.
        layer->playAnimation("second")->setLastFrameCallback([this] { std::exchange(layer, {})->removeFromParent(); });
    });
    runFor(0.9);
    EXPECT_TRUE(watched);
    runFor(0.2);
    EXPECT_FALSE(watched);
}

TEST_F(LayoutTimelineTest, EmptyAndUnknownNames)
{
    int calls = 0;
    // Adds 100 if the timeline already plays, so a sum of 1 proves a single call, made before the
    // start.
    const auto onCreated = [&](KSActionTimeline* timeline) { calls += timeline->isPlaying() ? 100 : 1; };
    EXPECT_EQ(layer->playAnimation("", true, false, nullptr, onCreated)->getRange().end, 90);
    layer->playAnimation("first", true, false, nullptr, onCreated);
    EXPECT_EQ(calls, 1);

    EXPECT_FALSE(layer->hasAnimation("third"));
    // An unknown name still gives something to chain on, but its callback does not run and no
    // action starts. The one miss comes from this call, as hasAnimation records none.
    layer->playAnimation("third")->setLastFrameCallback([&] { ++calls; });
    runFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(layer->getActionCount(), 0);
    EXPECT_EQ(misses.size(), 1u);

    EXPECT_FALSE(load(Nodes, R"("Animation": {"Duration": 0})")->playAllAnimation());
}

TEST_F(LayoutTimelineTest, AnInnerActionEndsWithTheOuterTimelineAndMayBeJumpedOver)
{
    const auto outer =
        loadOuter(R"({"FrameIndex": 50, "InnerActionType": "NoLoopAction", "CurrentAniamtionName": "first"})");
    // The step lands on frame 54, past the key at 50, so the inner timeline is not started and a
    // stays at 10. Played normally, the inner one gets 10 frames before the outer ends at 60: 10 +
    // 60 * 10 / 30 = 30.
    outer->playAllAnimation()->step(0.9f);
    runFor(1);
    EXPECT_EQ(innerX(*outer), 10);

    outer->playAllAnimation();
    runFor(2);
    EXPECT_EQ(innerX(*outer), 30);
    EXPECT_EQ(innerX(*loadOuter(R"({"SingleFrameIndex": 15})")), 40);
}

TEST_F(LayoutTimelineTest, LoopingInnerActionsDoNotPileUp)
{
    const auto outer = loadOuter(R"({"InnerActionType": "LoopAction"})");
    KSLayerJson& inner = *outer->getSubLayerJson("inner");
    outer->playAllAnimation(false, true);
    inner.playAnimationFramesOnly("second", false, true);
    // The outer timeline is 15 frames into its sixth pass. Each pass restarts the inner one, so x
    // is 40; left to run on, the 90-frame loop would be at frame 45 with x 70.
    runFor(5.25);

    EXPECT_EQ(inner.getActionCount(NoTag), 1);
    EXPECT_EQ(inner.getActionCount(KSActionTimeline::Tag), 1);
    EXPECT_EQ(innerX(*outer), 40);
}

}  // namespace
}  // namespace tavro
