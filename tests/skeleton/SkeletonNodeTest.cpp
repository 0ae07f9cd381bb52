/*
 * Drives a skeleton node by hand with update, or through the running scene, and checks its bones,
 * pictures, reports and pixels. Animations are put on tracks, each update moves them on and poses
 * the skeleton, and listeners tell of starts, events and ends. Most expected values follow from
 * the animation "walk", which lasts 2 s and moves the body by 100 a second, and from "rest", which
 * lasts 1 s and holds it at -100.
 */
#include "skeleton/SkeletonNode.h"

#include "skeleton/SkeletonReader.h"
#include "support/PuppetTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The listeners write down what they hear as short strings: "start walk", "end walk1" with the
// number of laps, or "stepleft", an event's name followed by its text. They look up the animation
// through the puppet, so they work only while the fixture holds it and the entry is still on its
// track.
class SkeletonNodeTest : public PuppetTest {
protected:
    SkeletonNodeTest()
    {
        puppet->setPosition({400, 200});
        puppet->setStartListener([this](int track) { heard.push_back("start " + playing(track)); });
        puppet->setCompleteListener(
            [this](int track, int laps) { heard.push_back("end " + playing(track) + std::to_string(laps)); });
        puppet->setEventListener([this](int, const SkeletonEvent& event) { heard.push_back(event.name + event.text); });
    }

    std::string playing(int track = 0) const
    {
        const TrackEntry* entry = puppet->getTrackEntry(track);
        return entry ? entry->animation.name : "";
    }
    // In the skeleton's own space: it starts at 0 although the node stands at x 400.
    float bodyX() const { return puppet->getBone("body")->getWorldPosition().x; }
    std::string regionOf(const std::string& slot) const
    {
        const Attachment* attachment = puppet->getSlot(slot)->getAttachment();
        return attachment ? attachment->getRegion().name : "";
    }
    // Also returns what was heard since the last call, including during plain updates, and leaves
    // the list empty.
    std::vector<std::string> hear(float seconds)
    {
        puppet->update(seconds);
        return std::exchange(heard, {});
    }

    RefPtr<SkeletonNode> puppet = makeRef<SkeletonNode>(SkeletonReader(Atlas::create(AtlasFile)).read(Json));
    std::vector<std::string> heard;
};

TEST_F(SkeletonNodeTest, BonesAndBoundsAreValidFromCreation)
{
    Bone& arm = *puppet->getBone("arm");
    EXPECT_TRUE(isNear(arm.localToWorld({10, 0}), {50, 110}));
    EXPECT_TRUE(isNear(arm.worldToLocal({40, 100}), {0, 10}));
    EXPECT_TRUE(isNear(puppet->getBoundingBox(), {350, 275, 110, 95}));

    puppet->setScale(-2, 1);
    puppet->setRotation(45);
    // The box follows scale and position but not rotation. It reached from -50 to 60 around the
    // node's x of 400; times -2 that is 100 to -120, so 280 to 500, and the 45 degrees change
    // nothing.
    EXPECT_TRUE(isNear(puppet->getBoundingBox(), {280, 275, 220, 95}));

    arm.getParent()->local.scale = {-2, 2};
    // A change to a bone's local values reaches the world values with the next update, even one of
    // no time.
    puppet->update(0);
    EXPECT_TRUE(isNear(arm.getWorldPosition(), {-100, 100}));
    EXPECT_EQ(arm.getWorldScale(), Vec2(-2, 2));
    // The mirroring is kept in the x scale: -2 along an axis turned to -90 points the same way as
    // 2 along one at 90.
    EXPECT_EQ(arm.getWorldRotation(), -90);
}

TEST_F(SkeletonNodeTest, KeysEaseHoldAndStayWhenTheTrackIsCleared)
{
    const Bone& arm = *puppet->getBone("arm");
    const Slot& hand = *puppet->getSlot("hand");
    puppet->playOnTrack(0, "change", false);
    puppet->update(0);
    EXPECT_EQ(arm.local.scale, Vec2(2, 1));

    puppet->update(0.5f);
    puppet->clearTrack(0);
    // The start was heard in the updates before. No end follows, as the track was cleared before
    // the animation was over.
    EXPECT_THAT(hear(5), ElementsAre("start change"));
    EXPECT_FLOAT_EQ(arm.local.rotation, 90 + 360 * 0.25f);
    EXPECT_EQ(arm.local.scale, Vec2(2, 1));
    EXPECT_EQ(hand.color, (ColorF{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(regionOf("body"), "blue");

    puppet->playOnTrack(0, "change", false);
    puppet->update(5);
    // Bones and slots are put back separately, so the body's picture stays hidden, as the
    // animation left it, until the slots are reset too.
    puppet->setBonesToSetupPose();
    EXPECT_EQ(arm.getWorldRotation(), 90);
    EXPECT_EQ(regionOf("body"), "");

    puppet->setSlotsToSetupPose();
    EXPECT_EQ(regionOf("body"), "red");
    EXPECT_EQ(hand.color.a, 1);
}

TEST_F(SkeletonNodeTest, ASinglePlayReportsEachEventAndItsEndOnce)
{
    puppet->playOnTrack(0, "walk", false);
    EXPECT_THAT(hear(0), ElementsAre("start walk", "stepleft"));
    // The event at time 0 was told by the first update and must not come again while time stands
    // still.
    EXPECT_THAT(hear(0), IsEmpty());
    EXPECT_THAT(hear(10), ElementsAre("stepright", "land", "end walk1"));
    EXPECT_THAT(hear(10), IsEmpty());
    EXPECT_EQ(bodyX(), 200);
    EXPECT_EQ(playing(), "");

    puppet->playOnTrack(0, "still", false);
    puppet->playOnTrack(1, "still", true);
    // "still" has no length. Played once, it ends at once; looped, it reports no laps, which would
    // otherwise be endless.
    EXPECT_THAT(hear(1), ElementsAre("start still", "start still", "end still1"));
}

TEST_F(SkeletonNodeTest, ALoopReportsEachLapButAHugeStepStaysCheap)
{
    TrackEntry* entry = puppet->playOnTrack(0, "walk", true);
    EXPECT_THAT(hear(2), ElementsAre("start walk", "stepleft", "stepright", "land", "end walk1", "stepleft"));
    EXPECT_THAT(hear(4.5f), ElementsAre("stepright", "land", "end walk2", "stepleft", "stepright", "land", "end walk3",
                                        "stepleft"));
    // A million laps of 2 s pass in this step, yet few are reported. The position is still exact:
    // 6.5 s had been played, half a second into a lap, and whole laps leave that unchanged.
    EXPECT_LT(hear(2'000'000).size(), 30u);
    EXPECT_EQ(bodyX(), 50);

    entry->time = 0.5;
    puppet->setTimeScale(-1);
    EXPECT_THAT(hear(1), IsEmpty());
    // Backwards from 0.5 by one second gives -0.5, which wraps to 1.5 in the lap of 2 s, hence
    // 150. Nothing is reported on the way back.
    EXPECT_EQ(bodyX(), 150);
}

TEST_F(SkeletonNodeTest, AnEntryHasItsOwnPaceEndAndListeners)
{
    TrackEntry* entry = puppet->playOnTrack(0, "walk", false);
    entry->timeScale = 0.5f;
    entry->endTime = 1.5f;
    entry->listeners.onComplete = [this](int, int) { heard.emplace_back("own"); };
    puppet->setTimeScale(4);
    hear(0.25f);
    // Both paces multiply: 0.25 s * 4 * 0.5 = 0.5 s of the walk. The later step stops at the
    // entry's end of 1.5, so "land" is never reached.
    EXPECT_EQ(bodyX(), 50);
    EXPECT_THAT(hear(5), ElementsAre("stepright", "own", "end walk1"));
    EXPECT_EQ(bodyX(), 150);
}

TEST_F(SkeletonNodeTest, QueuedAnimationsFollowWithoutLosingTime)
{
    puppet->queueOnTrack(0, "rest", true);
    puppet->update(1.5f);
    puppet->queueOnTrack(0, "rest", false);
    // The looped rest is at 1.5 s, so the single one starts when the lap ends at 2 and is over at
    // 3. The walk follows 0.5 s later, at 3.5. The updates add up to 3.75, so it is already 0.25 s
    // along, at 25.
    puppet->queueOnTrack(0, "walk", false, 0.5f);
    EXPECT_THAT(hear(0.25f), ElementsAre("start rest", "end rest1"));
    EXPECT_THAT(hear(0.5f), ElementsAre("end rest2", "start rest"));
    EXPECT_THAT(hear(1), ElementsAre("end rest1"));
    EXPECT_THAT(hear(0.5f), ElementsAre("start walk", "stepleft"));
    EXPECT_EQ(bodyX(), 25);

    puppet->queueOnTrack(0, "change", false);
    // Playing at once discards what was queued, so "change" is never heard.
    puppet->playOnTrack(0, "rest", false);
    EXPECT_THAT(hear(9), ElementsAre("start rest", "end rest1"));
    EXPECT_EQ(playing(), "");
}

TEST_F(SkeletonNodeTest, AMixPassesFromOnePoseToTheNextAndAHigherTrackWins)
{
    puppet->setMix("rest", "walk", 1);
    puppet->playOnTrack(0, "rest", true);
    puppet->playOnTrack(0, "walk", false);
    puppet->update(0.5f);
    // Halfway through the mix of 1 s, the resting -100 and the walk's 50 count equally. At 1.25 s
    // the mix is over and the walk's 125 stands alone.
    EXPECT_EQ(bodyX(), (-100 + 50) / 2);
    puppet->update(0.75f);
    EXPECT_EQ(bodyX(), 125);

    puppet->playOnTrack(3, "rest", true);
    puppet->update(0);
    EXPECT_EQ(bodyX(), -100);
}

TEST_F(SkeletonNodeTest, ListenersMayReplaceThemselvesStartAnimationsAndRemoveTheNode)
{
    // The fixture gives up its reference, so that removal from the scene can free the node. From
    // here on puppet is null.
    SkeletonNode& node = *addToScene(std::exchange(puppet, nullptr));
    const WeakPtr<Node> watched = &node;
    // The fixture's start listener would look up the name through puppet and must go before
    // anything plays.
    node.setStartListener({});
    node.setEventListener([&, note = std::string(40, 'x')](int, const SkeletonEvent&) {
        node.setEventListener([&](int, const SkeletonEvent&) { ADD_FAILURE() << "The replaced walk went on"; });
        node.playOnTrack(0, "rest", false);
        // Read after the listener has been replaced, so the running callback must outlive its
        // replacement. Forty characters do not fit inside a string object in the common libraries,
        // so the text lies on the heap and would be gone with it.
        heard.push_back(note);
    });
    node.setCompleteListener([&](int, int) {
        // The name is taken before clearTracks, which empties the track.
        heard.push_back(node.getTrackEntry(0)->animation.name);
        node.clearTracks();
        node.removeFromParent();
    });
    node.playOnTrack(0, "walk", false);
    node.update(5);
    runFor(1.1);

    EXPECT_THAT(heard, ElementsAre(std::string(40, 'x'), "rest"));
    EXPECT_FALSE(watched);
}

TEST_F(SkeletonNodeTest, PlaysOnlyWhileAwakeInTheSceneAndAgainAfterACleanUp)
{
    puppet->playOnTrack(0, "walk", false);
    runFor(0.5);
    addToScene(puppet)->pause();
    runFor(0.5);
    EXPECT_EQ(bodyX(), 0);

    puppet->removeFromParent(true);
    addToScene(puppet);
    runFor(0.5);
    // The pause does not survive the clean-up, while the track does. The tolerance allows for time
    // that passes in whole frames.
    EXPECT_NEAR(bodyX(), 50, 2);
}

TEST_F(SkeletonNodeTest, SkinsFollowKeysAndLeaveReplacedPicturesAlone)
{
    EXPECT_EQ(regionOf("face"), "");
    puppet->setSkin("frog");
    EXPECT_EQ(regionOf("face"), "green");

    Slot& hand = *puppet->getSlot("hand");
    // This picture comes from no skin, so the change from "frog" to "whale" must leave it red.
    hand.setAttachment(puppet->getSlot("body")->getAttachment());
    puppet->playOnTrack(0, "change", false);
    puppet->update(0.6f);
    puppet->setSkin("whale");
    EXPECT_FALSE(puppet->hasSkin("cat"));
    EXPECT_THAT(misses, IsEmpty());

    EXPECT_FALSE(puppet->setSkin("cat"));
    EXPECT_FALSE(puppet->playOnTrack(0, "fly", false));
    EXPECT_THAT(misses, ElementsAre(HasSubstr("skin \"cat\""), HasSubstr("animation \"fly\"")));
    // The failed calls changed nothing: the face still shows the whale's picture and the body the
    // one set by the key.
    EXPECT_THAT((std::vector{regionOf("face"), regionOf("body"), regionOf("hand")}),
                ElementsAre("blue", "blue", "red"));

    NodeDescription description;
    puppet->describe(description);
    EXPECT_EQ(description.skin, "whale");
    EXPECT_EQ(description.animation, "change");
}

TEST_F(SkeletonNodeTest, DrawsBoxesAndMeshesWithTheColoursOfSlotAndNode)
{
    addToScene(puppet);
    EXPECT_TRUE(isNear(pixelAt({360, 300}), Red));
    EXPECT_TRUE(isNear(pixelAt({450, 365}), Green));
    EXPECT_TRUE(isNear(pixelAt({465, 350}).premultiplied(), pixelAt({0, 0})));

    Slot& cape = *puppet->getSlot("cape");
    puppet->getSkeleton().showAttachment(cape, "sail");
    EXPECT_TRUE(isNear(pixelAt({370, 290}), {255, 0, 255, 255}));
    EXPECT_TRUE(isNear(pixelAt({430, 310}), Red));

    puppet->setColor({128, 255, 255});
    puppet->setOpacity(128);
    puppet->getSlot("body")->color.a = 0.5f;
    // The node's red of 128 is weighted by its opacity, about a half, and by the slot's half: 128
    // / 4 = 32 over black.
    EXPECT_TRUE(isNear(pixelAt({430, 310}), {32, 0, 0, 255}));
}

}  // namespace
}  // namespace tavro
