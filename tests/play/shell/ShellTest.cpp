/*
 * Tests the shell round the games: the launch movie, loading, the finish dialog, the menu and its
 * dialogs, ads and sessions. The map and game 3 are bare screens with a few named controls, so a
 * tap on "win", "lose" or "offer" brings about a state at once. What goes out to the device is
 * checked in the requests that platform() has recorded, and some of the replies are given by the
 * test. The records add up over a run, so some tests compare sums.
 */
#include "app/TestGameMenu.h"
#include "data/GameUtil.h"
#include "engine/files/Files.h"
#include "engine/scene/View.h"
#include "framework/dialogs/TRModalDialog.h"
#include "play/NodeFacts.h"
#include "play/support/PlayTest.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int Game = 3;
// Of the button's box, the part that is surely face and not rim or corner.
constexpr float FaceShare = 0.4f;

// Blue has to be more than 100 below red, which keeps white out: 255, 200, 60 passes, while white
// fails, as 355 is not below 255.
bool isGold(Color4 color)
{
    return color.r > 220 && color.g > 150 && color.b + 100 < color.r;
}

class Shell : public PlayTest {
protected:
    int countEvents(const std::string& name)
    {
        return static_cast<int>(std::ranges::count_if(platform().getRequests(PlatformAction::AnalyticsEvent),
                                                      [&](const auto& event) { return event.starts_with(name); }));
    }

    int countLitHearts()
    {
        // A heart counts by its size, more than 0.9 of full scale, so one that is still growing is
        // left out. The tests therefore count only when the dialog's buttons can be touched.
        return count(nameStartsWith("heart_") && where([](const Node& heart) { return heart.getScaleX() > 0.9f; }));
    }

    /// The pixels of the stars' gold within the round face of the button, as drawn now.
    int countGoldOnTheFace(const Node& button)
    {
        const Rect box = View::instance().toPixels(worldBoxOf(button));
        const float radius = FaceShare * std::min(box.width, box.height);
        const Image picture = takePicture();
        int gold = 0;
        for (int y = 0; y < picture.getHeight(); ++y) {
            for (int x = 0; x < picture.getWidth(); ++x) {
                // The box counts y upwards and picture rows run downwards, so the row is turned
                // over: in a picture 1080 high, row 0 is y 1079.
                const Vec2 pixel(x, picture.getHeight() - 1 - y);
                gold += pixel.distanceTo(box.center()) < radius && isGold(picture.at(x, y)) ? 1 : 0;
            }
        }
        return gold;
    }

    void chooseFromMenu(const std::string& picture)
    {
        tap(withFile("button/menu.png"));
        wait(1);
        screenshot("shell/menu");
        tap(withFile(picture));
        wait(1.5);
    }
};

TEST_EVERY_SHAPE(Shell, PlaysFromLaunchThroughAGameAndBack)
{
    platform().holdMovie();
    wait(2.9);
    EXPECT_FALSE(platform().hasRequest(PlatformAction::PlayVideo));
    waitUntil("the movie", [&] { return platform().hasRequest(PlatformAction::PlayVideo); });
    EXPECT_TRUE(platform().hasRequest(PlatformAction::SplashFinished));
    // The movie is held, so the launch goes no further until this answer ends it.
    answer(1, PlatformAction::PlayVideo);
    wait(1.2);
    screenshot("shell/crab");
    waitForGame(MainMap);

    tap("play");
    wait(3);
    showcase("loading");
    EXPECT_TRUE(shows(named("sign") && withSkin("skin03")));
    waitForGame(Game);

    tap("win");
    waitFor(named("button_01") && touchable());
    showcase("finish");
    EXPECT_EQ(countLitHearts(), 3);
    EXPECT_FALSE(shows("button_02"));
    tap("button_01");
    waitForGame(MainMap);
}

TEST_F(Shell, OffersToSkipTheMovieFromTheSecondRunOn)
{
    const auto movieRequest = [&] {
        waitUntil("the movie", [&] { return platform().hasRequest(PlatformAction::PlayVideo); });
        return platform().getRequests(PlatformAction::PlayVideo).front();
    };
    inEarlierRun([&] { EXPECT_THAT(movieRequest(), Not(HasSubstr("next.png"))); });
    EXPECT_THAT(movieRequest(), HasSubstr("next.png"));
}

TEST_F(Shell, TheSameSeedGivesTheSameTreeAndPixels)
{
    // Each run leaves its picture and its tree in the data folder under its own name. The settings
    // go at the end, or the next run would start from what this one saved and could differ for
    // that reason alone.
    const auto play = [&](const std::string& name, std::uint32_t seed) {
        inEarlierRun([&] {
            setSeed(seed);
            gotoGame(Game);
            tap("win");
            waitFor(named("button_01") && touchable());
            EXPECT_TRUE(takePicture().save(getDataFolder() + name + ".png"));
            EXPECT_TRUE(Files::writeAtomically(getDataFolder() + name + ".txt", outlineOf(getRoot())));
            Files::remove(getDataFolder() + SettingsFileName);
        });
        const Files& files = Files::instance();
        return files.readText(getDataFolder() + name + ".png").value() +
               files.readText(getDataFolder() + name + ".txt").value();
    };
    const std::string first = play("first", 5);
    EXPECT_TRUE(play("again", 5) == first);
    // Without another seed to compare with, the test would also pass if the seed had no effect at
    // all.
    EXPECT_TRUE(play("other", 6) != first);
}

TEST_F(Shell, ALateAnswerDoesNotEndTheMovieAgain)
{
    gotoGame(Game);
    // The movie is long over, and if this answer were taken as its end, the shell would leave the
    // game for the map.
    answer(1, PlatformAction::PlayVideo);
    wait(3);
    EXPECT_EQ(getGameNumber(), Game);
}

TEST_F(Shell, OnlyALongAbsenceStartsANewSession)
{
    waitForGame(MainMap);
    const auto sessionsAfterAbsence = [&](double seconds) {
        background();
        wait(seconds);
        foreground();
        wait(3);
        return platform().getRequests(PlatformAction::UpdateMoreGames).size();
    };
    // The launch itself makes the first request, and 59 seconds away add none. The sum is carried
    // into the next call, where 61 seconds add the second.
    EXPECT_EQ(sessionsAfterAbsence(59), 1);
    EXPECT_EQ(sessionsAfterAbsence(61), 2);
}

TEST_F(Shell, LightsOnlyTheHeartsThatWereWon)
{
    gotoGame(Game);
    tap("scrape");
    waitFor(named("button_01") && touchable());
    screenshot("shell/one-heart");
    EXPECT_EQ(countLitHearts(), 1);
}

TEST_F(Shell, ALostGameCanBePlayedAgainOrLeft)
{
    gotoGame(Game);
    tap("lose");
    waitFor(named("button_02") && touchable());
    screenshot("shell/lost");
    EXPECT_EQ(countLitHearts(), 0);
    tap("button_02");
    // The game number is the same before and after, so waitForGame() alone could be content with
    // the old scene.
    waitUntilGone("button_02");
    waitForGame(Game);

    tap("lose");
    tap(named("button_03") && touchable());
    waitForGame(MainMap);
}

TEST_F(Shell, LeavesAGameOnceHoweverOftenBackIsPressed)
{
    gotoGame(Game);
    tap(withFile("common/back.png"));
    // Four presses, 0.3 s apart, fall into the change of scenes that the tap began. None of them
    // may start it again or send the event again.
    for (int time = 0; time < 4; ++time) {
        wait(0.3);
        press(Key::Back);
    }
    waitForGame(MainMap);
    EXPECT_EQ(countEvents("gameBack"), 1);
}

TEST_F(Shell, ANextButtonThatIsWithdrawnAtOnceNeverAppears)
{
    gotoGame(Game);
    const auto next = findAllEvenHidden(withFile("common/next.png")).at(0);
    tap("offer");
    tap("withdraw");
    wait(1);
    EXPECT_EQ(next->getOpacity(), 0);
    // A second offer has to work, so the withdrawal must not leave the button hidden for good.
    tap("offer");
    wait(1);
    EXPECT_EQ(next->getOpacity(), Opaque);
}

TEST_F(Shell, TheNextButtonsSparkleLeavesTheButtonInSight)
{
    gotoGame(Game);
    tap("offer");
    // The stars burst out 0.2 s after the offer.
    double since = 0;
    for (double moment : {0.25, 0.35, 0.45, 0.6}) {
        // The moments count from the offer, and exchange() yields the one before, so the waits are
        // 0.25, 0.1, 0.1 and 0.15 seconds.
        wait(moment - std::exchange(since, moment));
        ASSERT_TRUE(shows(named("particles/next.plist"))) << "the sparkle plays";
        EXPECT_EQ(countGoldOnTheFace(*find(withFile("common/next.png"))), 0) << moment << " s after the offer";
    }
}

TEST_F(Shell, ShowsAnInterstitialAfterThreeGames)
{
    platform().reply(PlatformAction::IsInterstitialReady, "1");
    platform().reply(PlatformAction::IsNetworkAvailable, "Y");
    waitForGame(MainMap);
    const auto shownAtLaunch = platform().getRequests(PlatformAction::ShowInterstitial).size();
    for (int game = 1; game <= 3; ++game) {
        tap("play");
        waitForGame(Game);
        press(Key::Back);
        waitForGame(MainMap);
        // Integer division gives 0, 0 and 1, so the third game brings the first interstitial. What
        // was shown at launch is taken off first.
        EXPECT_EQ(platform().getRequests(PlatformAction::ShowInterstitial).size() - shownAtLaunch, game / 3);
    }
}

TEST_F(Shell, RemembersThatSoundIsOff)
{
    inEarlierRun([&] {
        waitForGame(MainMap);
        chooseFromMenu("music_on.png");
        EXPECT_TRUE(shows(withFile("music_off.png")));
    });
    waitForGame(MainMap);
    // Finding the picture for off is itself the proof that the choice outlived the earlier run.
    chooseFromMenu("music_off.png");
    EXPECT_TRUE(shows(withFile("music_on.png")));
}

TEST_EVERY_SHAPE(Shell, SharesMailsAndKeepsASnapshot)
{
    waitForGame(MainMap);
    chooseFromMenu("camera.png");
    screenshot("shell/snapshot");
    for (const char* button : {"button1", "button2", "button3"}) {
        tap(button);
        wait(0.5);
    }
    EXPECT_TRUE(platform().hasRequest(PlatformAction::SharePhoto));
    EXPECT_TRUE(platform().hasRequest(PlatformAction::SendMail));
    EXPECT_TRUE(platform().hasRequest(PlatformAction::AddToAlbum));

    tap("close");
    waitUntilGone("button1");
    EXPECT_TRUE(shows(withFile("button/menu")));
}

TEST_EVERY_SHAPE(Shell, TheInfoDialogLeadsOutsideAndClosesOnTheBackKey)
{
    waitForGame(MainMap);
    chooseFromMenu("rate.png");
    screenshot("shell/info");
    for (const char* button : {"contact_us", "like_us", "rate_us"}) {
        tap(button);
        wait(0.5);
    }
    EXPECT_TRUE(platform().hasRequest(PlatformAction::SendMail));
    EXPECT_TRUE(platform().hasRequest(PlatformAction::OpenUrl));
    EXPECT_TRUE(platform().hasRequest(PlatformAction::PromptForRating));

    press(Key::Back);
    waitUntilGone("rate_us");
}

TEST_EVERY_SHAPE(Shell, AsksTheSurveyUntilItIsAnswered)
{
    waitForGame(MainMap);
    tap("survey");
    wait(1);
    press(Key::Back);
    wait(1);
    EXPECT_FALSE(shows("ok_button"));

    tap("survey");
    wait(1);
    // OK comes first, with no age entered. The 9 is deleted, the leading 0 adds nothing, and 1 and
    // 0 make 10. The last 7 must not be taken, as the event below ends in 10 and not in 107.
    for (const char* key : {"ok_button", "number_9", "delete_button", "number_0", "number_1", "number_0", "number_7"}) {
        tap(key);
        wait(0.3);
    }
    screenshot("shell/age");
    tap("ok_button");
    wait(1.5);
    screenshot("shell/gender");
    tap("girl_button");
    wait(1);

    const auto events = platform().getRequests(PlatformAction::AnalyticsEvent);
    EXPECT_THAT(events, Contains(AllOf(StartsWith("age"), testing::EndsWith(",10"))));
    EXPECT_THAT(events, Contains(AllOf(StartsWith("gender"), testing::EndsWith(",girl"))));
    EXPECT_EQ(platform().getRequests(PlatformAction::ShowMessage).size(), 1);

    tap("survey");
    wait(1);
    EXPECT_FALSE(shows(named("ok_button") || "girl_button"));
}

TEST_F(Shell, TheDebugMenuStartsAGameEvenWithoutAPet)
{
    waitForGame(MainMap);
    GameUtil::getInstance()->setGamePersonTag(0);
    TestGameMenu::show();
    wait(1);
    tap("P003");
    waitForGame(Game);
    tap("win");
    tap(named("button_01") && touchable());
    waitForGame(MainMap);
}

TEST_F(Shell, SurvivesAMonkey)
{
    waitForGame(MainMap);
    runMonkey(7, 240);
    backToMap();
    waitUntil("the dialogs to close", [&] {
        // The condition acts as well: each time it is asked, it presses back, gives a dialog a
        // second to close and then looks whether one is left. An open dialog could keep the next
        // tap from the play button.
        press(Key::Back);
        wait(1);
        return !shows(ofKind<TRModalDialog>());
    });
    tap("play");
    waitForGame(Game);
}

}  // namespace
}  // namespace tavro
