/*
 * Plays the pearl game through a scripted walkthrough and checks what a player would notice: the
 * stars saved, the end of the time, sounds and bumps. Tests enter by start(), which returns only
 * once the game's clock has been waited for, so that later waits and readings begin from a running
 * game. What must differ from the pack, such as the arrangement, is changed before that call.
 */
#include "data/tables/PearlHuntTables.h"
#include "engine/drawables/ProgressTimer.h"
#include "games/p006/HuntClock.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/PearlHuntWalkthrough.h"

namespace tavro {
namespace {

constexpr int Game = 6;

class PearlHunt : public PlayTest {
protected:
    void start(int pet = 1)
    {
        gotoGame(Game, pet);
        hunt.waitForClock();
    }

    int savedStars() { return settings().getInt("House001_GiftLevel"); }

    PearlHuntWalkthrough hunt{*this};
};

// The parameter is the key of a row in the arrangement table.
class EachArrangement : public PearlHunt, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, EachArrangement, testing::Values("1", "2", "3", "4", "5"));

TEST_P(EachArrangement, CanBeWonWithThreeStars)
{
    // Whichever row the game draws, it is this one.
    using Arrangements = ConfigDataTemplate<P006minePos>;
    launch();
    // Copies the chosen row's kinds over those of every row and leaves the keys alone. With "3",
    // the rows 1 to 5 all hold the kinds of row 3, so the draw no longer matters. This must come
    // before start(), which enters the game.
    for (const auto& [key, row] : Arrangements::mapdata())
        Arrangements::Tem(key)->kinds = Arrangements::Tem(GetParam())->kinds;

    start();
    hunt.findAllPearls();
    EXPECT_EQ(savedStars(), 3);
}

TEST_EVERY_SHAPE(PearlHunt, IsPlayedToItsEnd)
{
    start();
    wait(5.5);
    showcase("pearl-hunt");
    EXPECT_EQ(count(ofClass("P006Info")), 1);
    PearlHuntWalkthrough(*this, [this](const auto& moment) { screenshot("pearl-hunt/" + moment); }).findAllPearls();
    EXPECT_GE(savedStars(), 1);
}

TEST_F(PearlHunt, TimeRunsOutEvenInAKeyFlightAndTheGameCanBeRetried)
{
    start();
    const Node& place = hunt.findPlace("items/key");
    hunt.swimTo(place);
    hunt.openBox(place);
    waitFor(named("time_r") && withText("0"), 180);
    screenshot("pearl-hunt/last-second");
    EXPECT_EQ(count(withFile("xxt.png")), 2);
    wait(0.8);
    tap(named("key") && inside(place));
    EXPECT_FALSE(shows("items/key"));

    // Counted after the key has been tapped, so that only the taps of the loop below could raise
    // it.
    const int tapsHeard = countSounds("P006_001");
    while (!shows("button_02")) {
        tap(Vec2(700, 500));
        wait(0.1);
    }
    EXPECT_EQ(countSounds("P006_001"), tapsHeard);
    EXPECT_EQ(savedStars(), 0);

    // The loop ends as soon as the button is shown, which may be before it takes touches.
    tap(named("button_02") && touchable());
    waitUntilGone("button_02");
    waitForGame(Game);
    hunt.waitForClock();
}

TEST_F(PearlHunt, AStallTakesNoMoreThanTheLongestFrameOffTheClock)
{
    start();
    wait(2);
    const auto bar = refCast<ProgressTimer>(find(ofClass("ProgressTimer")));
    ASSERT_NE(bar, nullptr);
    const auto secondsLeft = [&] { return bar->getPercentage() / 100 * p006::HuntClock::TotalSeconds; };
    const float before = secondsLeft();
    // A bar that is still full would show that the clock has not begun to run, and the stall would
    // prove nothing.
    ASSERT_LT(before, p006::HuntClock::TotalSeconds);

    runFrame(30);
    EXPECT_NEAR(secondsLeft(), before - Director::LongestFrameSeconds, 0.01);
    // The stall leaves no debt behind: the next second costs one second, not a share of the 30
    // that were cut.
    wait(1);
    EXPECT_NEAR(secondsLeft(), before - Director::LongestFrameSeconds - 1, 0.05);
}

TEST_F(PearlHunt, ALockedBoxAsksForItsKeyAndKeepsItsPearl)
{
    start();
    const Node& place = hunt.findPlace(withFile("boxes/lock/00.png"));
    hunt.swimTo(place);
    const auto window = waitFor(withFile("window.png"));
    // The window exists before the box is tapped, so its scale tells its state: 1 is open, and 0,
    // two seconds later, is closed again.
    hunt.tapUntil(place, "box", [&] { return window->getScale() == 1; });
    screenshot("pearl-hunt/locked");
    EXPECT_EQ(count("items/pearl"), 5);
    wait(2);
    EXPECT_EQ(window->getScale(), 0);
    EXPECT_FALSE(shows(withFile("tap_target"))) << "the ripples remove themselves";
}

TEST_F(PearlHunt, OnlyARouteThatEndsAtAWallEndsInABump)
{
    start();
    // The pet starts in open water, left of the reef, whose left flank is walled to the right. A route across the
    // flank stops at its far side.
    const RefPtr<Node> body = find(childOf(ofClass("P006Role")) && ofClass("KSSkeletonAnimation"));
    const Vec2 pet = find(ofClass("P006Role"))->getWorldPosition();
    const Rect flank = worldBoxOf(*find(named("range01")));
    // Measures the body against its parent, the role, so swimming does not count and only a shift
    // of the body by more than 1 does. It runs frame by frame and returns at the first bump.
    const auto bumpsWithin = [&](double seconds) {
        const Vec2 rest = body->getPosition();
        for (double waited = 0; waited < seconds; waited += FrameSeconds) {
            runFrame();
            if (body->getPosition().distanceTo(rest) > 1)
                return true;
        }
        return false;
    };
    const Vec2 beyondFlank{flank.right() + 100, pet.y};

    tap(beyondFlank);
    wait(0.5);
    // A new tap in open water replaces the route to the wall.
    tap(Vec2(pet.x + 150, pet.y - 150));
    EXPECT_FALSE(bumpsWithin(4));

    tap(Vec2(beyondFlank.x, pet.y - 150));
    EXPECT_TRUE(bumpsWithin(6));
}

TEST_F(PearlHunt, SurvivesAMonkey)
{
    start(4);
    runMonkey(6, 150, stayingInTheGame());
    expectTheMapToTakeATouch();
}

}  // namespace
}  // namespace tavro
