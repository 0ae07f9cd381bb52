/*
 * Runs actions on nodes in a scene and checks where they end, in which order their callbacks fire
 * and what stopping or removing does to them. Time passes only by runFrame, runFor or a step by
 * hand, so positions can be worked out beforehand. Callbacks made by note() add their mark to a
 * list, whose order is then compared.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;

class ActionTest : public EngineTest {
protected:
    ActionPtr note(int mark)
    {
        return call([this, mark] { marks.push_back(mark); });
    }

    RefPtr<Node> node = addToScene(Node::create());
    std::vector<int> marks;
};

TEST_F(ActionTest, EveryEaseEndsExactlyOnTheGoal)
{
    for (int curve = 0; curve < EaseCount; ++curve) {
        // Starting from fractions such as 0.1 makes rounding errors likely, so a goal reached by
        // adding up small changes would miss the exact comparison.
        node->setPosition({0.1f, 0.7f});
        node->runAction(ease(static_cast<Ease>(curve), spawn(moveTo(0.11f, {333.3f, -7}), scaleTo(0.11f, curve))));
        runFor(0.2);
        EXPECT_EQ(node->getPosition(), Vec2(333.3f, -7)) << curve;
        EXPECT_EQ(node->getScale(), curve);
        EXPECT_EQ(node->getActionCount(), 0);
    }
}

TEST_F(ActionTest, BackEaseOvershootsAndElasticComesBack)
{
    node->runAction(easeBackOut(moveTo(1, {100, 0})));
    runFor(0.6);
    EXPECT_NEAR(node->getPositionX(), 110, 0.5);
    EXPECT_LT(applyEase(Ease::ElasticOut, 0.3f), 1);
    EXPECT_GT(applyEase(Ease::ElasticOut, 0.15f), 1);
}

TEST_F(ActionTest, MovesAddToOutsideChanges)
{
    node->runAction(moveTo(1, {100, 0}));
    runFor(0.5);
    node->setPositionY(40);
    runFor(0.5);
    // The move adds only its own share of each frame. Its second half brings x from 50 to 100 and
    // leaves the 40 set from outside alone.
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(ActionTest, RotateToGoesTheShortWayAndFadesStartFromThePresent)
{
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(spawn(rotateTo(1, 10), fadeTo(1, 200)));
    runFor(0.25);
    // The short way from 350 to 10 is 20 degrees forward. A quarter of it leads to 355, which is
    // read as -5.
    EXPECT_NEAR(node->getRotation(), -5, 0.01);
    EXPECT_NEAR(node->getOpacity(), 125, 1);
}

TEST_F(ActionTest, LongFrameFiresEachNestedInstantOnceAndInOrder)
{
    // The whole sequence fits into the longest frame that the actions are ever given.
    node->runAction(sequence(note(1), repeat(sequence(delay(0.03f), spawn(note(2), delay(0.03f))), 3), note(3)));
    runFrame(Director::LongestFrameSeconds);
    // A further frame would show an instant that fires a second time.
    runFrame();
    EXPECT_THAT(marks, ElementsAre(1, 2, 2, 2, 3));
}

TEST_F(ActionTest, ForeverAroundAnInstantRunsOnceAFrame)
{
    // A loop without duration would never use up the frame's time, so it has to stop after one
    // pass each frame.
    node->runAction(sequence(delay(0), forever(note(1))));
    runFrame();
    runFrame();
    EXPECT_THAT(marks, ElementsAre(1, 1));
    EXPECT_EQ(node->getActionCount(), 1);
}

TEST_F(ActionTest, ActionStartedInACallbackBeginsNextFrameAndSurvivesAnEarlierStop)
{
    const auto restart = [this] {
        // This also stops the sequence that is making the call, so mark 1 never comes.
        node->stopAllActions();
        node->runAction(note(2));
    };
    node->runAction(sequence(call(restart), delay(0.001f), note(1)));
    runFrame();
    EXPECT_THAT(marks, ElementsAre());
    runFor(1);
    EXPECT_THAT(marks, ElementsAre(2));
}

TEST_F(ActionTest, NodeMayRemoveItselfAndStillReportIt)
{
    const WeakPtr watched = node;
    node->runAction(sequence(removeSelf(), note(1), delay(0.1f), note(2)));
    // From here on the test holds no strong reference. Mark 1 must still fire after the removal,
    // while mark 2 would need a later frame and is dropped.
    node.reset();
    runFor(1);
    EXPECT_THAT(marks, ElementsAre(1));
    EXPECT_FALSE(watched);
}

TEST_F(ActionTest, LaterStartWinsAcrossNodesAndTargetedOutlivesRemoval)
{
    const auto other = addToScene(Node::create());
    other->runAction(scaleTo(1, 5));
    node->runAction(targeted(other, scaleTo(1, 3)));
    runFor(0.5);
    // Halfway from 1 to 3 is 2. The earlier action towards 5 would have given 3.
    EXPECT_NEAR(other->getScale(), 2, 1e-3);
    other->removeFromParent();
    runFor(0.5);
    EXPECT_EQ(other->getScale(), 3);
}

TEST_F(ActionTest, SteppingByHandCountsInFullAndRunningAgainRestarts)
{
    const auto action = sequence(moveBy(1, {10, 0}), moveBy(1, {0, 10}));
    // The step of 1.5 seconds covers the first move and half of the second, giving (10, 5). It is
    // not cut to the longest frame.
    node->runAction(action)->step(1.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 5));

    node->runAction(action);
    EXPECT_EQ(node->getActionCount(), 1);
    runFor(2);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 15, 1e-3);
}

TEST_F(ActionTest, ReverseUndoesAndCloneRunsOnItsOwn)
{
    const auto there = sequence(easeSineIn(moveBy(0.2f, {30, 0})), spawn(rotateBy(0.1f, 40), scaleBy(0.3f, 2)));
    const auto other = addToScene(Node::create());
    other->runAction(there->clone());
    node->runAction(sequence(there, there->reverse()));
    // The way there takes 0.2 + 0.3 seconds and the way back the same, 1 second in all.
    runFor(1.1);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(other->getScale(), 2);
    // A goal alone does not tell where to return to, so there is no reverse.
    EXPECT_EQ(moveTo(1, {})->reverse(), nullptr);
}

TEST_F(ActionTest, StopByTagStopsOne)
{
    node->runAction(after(0.1f, [this] { marks.push_back(1); }), 7);
    node->runAction(after(0.1f, [this] { marks.push_back(2); }), 7);
    node->stopActionByTag(7);
    runFor(1);
    EXPECT_THAT(marks, ElementsAre(2));
}

}  // namespace
}  // namespace tavro
