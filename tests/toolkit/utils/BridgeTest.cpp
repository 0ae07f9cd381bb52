/*
 * Checks how answers from the platform side travel to the game, either to the one stored action
 * callback or as named events. Answers are queued by answer() and delivered while frames run, so
 * each test posts some, advances time and compares what was heard, in order. The callback and the
 * event listeners write to the same list, which also shows that neither receives what belongs to
 * the other.
 */
#include "engine/audio/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "support/PlatformTest.h"
#include "support/Tone.h"

#include <thread>

namespace tavro {
namespace {

using testing::ElementsAre;

class BridgeTest : public PlatformTest {
protected:
    void ask()
    {
        KSUtils::showMessageYesNo("?", 0, [this](int result, const std::string& data) {
            heard.push_back(formatText("callback %d %s", result, data.c_str()));
        });
    }

    void listenFor(const std::vector<std::string>& events)
    {
        for (const std::string& event : events) {
            // The prefix is captured by value because the listener outlives both the loop and the
            // caller's list of names.
            EventDispatcher::instance().listen(event, scene(), [this, prefix = event + " "](const std::string& data) {
                heard.push_back(prefix + data);
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(BridgeTest, AnAnswerFromAnotherThreadArrivesAFrameLaterAndTheCallbackStays)
{
    ask();
    // Joining the thread first makes sure that the answer is posted before any frame runs, so the
    // count of frames below is exact.
    std::thread([] { answer(1, 3, "yes"); }).join();
    runFrame();
    EXPECT_THAT(heard, ElementsAre());
    runFrame();
    EXPECT_THAT(heard, ElementsAre("callback 1 yes"));

    // Two answers arrive before a frame runs, and only the newer one is delivered. The callback
    // from the first ask() is still in place, even for an action number as unlike the first as
    // 9999.
    answer(2, 3, "overtaken");
    answer(3, 9999, "newest");
    runFor(0.1);
    KSUtils::clearActionCallback();
    answer(4, 3, "dropped");
    runFrame();
    // The new callback must not receive the answer that came while there was none.
    ask();
    runFor(0.1);
    EXPECT_THAT(heard, ElementsAre("callback 1 yes", "callback 3 newest"));
}

TEST_F(BridgeTest, NoticesLeaveAWaitingAnswerAlone)
{
    listenFor({"trAdsClick", "trInterstitialFailNotif", "trMoreGameEvent", "trOfferwallNotifi"});
    ask();
    answer(1, 3, "yes");
    // Actions 68, 69 and 70 become the fixed words show, close and selected, and 91 passes on the
    // result, 25, instead of the data. The notices come later than the callback, which is why
    // nothing but its answer is heard after 0.05 seconds.
    for (const int action : {122, 121, 68, 69, 70, 91})
        answer(25, action, std::to_string(action));
    runFor(0.05);
    EXPECT_THAT(heard, ElementsAre("callback 1 yes"));
    runFor(0.1);
    EXPECT_THAT(heard,
                ElementsAre("callback 1 yes", "trAdsClick 122", "trInterstitialFailNotif 121", "trMoreGameEvent show",
                            "trMoreGameEvent close", "trMoreGameEvent selected", "trOfferwallNotifi 25"));
}

TEST_F(BridgeTest, ACallbackMayReplaceItself)
{
    // Calling ask() replaces the callback while it is still running. The captured string is long
    // enough to need heap memory, so reading it afterwards would go wrong if the running closure
    // had been destroyed.
    KSUtils::showMessageYesNo("?", 0, [this, captured = std::string(100, 'x')](int, const std::string&) {
        ask();
        heard.push_back(captured);
    });
    for (const int result : {1, 2}) {
        answer(result, 3);
        runFor(0.1);
    }
    EXPECT_THAT(heard, ElementsAre(std::string(100, 'x'), "callback 2 "));
}

TEST_F(BridgeTest, NamedEventsPurgesAndTheExitNeverReachTheCallback)
{
    listenFor({"name", ""});
    ask();
    TextureCache::instance().add("unused", Image(1, 1));
    // The event name ends at the first comma and the rest is data, so "name,a,b" gives "a,b". An
    // empty name or a missing comma sends nothing, and the listener for "" would reveal it if it
    // did.
    for (const char* data : {"name,a,b", ",a", "name", ""})
        answer(0, 56, data);
    // With result 15 the same action sends no event.
    answer(15, 56, "name,swallowed");
    answer(0, 16);
    runFor(0.2);

    EXPECT_THAT(heard, ElementsAre("name a,b"));
    EXPECT_FALSE(TextureCache::instance().contains("unused"));
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(BridgeTest, AnAdFreezesAndSilencesTheGameUntilItCloses)
{
    const AudioId music = KSUtils::playBackgroundMusic(writeTone("music.mp3"), 0.5f);
    listenFor({"_trGetFreeStartedKSBase", "trGetFreeStartedNotif", "trGetFreeClosedNotif", "trInterstitialStartedNotif",
               "trInterstitialClosedNotif"});

    // The action after the opening one closes the ad: 55 for 54 and 120 for 119. The started
    // events are held back until then, so they arrive together with the closed one.
    for (const auto& [action, kind] : {std::pair<int, std::string>{54, "trGetFree"}, {119, "trInterstitial"}}) {
        heard.clear();
        answer(0, action, "in");
        runFor(1);
        EXPECT_EQ(Audio::instance().getGain(music), 0);
        EXPECT_THAT(heard, ElementsAre());

        answer(0, action + 1, "out");
        runFor(0.2);
        EXPECT_EQ(Audio::instance().getGain(music), 0.5f);
        EXPECT_THAT(heard, ElementsAre("_trGetFreeStartedKSBase ", kind + "StartedNotif in", kind + "ClosedNotif out"));
    }
}

}  // namespace
}  // namespace tavro
