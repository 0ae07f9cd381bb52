/*
 * Checks a timeline that drives node properties from keyframes and reports named events and its
 * last frame. The fixture runs the timeline as an action on a node in the scene, and both
 * callbacks write into one list, so their relative order can be compared. Tests either jump to a
 * frame with pauseAt, let scene frames pass, or call step with a time of their own. Sixty timeline
 * frames make one second at normal speed.
 */
#include "engine/actions/Ease.h"
#include "engine/timeline/Keyframes.h"
#include "engine/timeline/TimelineAction.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimelineTest : public EngineTest {
protected:
    TimelineTest()
    {
        timeline->setFrameEventCallback([this](const std::string& name) { heard.push_back(name); });
        timeline->setLastFrameCallback([this] { heard.emplace_back("last"); });
        node->runAction(timeline);
    }

    // Builds one track from pairs of frame and value and hands it to the timeline. The result
    // refers to the keys of the track just added, so the tests use it before they add another.
    template <class Key, class Value>
    const TimelineTrack::Keys& addTrack(std::initializer_list<std::pair<int, Value>> keys, Node* driven)
    {
        TimelineTrack track(1);
        track.setNode(driven);
        for (const auto& [frame, value] : keys) {
            auto key = makeRef<Key>(value);
            key->setIndex(frame);
            track.addKey(key);
        }
        timeline->addTrack(std::move(track));
        return timeline->getTracks().back().getKeys();
    }
    // Event keys drive no node, hence the null.
    void addEvents(std::initializer_list<std::pair<int, const char*>> keys) { addTrack<EventKey>(keys, nullptr); }
    void runFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            runFrame();
    }

    RefPtr<Node> node = addToScene(Node::create());
    RefPtr<TimelineAction> timeline = makeRef<TimelineAction>();
    std::vector<std::string> heard;
};

TEST_F(TimelineTest, TracksTweenBetweenKeysAndHoldOutsideThem)
{
    const auto& keys = addTrack<PositionKey, Vec2>({{10, {100, 0}}, {20, {200, 50}}, {30, {0, 0}}}, node);
    // Key 1 sits at frame 20. Without tweening its value holds through frame 29 and jumps at 30.
    keys[1]->setTween(false);
    addTrack<VisibilityKey, bool>({{0, true}, {16, false}}, node);

    // Frame 0 lies before the first key and 99 after the last, so they take the values of those
    // keys. Frame 15 is halfway between 10 and 20.
    const std::pair<int, Vec2> poses[] = {{0, {100, 0}}, {15, {150, 25}}, {29, {200, 50}}, {30, {0, 0}}, {99, {0, 0}}};
    for (const auto& [frame, position] : poses) {
        timeline->pauseAt(frame);
        EXPECT_EQ(node->getPosition(), position) << frame;
        EXPECT_EQ(node->isVisible(), frame < 16) << frame;
    }
}

TEST_F(TimelineTest, CurvesPaceTheWayAndBytesDoNotWrap)
{
    // This refers to the key object itself and not to the list, so it stays usable after the next
    // track is added.
    Keyframe& move = *addTrack<PositionKey, Vec2>({{0, {0, 0}}, {10, {100, 0}}}, node)[0];
    // BackOut overshoots its goal. Halfway it is near 1.09, and 1.09 * 255 is about 277, which
    // would wrap to about 21 in a byte.
    addTrack<OpacityKey, std::uint8_t>({{0, 0}, {10, 255}}, node)[0]->setCurve(static_cast<int>(Ease::BackOut));
    const auto xAtHalf = [&](int curve, std::vector<float> points) {
        move.setCurve(curve);
        move.setCurveParameters(std::move(points));
        timeline->pauseAt(5);
        return node->getPositionX();
    };

    // 0.5 squared is 0.25 of the way.
    EXPECT_NEAR(xAtHalf(static_cast<int>(Ease::QuadIn), {}), 25, 0.01);
    EXPECT_NEAR(xAtHalf(Keyframe::CubicCurve, {0, 0, 0.42f, 0, 1, 1, 1, 1}), 31.5, 0.1);
    // A cubic curve needs four points. With only two, the movement is linear, as it is for a curve
    // number past the last ease.
    EXPECT_NEAR(xAtHalf(Keyframe::CubicCurve, {0, 0, 1, 1}), 50, 0.01);
    EXPECT_NEAR(xAtHalf(EaseCount, {}), 50, 0.01);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(TimelineTest, EndsOnItsLastFrameAtAnySpeed)
{
    addTrack<PositionKey, Vec2>({{100, {0, 0}}, {700, {600, 0}}}, node);
    timeline->playRange({100, 700}, false);
    timeline->setTimeSpeed(2);

    // The range is 600 frames long and each step covers 2, so 299 steps reach 598 and the next one
    // ends it.
    runFrames(299);
    EXPECT_EQ(node->getPositionX(), 598);
    EXPECT_THAT(heard, IsEmpty());
    runFrame();
    EXPECT_THAT(heard, ElementsAre("last"));
    EXPECT_EQ(node->getPositionX(), 600);
    runFrames(5);
    EXPECT_THAT(heard, ElementsAre("last"));
}

TEST_F(TimelineTest, EventsOfTheRangeFireOnceAndInOrderAlsoInOneLongStep)
{
    addEvents({{9, "before"}, {15, "b"}, {20, "end"}, {21, "after"}});
    // A second track whose frames lie between those of the first: events must be sorted by frame
    // across tracks, not fired track by track.
    addEvents({{10, "start"}, {12, "a"}});

    // One second is 60 frames. A single step leaps over the whole range, while 30 steps take 2
    // frames each.
    for (const int steps : {1, 30}) {
        heard.clear();
        timeline->playRange({10, 20}, false);
        // The event on the first frame waits for the first step; playRange itself fires nothing.
        EXPECT_THAT(heard, IsEmpty());
        for (int i = 0; i < steps; ++i)
            timeline->step(1.0f / static_cast<float>(steps));
        EXPECT_THAT(heard, ElementsAre("start", "a", "b", "end", "last")) << steps;
    }
}

TEST_F(TimelineTest, ALoopCarriesItsRemainderAndNeverSpins)
{
    addEvents({{0, "start"}, {10, "end"}});
    timeline->playRange({0, 10}, true);
    // 23 frames are two rounds of 10 and a remainder of 3, so "start" is heard a third time.
    timeline->step(23 / 60.0f);
    EXPECT_THAT(heard, ElementsAre("start", "end", "last", "start", "end", "last", "start"));
    EXPECT_EQ(timeline->getCurrentFrame(), 3);

    heard.clear();
    // A loop without length cannot use up any time, so it makes one round per step.
    timeline->playRange({10, 10}, true);
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("end", "last", "end", "last"));

    timeline->playRange({0, 10}, true);
    // Walking through the rounds one by one would practically never end at this speed.
    timeline->setTimeSpeed(1e30f);
    runFrame();
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, CallbacksMayStopRestartAndReplaceThemselves)
{
    addEvents({{2, "stop"}, {2, "beside"}, {3, "later"}});
    timeline->setFrameEventCallback([this](const std::string& name) {
        // Removing the node stops the timeline within the step. "beside" shares frame 2 and is
        // still heard, by the new callback, but "later" is not.
        node->removeFromParent();
        timeline->setFrameEventCallback([this](const std::string& next) { heard.push_back(next); });
        heard.push_back(name);
    });
    timeline->playRange({0, 4}, false);
    timeline->step(1);
    EXPECT_THAT(heard, ElementsAre("stop", "beside"));

    heard.clear();
    // The removal also dropped the action, so it has to be run again.
    addToScene(node)->runAction(timeline);
    timeline->setLastFrameCallback([this] {
        // A range started inside the callback must survive the end of the old one. The second
        // frame then fires the event at 3, where the new range starts.
        timeline->playRange({3, 30}, false);
        timeline->setLastFrameCallback({});
    });
    timeline->playRange({0, 1}, false);
    runFrames(2);
    EXPECT_THAT(heard, ElementsAre("later"));
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, SkipsGoneNodesEmptyTracksAndUnknownNames)
{
    // The only reference to this node ends with the statement, so the track must notice that its
    // node is gone.
    addTrack<PositionKey, Vec2>({{0, {1, 1}}}, Node::create().get());
    addTrack<PositionKey, Vec2>({}, node);
    timeline->play("nothing", false);
    runFrames(2);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(misses.size(), 1u);

    timeline->playRange({0, 1}, false);
    runFrame();
    EXPECT_THAT(heard, ElementsAre("last"));
}

}  // namespace
}  // namespace tavro
