/*
 * Drives toolkit nodes through their shared services: recursive state, gray drawing, fades,
 * flights, following, cloning and instant actions. Each test builds a small tree, starts one
 * service, lets simulated time pass with runFor or runFrame, and then reads node state or screen
 * pixels. Actions change nothing until frames run, so the order of start, wait and check matters.
 * Waits are chosen to fall clearly before or after the end of an action.
 */
#include "support/NodesTest.h"

#include "engine/actions/Actions.h"
#include "engine/drawables/ColorLayer.h"
#include "toolkit/nodes/KSActions.h"

#include <cmath>
#include <set>

namespace tavro {

namespace {

using ServicesTest = NodesTest;

TEST_F(ServicesTest, RecursionPassesThroughToolkitNodesOnly)
{
    const auto root = addSprite();
    const auto child = addSprite({}, root);
    const auto grandchild = addSprite({}, child);
    const auto plain = Node::create();
    root->addChild(plain);
    const auto sheltered = addSprite({}, plain);

    // The call reaches grandchild through child, but stops at plain, which is no toolkit node. The
    // toolkit sprite below plain therefore keeps its state.
    root->setEnabled(false, true);
    EXPECT_FALSE(grandchild->isEnabled());
    EXPECT_TRUE(sheltered->isEnabled());

    // Grandchild was disabled above and is enabled afterwards, so the restore reached it, while
    // the saved false got no further than child.
    root->setSavedEnabled(false, true);
    root->restoreSavedEnabled(true);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_TRUE(grandchild->isEnabled());
}

TEST_F(ServicesTest, GrayReachesToolkitChildrenAndPlainSprites)
{
    const auto layer = addToScene(KSLayer::create());
    addSprite(Spot, layer);
    layer->addChild(Sprite::create(green));

    layer->setGrayEnabled(true, true);
    // Gray is the weighted brightness of a colour: full red gives 0.299 * 255 = 76, full green
    // 0.587 * 255 = 150.
    EXPECT_TRUE(isNear(pixelAt(Spot), {76, 76, 76, 255}));
    EXPECT_TRUE(isNear(pixelAt({10, 10}), {150, 150, 150, 255}));
    layer->setGrayEnabled(false, true);
    EXPECT_EQ(pixelAt(Spot), Red);
}

TEST_F(ServicesTest, ALayerThatDoesNotCascadeFadesEachChild)
{
    const auto layer = addToScene(KSLayer::create());
    // Without cascading, the opacity of the layer would not show on its children, so the fade has
    // to run on each child instead.
    layer->setCascadingOpacity(false);
    const auto child = addSprite(Spot, layer);
    const auto plain = Sprite::create(green);
    layer->addChild(plain);

    layer->runActionFadeOut(0.3f, 0, true);
    runFor(0.4);
    // The layer is hidden but keeps opacity 255. The toolkit child stays visible at opacity 0, and
    // the plain sprite is both faded and hidden.
    EXPECT_EQ(std::tuple(layer->isVisible(), child->isVisible(), plain->isVisible()), std::tuple(false, true, false));
    EXPECT_EQ(std::tuple(layer->getOpacity(), child->getOpacity(), plain->getOpacity()), std::tuple(255, 0, 0));

    // The fade back in aims at the saved opacity where there is one. The plain sprite has none and
    // returns to 255.
    child->setSavedOpacity(128);
    layer->runActionFadeInSavedOpacity(0.3f, 0, true, 1);
    runFor(0.4);
    EXPECT_TRUE(layer->isVisible() && plain->isVisible());
    EXPECT_EQ(std::tuple(child->getOpacity(), plain->getOpacity()), std::tuple(128, 255));
}

TEST_F(ServicesTest, MovesInAndOutComeBackToTheSamePlace)
{
    const auto sprite = addSprite();
    // The sprite waits hidden at its target plus the offset, 300 + 100 = 400, during the 0.1 s
    // delay, then needs 0.2 s to arrive. The whole action is over after 0.3 s, before the second
    // check at 0.4 s.
    sprite->runActionMoveIn(0.2f, {100, 0}, 0.1f);
    EXPECT_EQ(std::tuple(sprite->getPosition(), sprite->isVisible()), std::tuple(Vec2(400, 300), false));
    runFor(0.4);
    EXPECT_EQ(std::tuple(sprite->getPosition(), sprite->isVisible()), std::tuple(Spot, true));

    // Halfway through, x is 300 + 50 = 350. At the end the sprite is hidden and put back at Spot,
    // so that showing it again needs no repositioning.
    sprite->runActionMoveOut(0.2f, {100, 0});
    runFor(0.1);
    EXPECT_NEAR(sprite->getPositionX(), 350, 1);
    runFor(0.2);
    EXPECT_EQ(std::tuple(sprite->getPosition(), sprite->isVisible()), std::tuple(Spot, false));
}

TEST_F(ServicesTest, ANodeFlyingHomeTakesNoTouches)
{
    const auto sprite = addSprite();
    sprite->saveCurrentProperties();
    sprite->setPosition({});
    bool arrived = false;
    sprite->restoreSavedPosition(0.2f, false, true, false, 0.1f, [&] { arrived = true; });

    // Delay and flight add up to 0.3 s. The first check at 0.2 s is in mid-flight, the second at
    // 0.4 s is after the landing.
    runFor(0.2);
    EXPECT_FALSE(sprite->isEnabled() || arrived);
    runFor(0.2);
    EXPECT_TRUE(sprite->isEnabled() && arrived);
    EXPECT_EQ(sprite->getPosition(), Spot);
}

TEST_F(ServicesTest, AFollowerMatchesItsLeaderOnScreenUntilThatIsGone)
{
    const auto parent = addToScene(Node::create());
    parent->setScale(2);
    const auto follower = addSprite({}, parent);
    auto leader = addSprite();
    leader->setRotation(30);
    follower->followNode(leader, {5, 0}, true, true);
    // A move of zero length finishes within one frame, so the next check also shows that the
    // follower catches up in that same frame.
    leader->runAction(moveBy(0, {100, 0}));
    runFrame();
    // The leader stands at (400, 300), which is (200, 150) in a parent of scale 2. The offset of 5
    // is then added in the parent's space, unturned by the leader's rotation. Scale 0.5 cancels
    // the parent's 2.
    EXPECT_EQ(follower->getPosition(), Vec2(205, 150));
    EXPECT_EQ(std::tuple(follower->getScale(), follower->getRotation()), std::tuple(0.5f, 30.0f));

    // A parent of scale 0 has no inverse to map through, so the follower must keep its last scale
    // instead of dividing by zero.
    parent->setScale(0);
    runFrame();
    EXPECT_EQ(follower->getScale(), 0.5f);

    leader->removeFromParent();
    // The test's own pointer has to go as well, or the leader would live on and still be followed.
    leader.reset();
    runFor(0.1);
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
}

TEST_F(ServicesTest, ACloneInAnotherParentLooksTheSame)
{
    const auto source = addSprite();
    source->setZOrder(4);
    source->setRotation(90);
    source->addChild(ColorLayer::create(Blue, {20, 20}));
    addSprite({150, 50}, source)->loadSpriteTexture(green);
    source->setOnClick(note("click"));
    source->setDoubleClickSpeed(1);

    const auto parent = addToScene(Node::create());
    parent->setPosition({100, 40});
    parent->setScale(2);
    // To cover the same pixels, the copy must stand at ((300 - 100) / 2, (300 - 40) / 2) = (100,
    // 130) in its new parent, at half scale.
    const KSBase* copy = source->cloneToNode(parent, KSBase::OwnZOrder, true, true);
    // With the source gone, the pixels and the click below can only come from the copy.
    source->removeFromParent();

    EXPECT_EQ(copy->nodeInstance()->getZOrder(), 4);
    // The speed of 1 set on the source is not carried over; the copy has 250.
    EXPECT_EQ(copy->getDoubleClickSpeed(), 250);
    EXPECT_EQ(pixelAt({345, 255}), Red);
    // A quarter turn clockwise takes the blue square from the lower left corner to the upper left,
    // and the green child from the right side to below.
    EXPECT_EQ(pixelAt({260, 340}), Blue);
    EXPECT_EQ(pixelAt({300, 200}), Green);
    tap(Spot);
    EXPECT_EQ(heard(), "click");
}

TEST_F(ServicesTest, InstantActionsChangeStateAndSpareWhatIsGoneOrPlain)
{
    const auto runner = addSprite();
    const auto other = addSprite();
    // Hide acts on the node it is given, not on the runner. The sprite handed to Show has no owner
    // left when the sequence runs, and that step must pass without effect. All four steps finish
    // in one frame.
    runner->runAction(sequence(KSActionHide::create(other), KSActionShow::create(KSSprite::create().get()),
                               KSActionSetZOrder::create(3), KSActionSetUserTag::create(2)));
    // A plain node has no enabled state, so the action must simply leave it alone.
    addToScene(Node::create())->runAction(KSActionSetEnabled::create(false, true));
    runFrame();

    EXPECT_EQ(std::tuple(runner->isVisible(), other->isVisible()), std::tuple(true, false));
    EXPECT_EQ(std::tuple(runner->getZOrder(), runner->getUserTag()), std::tuple(3, 2.0f));
}

TEST_F(ServicesTest, ARandomDelayIsDrawnAnewForEachLap)
{
    std::set<long> waitsInFrames;
    double lastLap = clock.now();
    const auto lap = [&] { waitsInFrames.insert(std::lround((clock.now() - lastLap) * 60)), lastLap = clock.now(); };
    scene().runAction(forever(sequence(KSActionDelayTimeRandom::create(0.5f, 1.5f), call(lap))));
    runFor(20);

    // A delay drawn only once would give nearly the same count of frames each lap. At 60 frames a
    // second, 0.5 to 1.5 s is 30 to 90 frames, and the bounds allow one frame of rounding on
    // either side.
    ASSERT_GT(waitsInFrames.size(), 5u);
    EXPECT_GE(*waitsInFrames.begin(), 29);
    EXPECT_LE(*waitsInFrames.rbegin(), 91);
}

}  // namespace

}  // namespace tavro
