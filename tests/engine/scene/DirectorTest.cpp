/*
 * Checks what happens within a frame and between scenes: the order of work, timers that renew
 * themselves, stalls, fades and random seeds, and also how background queues end with the process.
 * Most tests let callbacks write lines into a diary and compare it after some frames. The test of
 * the exit needs a child process, whose memory is lost, so its diary is a file.
 */
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "engine/input/EventDispatcher.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace tavro {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Writes each step of its life into the diary under its own name, after the base class has done
// its part. It keeps a reference, so the diary must outlive the scene.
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
    // This body runs before the members are destroyed, so scenes that still write while the
    // director shuts down find the diary alive.
    ~DirectorTest() override { director.shutDown(); }

    auto write(const char* line)
    {
        // Accepts any arguments, so that one function fits timers, which pass a float, as well as
        // callbacks without parameters. Only the pointer is kept, so the line must be a literal or
        // live as long.
        return [this, line](auto...) { diary.emplace_back(line); };
    }

    Director& director = Director::instance();
    Scheduler& scheduler = Scheduler::instance();
    Diary diary;
};

TEST_F(DirectorTest, FrameRunsActionsUpdatesTimersAndPostedFunctionsInThatOrder)
{
    // The work is handed over in the reverse of the expected order, so the result cannot come from
    // the order of these calls.
    BackgroundWork::instance().run([] {}, write("result"));
    scheduler.post(write("posted"));
    scheduler.scheduleOnce(this, "timer", 0, write("timer"));
    scheduler.scheduleUpdate(this, "update", write("stale update"));
    // The same owner and name replace the earlier update, so the stale line must not appear.
    scheduler.scheduleUpdate(this, "update", write("update"));
    scene().runAction(call(write("action")));
    runFrame();
    scheduler.unscheduleAll(this);
    EXPECT_THAT(diary, ElementsAre("action", "update", "timer", "posted", "result"));
}

TEST(BackgroundWorkTest, TheExitFinishesTheWaitingJobsOnlyOfAQueueThatAsksForIt)
{
    const TemporaryFolder folder;
    const std::string diary = folder.path() + "diary";
    const auto write = [diary](const char* line) {
        return [diary, line] {
            // The pause keeps jobs waiting in their queues when the exit begins.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ofstream(diary, std::ios::app) << line << '\n';
        };
    };
    // std::exit destroys no local objects, so the queues are stopped by the exit and not by their
    // destructors. The promise exitBegan is static because the exit handler captures nothing. Of
    // the others, only the running job may finish; "other 2" is still waiting and is dropped.
    EXPECT_EXIT(
        {
            // "other 1" is still running when the exit begins, so that the exit must wait for it. Handlers run in
            // the reverse order of their registration, so this one runs just before the queues are stopped.
            static std::promise<void> exitBegan;
            BackgroundWork saves(1, BackgroundWork::AtExit::FinishWaiting);
            BackgroundWork others(1);
            std::promise<void> othersBegan;
            others.run([&, first = write("other 1")] {
                // Tells the main thread that this job has left the queue. If the exit came
                // earlier, the job could be dropped like a waiting one.
                othersBegan.set_value();
                exitBegan.get_future().wait();
                first();
            });
            others.run(write("other 2"));
            for (const char* line : {"save 1", "save 2", "save 3"})
                saves.run(write(line));
            othersBegan.get_future().wait();
            std::atexit([] { exitBegan.set_value(); });
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
    std::vector<std::string> lines;
    std::istringstream text(Files::instance().readText(diary).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // The two queues run side by side.
    EXPECT_THAT(lines, testing::UnorderedElementsAre("other 1", "save 1", "save 2", "save 3"));
}

TEST_F(DirectorTest, OneShotMayScheduleItselfAgain)
{
    int calls = 0;
    // A std::function, since the lambda has to name itself to schedule itself again.
    std::function<void(float)> again = [&](float) {
        if (++calls < 3)
            scheduler.scheduleOnce(this, "again", 0, again);
    };
    scheduler.scheduleOnce(this, "again", 0, again);
    runFrame();
    // The renewed timer has no delay either, yet it must wait for the next frame, or a timer that
    // keeps renewing itself would never let the frame end.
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
    // Posted functions still run while the animation is stopped, otherwise nothing posted could
    // start it again.
    scheduler.post([this] { director.startAnimation(); });
    runFor(0.9);
    EXPECT_THAT(diary, ElementsAre());
    // The animation has now run for 0.9 + 0.2 seconds. The 5 seconds while it was stopped do not
    // count.
    runFor(0.2);
    EXPECT_THAT(diary, ElementsAre("due"));
}

TEST_F(DirectorTest, AStallCostsTheGameOneLongestFrameAndItsSoundsAgree)
{
    Audio audio;
    const AudioId second = audio.play(writeTone("tone.mp3"));
    scene().runAction(after(1, write("due")));
    const auto isDue = [&] {
        EXPECT_EQ(audio.getState(second) == Audio::State::Ended, !diary.empty()) << "the sound ends with the second";
        return !diary.empty();
    };

    // A slow frame is played whole; a stall as the longest frame.
    runFrame(0.2);
    runFrame(40);
    // Keeps the time left in the next line above zero.
    ASSERT_LT(0.2 + Director::LongestFrameSeconds, 0.95);
    // Brings the game to 0.95 seconds, with the stall of 40 seconds counted as one longest frame.
    // The 0.1 that follows passes the full second.
    runFor(0.95 - 0.2 - Director::LongestFrameSeconds);
    EXPECT_FALSE(isDue());
    runFor(0.1);
    EXPECT_TRUE(isDue());
}

TEST_F(DirectorTest, FadeRunsBothScenesAndBlocksInput)
{
    const auto keys = makeRef<KeyListener>();
    keys->onReleased = write("key");
    director.replaceScene(makeRef<DiaryScene>("old", diary));
    runFrame();

    const auto next = makeRef<DiaryScene>("new", diary);
    // The listener belongs to the new scene, which has already entered during the fade but must
    // not get keys yet.
    EventDispatcher::instance().addListener(keys, *next);
    director.replaceScene(next, 0.8f);
    runFor(0.7);
    EventDispatcher::instance().releaseKey(Key::Back);
    EXPECT_THAT(diary, ElementsAre("old enters", "old has arrived", "new enters"));

    diary.clear();
    // The fade of 0.8 seconds is over at 0.9, so the old scene is gone and the same key arrives.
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
    // Neither the reseeding nor the number drawn for effects may move the game's sequence, so its
    // second number still matches.
    EXPECT_EQ(Random::game().next(), expected.next());
}

}  // namespace
}  // namespace tavro
