#include "engine/actions/Actions.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class DiaryScene final : public Scene {
public:
    DiaryScene(std::string name, Diary& diary) : m_diary(diary) { setName(std::move(name)); }

    void onEnter() override
    {
        Scene::onEnter();
        m_diary.push_back(getName() + " enters");
    }
    void onEnterTransitionFinished() override
    {
        Scene::onEnterTransitionFinished();
        m_diary.push_back(getName() + " has arrived");
    }
    void onExit() override
    {
        Scene::onExit();
        m_diary.push_back(getName() + " exits");
    }

private:
    Diary& m_diary;
};

class DirectorTest : public EngineTest {
protected:
    ~DirectorTest() override { director.shutDown(); }

    auto write(const char* line)
    {
        return [this, line](auto...) { diary.emplace_back(line); };
    }

    Director& director = Director::instance();
    Scheduler& scheduler = Scheduler::instance();
    Diary diary;
};

TEST_F(DirectorTest, FrameRunsActionsUpdatesTimersAndPostedFunctionsInThatOrder)
{
    BackgroundWork::instance().run([] {}, write("result"));
    scheduler.post(write("posted"));
    scheduler.scheduleOnce(this, "timer", 0, write("timer"));
    scheduler.scheduleUpdate(this, "update", write("stale update"));
    scheduler.scheduleUpdate(this, "update", write("update"));
    scene().runAction(call(write("action")));
    runFrame();
    scheduler.unscheduleAll(this);
    EXPECT_THAT(diary, ElementsAre("action", "update", "timer", "posted", "result"));
}

TEST_F(DirectorTest, OneShotMayScheduleItselfAgain)
{
    int calls = 0;
    std::function<void(float)> again = [&](float) {
        if (++calls < 3)
            scheduler.scheduleOnce(this, "again", 0, again);
    };
    scheduler.scheduleOnce(this, "again", 0, again);
    runFrame();
    EXPECT_EQ(calls, 1);
    runFor(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scheduler.isScheduled(this, "again"));
}

TEST_F(DirectorTest, StoppedAnimationLosesNoTimeAndIsRestartedByAPostedFunction)
{
    scene().runAction(after(1, write("due")));
    director.stopAnimation();
    runFor(5);
    scheduler.post([this] { director.startAnimation(); });
    runFor(0.9);
    EXPECT_THAT(diary, ElementsAre());
    runFor(0.2);
    EXPECT_THAT(diary, ElementsAre("due"));
}

TEST_F(DirectorTest, FadeRunsBothScenesAndBlocksInput)
{
    const auto keys = makeRef<KeyListener>();
    keys->onReleased = write("key");
    director.replaceScene(makeRef<DiaryScene>("old", diary));
    runFrame();

    const auto next = makeRef<DiaryScene>("new", diary);
    EventDispatcher::instance().addListener(keys, *next);
    director.replaceScene(next, 0.8f);
    runFor(0.7);
    EventDispatcher::instance().releaseKey(Key::Back);
    EXPECT_THAT(diary, ElementsAre("old enters", "old has arrived", "new enters"));

    diary.clear();
    runFor(0.2);
    EventDispatcher::instance().releaseKey(Key::Back);
    EXPECT_THAT(diary, ElementsAre("old exits", "new has arrived", "key"));
}

TEST_F(DirectorTest, FixedSeedSurvivesReseeding)
{
    Random::fixSeed(5);
    Random expected(5);
    EXPECT_EQ(Random::game().next(), expected.next());
    Random::reseed();
    Random::effects().next();
    EXPECT_EQ(Random::game().next(), expected.next());
}

}  // namespace
}  // namespace tavro
