/*
 * Checks how touches and custom events travel from the shared dispatcher to listeners tied to
 * scene nodes. The callbacks write what they hear into a list and the tests compare the whole
 * list, so the order of delivery counts as much as the receivers. The dispatcher is a single
 * instance, so its state can outlast one test.
 */
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    enum class Manner { Refuses, Claims, Swallows };

    RefPtr<TouchListener> addTouchable(const std::string& name, int z, Manner manner)
    {
        const auto node = Node::create();
        scene().addChild(node, z);
        node->setName(name);

        auto listener = makeRef<TouchListener>();
        listener->swallowsTouches = manner == Manner::Swallows;
        // Name and manner are captured by value because the callback runs after this method has
        // returned.
        listener->onBegan = [=, this](const Touch&) {
            heard.push_back(name + " began");
            return manner != Manner::Refuses;
        };
        listener->onEnded = [=, this](const Touch&) { heard.push_back(name + " ended"); };
        dispatcher.addListener(listener, *node);
        return listener;
    }

    EventDispatcher& dispatcher = EventDispatcher::instance();
    std::vector<std::string> heard;
};

TEST_F(InputTest, TouchGoesFrontToBackUntilSwallowedAndOnlyClaimersHearItsEnd)
{
    addTouchable("back", 0, Manner::Claims);
    addTouchable("front", 3, Manner::Refuses);
    addTouchable("wall", 1, Manner::Swallows);
    addTouchable("glass", 2, Manner::Claims);
    tap({1, 1});
    // By z the order is 3, 2, 1, 0. "front" refuses and hears no end, "glass" claims but lets the
    // touch pass, and "wall" stops it before "back".
    EXPECT_THAT(heard, ElementsAre("front began", "glass began", "wall began", "glass ended", "wall ended"));
}

TEST_F(InputTest, FingerThatNobodySwallowsReachesMultiTouchListenersWithTheLowestFreeId)
{
    addTouchable("first", 0, Manner::Swallows)->onBegan = [](const Touch& touch) { return touch.location.x == 0; };
    std::vector<int> ids;
    const auto all = makeRef<MultiTouchListener>();
    all->onBegan = [&](const std::vector<Touch>& touches) { ids.push_back(touches.front().id); };
    dispatcher.addListener(all, scene());

    dispatcher.touchDown(900, {0, 0});
    dispatcher.touchDown(-4, {5, 0});
    dispatcher.touchUp(900);
    dispatcher.touchDown(77, {5, 0});
    dispatcher.touchDown(78, {5, 0});
    // Finger 900 is swallowed but still holds id 0, so -4 gets 1. Lifting 900 frees 0 for 77, and
    // 78 gets 2.
    EXPECT_THAT(ids, ElementsAre(1, 0, 2));
    // Three fingers are still down on the shared dispatcher.
    dispatcher.cancelAllTouches();
}

TEST_F(InputTest, CallbackMayRemoveNodesAndReplaceItself)
{
    addTouchable("back", 0, Manner::Claims);
    const WeakPtr front = addTouchable("front", 1, Manner::Claims);
    front->onBegan = [this, front, word = std::string("still here after being replaced")](const Touch&) {
        // Clearing the callback while it runs must not destroy its captures: the word is read two
        // lines later.
        front->onBegan = nullptr;
        scene().removeAllChildren();
        heard.push_back(word);
        return true;
    };
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("still here after being replaced"));
    EXPECT_FALSE(front);
}

TEST_F(InputTest, CustomEventsReachOnlyTheirListenersInTheScene)
{
    const auto outside = Node::create();
    const auto note = [this](const std::string& data) { heard.push_back(data); };
    dispatcher.listen("ping", *outside, note);
    auto* listener = dispatcher.listen("ping", note);
    dispatcher.dispatch("ping", "one");
    dispatcher.dispatch("pong", "other");
    dispatcher.removeListener(listener);
    // Until now "outside" was not in the scene, so "one" was heard only by the listener without a
    // node.
    addToScene(outside);
    dispatcher.dispatch("ping", "two");
    EXPECT_THAT(heard, ElementsAre("one", "two"));
}

}  // namespace
}  // namespace tavro
