/*
 * Plays a small test puppet and checks its animation, slots, bindings, bounds and cached data
 * against known bone positions. Most tests advance the puppet by calling update themselves, which
 * gives exact times. Those that need world positions, touches or bound nodes put it in the scene
 * and run frames. In "walk" the body moves 100 a second for two seconds, and many of the expected
 * numbers follow from that. The skeleton cache is shared by the whole process, so the fixture
 * empties it at the end.
 */
#include "support/PuppetTest.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"
#include "toolkit/skeleton/KSSkeletonDataCache.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

class SkeletonAnimationTest : public PuppetTest {
protected:
    // The puppet still exists while this runs, since members are destroyed after the body. That is
    // harmless because a node keeps its data alive without the cache.
    ~SkeletonAnimationTest() override { cache.removeAllSkeletonData(); }

    KSSkeletonDataCache& cache = *KSSkeletonDataCache::getInstance();
    RefPtr<KSSkeletonAnimation> puppet = KSSkeletonAnimation::createWithFile("rig/puppet");
};

// The queued "rest" waits for the end of the walk's lap at 2 seconds, so after 2.5 it is the one
// playing. Once the track is stopped, the last name remains, but the playing name is empty and the
// track counts as completed.
TEST_F(SkeletonAnimationTest, RemembersWhatStartedAfterItHasStopped)
{
    puppet->playAnimation("walk", true, 1);
    puppet->addAnimation("rest", false, 1);
    EXPECT_TRUE(puppet->isAnimationLoop(1));
    EXPECT_FALSE(puppet->isSkeletonAniCompleted(1));
    EXPECT_EQ(puppet->getAnimationName(1), "walk");

    puppet->update(2.5f);
    puppet->stopAnimation(1);
    EXPECT_EQ(puppet->getAnimationName(1), "rest");
    EXPECT_EQ(puppet->getPlayingAnimationName(1), "");
    EXPECT_TRUE(puppet->isSkeletonAniCompleted(1));
    EXPECT_FALSE(puppet->isAnimationLoop(1));
}

// Reverse play starts just short of the end, at 199 instead of 200. Half a second later the body
// is at 149. Two more seconds bring a loop round to 149 again, while a single run stops at 0.
TEST_F(SkeletonAnimationTest, PlaysInReverseAndThenForwardsAgain)
{
    for (const auto& [loop, afterALap] : {std::pair(false, 0), std::pair(true, 149)}) {
        puppet->playAnimationReverse("walk", loop);
        EXPECT_NEAR(puppet->getBonePosition("body").x, 199, 0.2);
        puppet->update(0.5f);
        EXPECT_NEAR(puppet->getBonePosition("body").x, 149, 0.2);
        puppet->update(2);
        EXPECT_NEAR(puppet->getBonePosition("body").x, afterALap, 0.2);
    }

    // Forward play has to clear the reversal, and half a second then gives exactly 50.
    puppet->playAnimation("walk");
    puppet->update(0.5f);
    EXPECT_EQ(puppet->getBonePosition("body").x, 50);
}

// Time 0 is a real answer, so a miss is reported as -1. The "land" key is on timeline 1, and other
// indices, negative or too large, must miss without reading out of range.
TEST_F(SkeletonAnimationTest, FindsTheFirstKeyOfAnEvent)
{
    EXPECT_EQ(puppet->getAnimationEventTime("walk", "step"), 0);
    EXPECT_EQ(puppet->getAnimationEventTime("walk", "step", "right"), 1);
    EXPECT_EQ(puppet->getAnimationEventTime("walk", "land", {}, 1), 2);
    EXPECT_EQ(puppet->getAnimationEventTime("walk", "land", ""), -1);
    for (const int timeline : {-2, 0, 2, 99})
        EXPECT_EQ(puppet->getAnimationEventTime("walk", "land", {}, timeline), -1);
}

// An opacity must survive the conversion to the slot's own form and back without rounding. The
// counter is an int because an 8-bit one would wrap after 255 and the loop would not end.
TEST_F(SkeletonAnimationTest, SlotsFadeFromWhereTheyAre)
{
    for (int opacity = 0; opacity <= Opaque; ++opacity) {
        puppet->setSlotOpacity("hand", static_cast<std::uint8_t>(opacity));
        ASSERT_EQ(puppet->getSlotOpacity("hand"), opacity);
    }

    // Fades must go on while the animations are paused.
    puppet->pauseAllAnimation();
    puppet->slotFadeOut("hand", 1);
    puppet->slotFadeIn("hand", 1);
    puppet->update(0.5f);
    EXPECT_EQ(puppet->getSlotOpacity("hand"), 127) << "A fade to the present opacity leaves the running one alone";

    // The new fade starts from the present 127, so half of its two seconds adds 64 and gives 191.
    puppet->slotFadeIn("hand", 2);
    puppet->slotFadeOut("body", 2);
    puppet->update(1);
    EXPECT_EQ(puppet->getSlotOpacity("hand"), 191);

    // A stopped fade leaves the slot where it was, at 127, and does not jump to either end.
    puppet->stopSlotFadeTo("body");
    puppet->update(5);
    EXPECT_EQ(puppet->getSlotOpacity("hand"), 255);
    EXPECT_EQ(puppet->getSlotOpacity("body"), 127);

    // A finished fade must let go of the slot, or the next update would put 255 back.
    puppet->setSlotOpacity("hand", 10);
    puppet->update(1);
    EXPECT_EQ(puppet->getSlotOpacity("hand"), 10);
}

// Six calls with an unknown name give a neutral answer, and each reports one miss.
TEST_F(SkeletonAnimationTest, UnknownSlotsAndBonesAreMisses)
{
    const auto node = Node::create();
    EXPECT_EQ(puppet->getSlotOpacity("tail"), 255);
    EXPECT_EQ(puppet->getSlotWorldPosition("tail"), Vec2());
    EXPECT_EQ(puppet->getBoneWorldPosition("tail"), Vec2());
    EXPECT_FALSE(puppet->bindNodeToBone(node, "tail"));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("tail", "", nullptr));
    puppet->setSlotTexture("tail", FirstPage);
    EXPECT_THAT(misses, SizeIs(6));
}

// Walking for 3 seconds leaves the body at its end, 200, and the arm at 250, 100. Turned by 90
// degrees and doubled, a point x, y lands at 300 + 2y, 300 - 2x. The ring's offset of 5 makes y
// 105, hence 510, -200, and the hand's centre at y 150 gives 600, -200.
TEST_F(SkeletonAnimationTest, ABoundNodeFollowsAcrossTurnedAndScaledParents)
{
    puppet->setPosition({300, 300});
    puppet->setRotation(90);
    puppet->setScale(2);
    const auto holder = addToScene(Node::create());
    holder->setRotation(30);
    holder->setScale(4);
    const auto ring = Node::create();
    const auto watch = Node::create();
    holder->addChild(ring);
    holder->addChild(watch);
    puppet->bindNodeToBone(ring, "arm", {0, 5}, true, 10, true, 3);
    puppet->bindNodeToSlotAttachment(watch, "hand", false, true);
    addToScene(puppet)->playAnimation("walk");
    runFor(3);

    EXPECT_TRUE(isNear(ring->getWorldPosition(), {510, -200}));
    // In clockwise degrees: the arm's -90, the extra 10 and the puppet's 90, less the holder's 30.
    EXPECT_FLOAT_EQ(ring->getRotation(), -90 + 10 + 90 - 30);
    // The puppet's scale of 2 times the given 3, divided by the holder's 4.
    EXPECT_FLOAT_EQ(ring->getScale(), 1.5f);
    EXPECT_TRUE(isNear(watch->getWorldPosition(), {600, -200}));
    EXPECT_EQ(watch->getRotation(), 0);
    // The hand's picture is drawn at half size, so 2 * 0.5 / 4 = 0.25. Rotation was not asked for
    // and stays 0.
    EXPECT_FLOAT_EQ(watch->getScale(), 0.25f);

    puppet->removeBindNode(ring);
    puppet->setPosition({0, 300});
    runFrame();
    EXPECT_TRUE(isNear(ring->getWorldPosition(), {510, -200}));
    EXPECT_TRUE(isNear(watch->getWorldPosition(), {300, -200}));

    const Vec2 position = watch->getPosition();
    // A holder of scale 0 cannot be inverted, so the node must keep its last position and scale
    // instead of receiving infinite values.
    holder->setScale(0);
    runFrame();
    EXPECT_EQ(watch->getPosition(), position);
    EXPECT_FLOAT_EQ(watch->getScale(), 0.25f);
}

// The first node has no other owner and is gone once its statement ends, so the update must pass
// over its binding. Clearing the replaced texture must not break the pupil's binding either.
TEST_F(SkeletonAnimationTest, ABindingOutlivesItsAttachmentAndDiesWithItsNode)
{
    const auto pupil = addToScene(Node::create());
    puppet->bindNodeToBone(Node::create().get(), "arm");
    puppet->setSlotTexture("hand", SecondPage);
    puppet->bindNodeToSlotAttachment(pupil, "hand", true, true);
    puppet->clearSlotTexture("hand");
    puppet->update(0);
    EXPECT_TRUE(isNear(pupil->getPosition(), {50, 150}));

    EXPECT_TRUE(puppet->bindNodeToSlotAttachment(pupil, "hand", true, true)) << "The set-up attachment serves";
    EXPECT_FALSE(puppet->bindNodeToSlotAttachment(pupil, "cape", "sail", true, true));
}

// The bone lies 50 from the picture's centre, and the picture's length of 80 is drawn as 40. So
// the bone is 1.25 lengths from the middle, and 0.5 - 1.25 = -0.75 places it outside the picture.
TEST_F(SkeletonAnimationTest, TellsWhereASlotsBoneLiesInItsPicture)
{
    puppet->setPosition({10, 20});
    const auto info = puppet->getSlotInfo("hand");
    ASSERT_TRUE(info);
    EXPECT_TRUE(isNear(info->anchor, {-0.75f, 0.5f}));
    EXPECT_TRUE(isNear(info->position, {60, 120}));
    EXPECT_EQ(info->size, Size(80, 40));
    EXPECT_EQ(info->rotation, 90);
    EXPECT_EQ(puppet->getSlotAnchorPoint("cape"), Vec2());
}

// With the mirrored scale the bounds cover x 480 to 700 and y 250 to 440. In "rest" the puppet
// stands 100 further left in its own space, which the mirror turns into 680 to 900.
TEST_F(SkeletonAnimationTest, IsTouchedWithinItsMovingBoundsOrItsFixedArea)
{
    int clicks = 0;
    puppet->setOnClick([&](Node*, KSTouchEvent*) { ++clicks; });
    puppet->setPosition({600, 100});
    puppet->setScale(-2, 2);
    addToScene(puppet);
    const auto isHit = [&](Vec2 point) {
        tap(point);
        // Resetting the counter on reading keeps one tap from being counted in the next check.
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_TRUE(isHit({485, 435}));
    EXPECT_FALSE(isHit({710, 300}));

    puppet->playAnimation("rest");
    // The bounds follow the pose, so a frame must pass before the new ones can be touched.
    runFrame();
    EXPECT_TRUE(isHit({710, 300}));
    EXPECT_FALSE(isHit({485, 435}));

    // The point 580, 120 maps to 10, 10 in the puppet's own space, inside the fixed area. The
    // moving bounds no longer take touches.
    puppet->setTouchAbleSize({20, 20});
    EXPECT_TRUE(isHit({580, 120}));
    EXPECT_FALSE(isHit({710, 300}));

    puppet->setRotation(90);
    // The content rectangle still follows the pose and not the touch area. A quarter turn swaps
    // its sides of 220 and 190.
    EXPECT_TRUE(isNear(puppet->getContentRectInWorld(), {750, -200, 190, 220}));
    puppet->setScaleX(0);
    EXPECT_EQ(puppet->getContentRectInNode(), Rect());
}

// The clone shares the skeleton data and copies opacity and scale, but starts without a skin or an
// animation.
TEST_F(SkeletonAnimationTest, AClonesLooksAreCopiedButNotItsSkinOrAnimation)
{
    puppet->setSkin("frog");
    puppet->playAnimation("walk");
    puppet->setOpacity(90);
    puppet->setScale(2);
    const auto copy = refCast<KSSkeletonAnimation>(puppet->clone(true, true));
    EXPECT_EQ(copy->getSkeletonData(), puppet->getSkeletonData());
    EXPECT_EQ(copy->getOpacity(), 90);
    EXPECT_EQ(copy->getScale(), 2);
    EXPECT_EQ(copy->getSkinName() + copy->getAnimationName(), "");

    // Loaded at scale 2, the data has doubled bounds. Its clone has those of scale 1. A puppet
    // made from a ready atlas object cannot be cloned, and the result is null.
    const auto own = KSSkeletonAnimation::createUncached(Json, AtlasFile, 2);
    EXPECT_TRUE(own->isOwnsSkeletonData());
    EXPECT_TRUE(isNear(own->getBoundingBox(), {-100, 150, 220, 190}));
    EXPECT_TRUE(isNear(own->clone(false, false)->getBoundingBox(), {-50, 75, 110, 95}));
    EXPECT_FALSE(KSSkeletonAnimation::createWithFile(Json, Atlas::create(AtlasFile))->clone(false, false));
}

// A weak pointer, since a strong one would itself count as a user of the data. The JSON path alone
// is the key, so on a hit the atlas argument is not even looked at.
TEST_F(SkeletonAnimationTest, TheCacheSharesByJsonPathAndDropsWhatNoNodeShows)
{
    const WeakPtr<KSSkeletonData> first = cache.getSkeletonData(Json);
    EXPECT_EQ(cache.addSkeletonData(Json, "never read.atlas"), first);
    cache.removeUnusedSkeletonData();
    EXPECT_EQ(cache.getSkeletonData(Json), first);

    // Removal by name drops the entry even while the puppet uses it. The next request builds new
    // data, and the puppet keeps the old until it is reset.
    cache.removeSkeletonData(Json);
    EXPECT_NE(cache.addSkeletonData(Json, AtlasFile), first);
    EXPECT_TRUE(first);

    cache.removeUnusedSkeletonData();
    EXPECT_FALSE(cache.getSkeletonData(Json));
    puppet.reset();
    EXPECT_FALSE(first);
}

// Nothing may be cached for a failed load, or adding the missing file would not help. The second
// try fails because the atlas names pages in its own folder, and the third succeeds with the atlas
// that has them.
TEST_F(SkeletonAnimationTest, AFailedLoadIsLoggedAndTriedAgain)
{
    std::vector<std::string> lines;
    const LogObserver observer([&](LogLevel, const std::string& line) { lines.push_back(line); });
    writeFile("other.json", JsonText);
    EXPECT_FALSE(KSSkeletonAnimation::createWithFile("other"));
    EXPECT_THAT(lines, Contains(HasSubstr("create skeleton atlas failed: other.json, other.atlas")));

    writeFile("other.atlas", AtlasText);
    EXPECT_FALSE(KSSkeletonAnimation::createWithFile("other")) << "Its pages are not beside it";
    EXPECT_TRUE(KSSkeletonAnimation::createWithFile("other.json", AtlasFile));
}

}  // namespace
}  // namespace tavro
