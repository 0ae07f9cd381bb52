/*
 * Plays the surf race from the countdown to the finish dialog and checks its lesson, speeds,
 * sounds, stars and exits. Tests enter through startRace or gotoGame, tap the water to answer or
 * spare the lesson, and let the walkthrough surf while it jumps over the obstacles that a Query
 * matches; the pet runs into the rest. Results are read from node positions, pose names and sound
 * counts, which a check compares with an earlier count or a total.
 */
#include "games/p003/RaceRules.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/SurfRaceWalkthrough.h"
#include "services/Common.h"

#include <algorithm>

namespace tavro {
namespace {

constexpr int Game = 3;

const Query Player = ofClass("PetMain");
const Query Veil = ofClass("LessonVeil");
const Query Finger = withFile("common/finger");
const Query Confetti = withFile("dong_right");
const Query Buoy = withFile("buoy");
const Query Shark = withFile("shark");
const Query Inkfish = withFile("inkfish");
const Query Rush = withFile("rush");
// The surf calls take the kinds to jump over. With Hazard the pet clears buoys, sharks and inkfish
// but still picks up the rushes.
const Query Hazard = !Rush;
// Asks for two different pictures on one node, so no obstacle matches and the pet surfs on without
// jumping.
const Query Nothing = Rush && Buoy;

class SurfRace : public PlayTest {
protected:
    void startRace(int pet = 1)
    {
        gotoGame(Game, pet);
        race.waitForStart();
    }

    /// Over the next quarter of a second.
    float measureSpeed()
    {
        // The lane moves left under the pet, so its x falls: from -100 to -250 gives 4 * 150 = 600
        // units a second. The call itself uses up a quarter of a second, which the timings in the
        // tests must count in.
        const float before = race.getLane().getPositionX();
        wait(0.25);
        return 4 * (before - race.getLane().getPositionX());
    }

    /// Avoids everything else, also the rushes, so that the pet arrives at its usual speed.
    void runInto(const Query& kind, const std::string& sound)
    {
        const int heard = countSounds(sound);
        race.surf(!kind, [&] { return countSounds(sound) > heard; });
    }

    int waitForStars()
    {
        // The hearts are read only once the button takes touches. One above 0.9 of its scale
        // counts as a star won.
        waitFor(named("button_01") && touchable());
        return count(nameStartsWith("heart_") && where([](const Node& heart) { return heart.getScaleX() > 0.9f; }));
    }

    /// The first tap spares the lesson.
    int raceForStars(const Query& jumped)
    {
        startRace();
        race.tapWater();
        race.surfToTheLine(jumped);
        return waitForStars();
    }

    static bool isAnyLoopPlaying()
    {
        return Common::sound.isPlaying("P003:surf") || Common::sound.isPlaying("P003:rush");
    }

    SurfRaceWalkthrough race{*this};
};

TEST_EVERY_SHAPE(SurfRace, TeachesTheJumpAndIsWonByJumping)
{
    gotoGame(Game, 3);
    wait(3.5);
    screenshot("surf/countdown");
    race.waitForStart();

    waitFor(Veil);
    const float frozenAt = race.getLane().getPositionX();
    wait(3);
    screenshot("surf/lesson");
    EXPECT_EQ(race.getLane().getPositionX(), frozenAt);
    // The first child of the lane is taken as the buoy of the lesson, so this depends on the order
    // of the children.
    const Vec2 buoy = race.getLane().getChildren().front()->getWorldPosition();
    EXPECT_NEAR(find(Finger)->getWorldPosition().x, buoy.x + 80, 0.1);
    // The veil leaves a hole around the buoy: 60 below it the green is still bright, 200 below it
    // is dark.
    EXPECT_GT(colorAt(buoy + Vec2(0, -60)).g, 150);
    EXPECT_LT(colorAt(buoy + Vec2(0, -200)).g, 60);

    race.tapWater();
    wait(1.5);
    EXPECT_FALSE(shows(Veil || Finger));
    EXPECT_EQ(countSounds("P003_collide"), 0);

    race.surfToTheLine(Hazard);
    wait(0.25);
    screenshot("surf/finish");
    EXPECT_TRUE(shows(Confetti));
    EXPECT_NEAR(find("sign_01")->getPositionX(), find("progreesLength")->getContentSize().width - 5, 0.1);
    EXPECT_EQ(waitForStars(), 3);
    tap("button_01");
    waitForGame(MainMap);
}

TEST_F(SurfRace, ALastPlaceStillGivesAStarAndTheChildIsCheeredOn)
{
    startRace();
    const double start = getTime();
    race.tapWater();
    // Only rushes are jumped, so the pet hits the rest and never dashes. The first cheer is due
    // after 30 seconds, the second before the line.
    race.surf(Rush, [&] { return countSounds("come_on") > 0; });
    EXPECT_NEAR(getTime() - start, 30, 0.1);
    race.surfToTheLine(Rush);
    EXPECT_EQ(countSounds("come_on"), 2);
    EXPECT_EQ(waitForStars(), 1);
    screenshot("surf/last-place");
}

TEST_F(SurfRace, GivesTheLessonOnceARun)
{
    const auto teaches = [&] { return waitAtMost(6, [&] { return shows(Veil); }); };
    // A tap silences the lesson for its own run only, so the first start after this block has to
    // teach again.
    inEarlierRun([&] {
        startRace();
        race.tapWater();
        EXPECT_FALSE(teaches());
    });

    // A lesson that was left unanswered is given again.
    startRace();
    EXPECT_TRUE(teaches());
    startRace();
    EXPECT_TRUE(teaches());
    race.tapWater();
    startRace();
    EXPECT_FALSE(teaches());
}

TEST_F(SurfRace, BuoysAndSharksSlowThePetForTwoSeconds)
{
    startRace(2);
    race.tapWater();
    // Times after the hit: the speed is taken until 0.25 s, the second tap at 0.6 s gives a jump
    // at 600, the slow 400 is checked again from 1.55 s to 1.8 s, and at 2.0 s the pet runs
    // normally. Changing one wait shifts all that follow.
    for (const auto& [kind, sound] : {std::pair(Buoy, "P003_collide"), std::pair(Shark, "P003_001")}) {
        SCOPED_TRACE(sound);
        runInto(kind, sound);
        const int jumps = countSounds("P003_jump");
        race.tapWater();
        EXPECT_EQ(countSounds("P003_jump"), jumps) << "a stumbling pet cannot jump";
        EXPECT_NEAR(measureSpeed(), 400, 1);
        screenshot(std::string("surf/hit-") + sound);

        wait(0.35);
        race.tapWater();
        EXPECT_NEAR(measureSpeed(), 600, 1);
        wait(0.7);
        EXPECT_EQ(race.getPose(), "aniHurtrun");
        EXPECT_NEAR(measureSpeed(), 400, 1);
        wait(0.2);
        EXPECT_EQ(race.getPose(), "aniRun");
        EXPECT_GT(measureSpeed(), 410);
    }
}

TEST_F(SurfRace, AnInkfishOnlyBlotsTheScreen)
{
    startRace(4);
    race.tapWater();
    runInto(Inkfish, "P003_003");
    EXPECT_EQ(race.getPose(), "aniRun");
    wait(0.6);
    screenshot("surf/ink-flying");
    const auto blot = waitFor(withFile("blot.png"));
    screenshot("surf/ink");
    EXPECT_NEAR(blot->getPositionX(), 1363 / 2.f, 1);
    waitUntilGone("blot", 2.1);
}

TEST_F(SurfRace, ARushGivesADashThatNothingStops)
{
    startRace(5);
    race.tapWater();
    runInto(Rush, "get_dash");
    // The second measurement starts 0.25 + 0.6 + 1.9 = 2.75 s after the pick-up and ends at 3.0 s,
    // still at 1000. By 3.1 s the dash must be over.
    EXPECT_NEAR(measureSpeed(), 1000, 1);
    EXPECT_TRUE(Common::sound.isPlaying("P003:rush"));
    wait(0.6);
    screenshot("surf/dash");

    // The dash runs through the next two obstacles.
    wait(1.9);
    EXPECT_NEAR(measureSpeed(), 1000, 1);
    EXPECT_EQ(countSounds("watch_out") + countSounds("P003_003"), 0);
    wait(0.1);
    EXPECT_EQ(race.getPose(), "aniRun");
    EXPECT_FALSE(Common::sound.isPlaying("P003:rush"));
    EXPECT_TRUE(Common::sound.isPlaying("P003:surf"));
}

TEST_F(SurfRace, WhalesSpoutOrDiveAsTheyComeBy)
{
    startRace();
    race.tapWater();
    // Collected at the start, so the whales still far ahead are included. When the front one has
    // come to x 590 it alone has left aniIdle, hence one fewer than all.
    const auto whales = findAll(childOf("whaleLayer"));
    race.surf(Hazard, [&] { return whales.front()->getWorldPosition().x < 590; });
    EXPECT_EQ(count(childOf("whaleLayer") && withAnimation("aniIdle")), std::ssize(whales) - 1);

    race.surfToTheLine(Hazard);
    EXPECT_FALSE(shows(childOf("whaleLayer") && withAnimation("aniIdle")));
    EXPECT_TRUE(shows(childOf("whaleLayer") && withAnimation("aniJet")));
}

TEST_F(SurfRace, AWellTimedJumpClearsEveryKindOfObstacle)
{
    startRace();
    race.tapWater();
    const auto shark = find(Shark && inside("lane0"));
    race.surf(Hazard || Rush, [&] { return race.getDistanceTo(*shark) < 30; });
    showcase("surf");
    race.surfToTheLine(Hazard || Rush);
    EXPECT_EQ(countSounds("watch_out") + countSounds("P003_003") + countSounds("get_dash"), 0);
    EXPECT_GT(countSounds("P003_jump"), 30);
}

TEST_F(SurfRace, ALandingAfterTheEndDoesNotBringTheSurfSoundBack)
{
    startRace();
    race.tapWater();
    race.surfToTheLine(Nothing);
    // The tap comes so late that the dialog shows while the pet is in the air. The one splash
    // after that is its landing, which must not start a loop again.
    wait(2.6);
    race.tapWater();
    waitFor("button_01", 0.6);
    const int splashes = countSounds("P003_inktouch");
    wait(1);
    EXPECT_EQ(countSounds("P003_inktouch"), splashes + 1);
    EXPECT_FALSE(isAnyLoopPlaying());
}

TEST_F(SurfRace, LeavingInMidJumpEndsItsSounds)
{
    startRace();
    // The pet lands while the screen fades out.
    race.tapWater();
    press(Key::Back);
    waitForGame(MainMap);
    EXPECT_EQ(countSounds("P003_inktouch"), 1);
    EXPECT_FALSE(isAnyLoopPlaying());
}

TEST_F(SurfRace, CanBeLeftAtAnyStage)
{
    for (const Query& stage : {Player, withFile("counter/2"), Veil}) {
        gotoGame(Game);
        waitFor(stage);
        backToMap();
        EXPECT_FALSE(isAnyLoopPlaying()) << stage.getWording();
    }

    startRace();
    race.tapWater();
    runInto(Rush, "get_dash");
    backToMap();
    EXPECT_FALSE(isAnyLoopPlaying());
}

TEST_F(SurfRace, AStallInMidRaceCostsOneFrameAndTheRaceIsStillWonAndCounted)
{
    startRace();
    race.tapWater();
    race.surf(Hazard || Rush, [&] { return race.getLane().getPositionX() < -6000; });
    const auto layers = findAll(nameStartsWith("scene0") && childOf(ofClass("ParallaxNode")));
    ASSERT_EQ(layers.size(), 4u);
    std::vector<float> before;
    for (const auto& layer : layers)
        before.push_back(layer->getWorldPosition().x);

    // As when the machine sleeps, or the game is stopped, for 40 seconds between two frames.
    runFrame(40);
    // The long frame may count for no more than LongestFrameSeconds, even at the highest speed.
    // Taken whole, 40 seconds at 600 would carry the lane 24000 units.
    const float fastestStep = p003::DashSpeed * static_cast<float>(Director::LongestFrameSeconds);
    for (std::size_t at = 0; at < layers.size(); ++at)
        EXPECT_NEAR(layers[at]->getWorldPosition().x, before[at], fastestStep) << "layer " << at;
    const Vec2 middle(1363 / 2.f, 768 / 2.f);
    EXPECT_GT(colorAt(middle).r + colorAt(middle).g + colorAt(middle).b, 100) << "the sea is drawn";
    screenshot("surf/after-a-stall");
    EXPECT_NEAR(measureSpeed(), 600, 1) << "the long frame kept the pet at its speed";

    race.surfToTheLine(Hazard);
    const int stars = waitForStars();
    EXPECT_GE(stars, 1);
    // One race was finished, so the play count is 1 and the gift level equals the stars just won.
    EXPECT_EQ(settings().getInt("House001_Game003_PlayTimes"), 1);
    EXPECT_EQ(settings().getInt("House001_GiftLevel"), stars);
}

TEST_F(SurfRace, GoodPlayUsuallyWinsAndNoPlayUsuallyLoses)
{
    constexpr int Races = 6;
    int winsWithJumps = 0;
    int winsWithout = 0;
    for (int round = 0; round < Races; ++round) {
        // Single races vary, so a majority is asked for: at least 4 of 6 won with jumps, at most 2
        // of 6 without.
        winsWithJumps += raceForStars(Hazard) == 3;
        winsWithout += raceForStars(Nothing) == 3;
    }
    EXPECT_GT(winsWithJumps, Races / 2);
    EXPECT_LT(winsWithout, Races / 2);
}

TEST_F(SurfRace, SurvivesAMonkey)
{
    gotoGame(Game);
    runMonkey(3, 60, stayingInTheGame());
    // Given long enough, the toddler sees the race to its end, as the pet surfs on by itself.
    if (!isOver(Game)) {
        race.waitForStart();
        race.tapWater();
        race.surfToTheLine(Hazard);
    }
    EXPECT_GE(waitForStars(), 1);
    expectTheMapToTakeATouch();
}

TEST_F(SurfRace, SurvivesAMonkeyThatPressesTheBackKeyMidRace)
{
    gotoGame(Game);
    race.waitForStart();
    // It stops at the finish dialog too, whose button would otherwise take it out of a race that no back key left.
    runMonkey(7, 30, {.backKeysPerMinute = 6, .until = [&] { return isOver(Game); }});
    // A back key just before the dialog showed may still be on its way out.
    EXPECT_TRUE(waitAtMost(1, [&] { return getGameNumber() != Game; })) << "no back key left the race";
    expectTheMapToTakeATouch();
}

}  // namespace
}  // namespace tavro
