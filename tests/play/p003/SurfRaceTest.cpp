#include "play/support/PlayTest.h"
#include "services/Common.h"

#include <algorithm>

namespace tavro {
namespace {

constexpr int Game = 3;
constexpr double RaceSeconds = 120;

const Query Player = ofClass("PetMain");
const Query Veil = ofClass("LessonVeil");
const Query Finger = withFile("common/finger");
const Query Confetti = withFile("dong_right");
const Query Buoy = withFile("buoy");
const Query Shark = withFile("shark");
const Query Inkfish = withFile("inkfish");
const Query Rush = withFile("rush");
const Query Hazard = !Rush;
const Query Nothing = Rush && Buoy;

class SurfRace : public PlayTest {
protected:
    void startRace(int pet = 1)
    {
        gotoGame(Game, pet);
        waitForStart();
    }

    void waitForStart()
    {
        waitFor("tapLayer");
        m_player = find(Player);
        m_lane = find("lane0");
    }

    void tapWater() { tap(Vec2(900, 150)); }
    std::string getPose() const { return describe(*m_player).animation.value_or(""); }
    float getDistanceTo(const Node& node) const { return node.getWorldPosition().x - m_player->getWorldPosition().x; }
    bool hasCrossedTheLine() const { return m_lane->getPositionX() < -41490; }

    /// Over the next quarter of a second.
    float measureSpeed()
    {
        const float before = m_lane->getPositionX();
        wait(0.25);
        return 4 * (before - m_lane->getPositionX());
    }

    /// Plays on until the condition holds, and jumps in good time over the obstacles that match.
    void surf(const Query& jumped, const Condition& until)
    {
        const auto isDue = [&](const auto& obstacle) {
            const float distance = getDistanceTo(*obstacle);
            return distance > 150 && distance < 230 && jumped.matches(*obstacle);
        };
        const double start = getTime();
        while (!until()) {
            ASSERT_LT(getTime() - start, RaceSeconds);
            if (getPose() != "aniJump" && std::ranges::any_of(m_lane->getChildren(), isDue))
                tapWater();
            else
                runFrame();
        }
    }

    void surfToTheLine(const Query& jumped)
    {
        surf(jumped, [&] { return hasCrossedTheLine(); });
    }

    /// Avoids everything else, also the rushes, so that the pet arrives at its usual speed.
    void runInto(const Query& kind, const std::string& sound)
    {
        const int heard = countSounds(sound);
        surf(!kind, [&] { return countSounds(sound) > heard; });
    }

    int waitForStars()
    {
        waitFor(named("button_01") && touchable());
        return count(nameStartsWith("heart_") && where([](const Node& heart) { return heart.getScaleX() > 0.9f; }));
    }

    /// The first tap spares the lesson.
    int raceForStars(const Query& jumped)
    {
        startRace();
        tapWater();
        surfToTheLine(jumped);
        return waitForStars();
    }

    static bool isAnyLoopPlaying()
    {
        return Common::sound.isPlaying("P003:surf") || Common::sound.isPlaying("P003:rush");
    }

    RefPtr<Node> m_player;
    RefPtr<Node> m_lane;
};

TEST_EVERY_SHAPE(SurfRace, TeachesTheJumpAndIsWonByJumping)
{
    gotoGame(Game, 3);
    wait(3.5);
    screenshot("surf/countdown");
    waitForStart();

    waitFor(Veil);
    const float frozenAt = m_lane->getPositionX();
    wait(3);
    screenshot("surf/lesson");
    EXPECT_EQ(m_lane->getPositionX(), frozenAt);
    const Vec2 buoy = m_lane->getChildren().front()->getWorldPosition();
    EXPECT_NEAR(find(Finger)->getWorldPosition().x, buoy.x + 80, 0.1);
    EXPECT_GT(colorAt(buoy + Vec2(0, -60)).g, 150);
    EXPECT_LT(colorAt(buoy + Vec2(0, -200)).g, 60);

    tapWater();
    wait(1.5);
    EXPECT_FALSE(shows(Veil || Finger));
    EXPECT_EQ(countSounds("P003_collide"), 0);

    surfToTheLine(Hazard);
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
    tapWater();
    surf(Rush, [&] { return countSounds("come_on") > 0; });
    EXPECT_NEAR(getTime() - start, 30, 0.1);
    surfToTheLine(Rush);
    EXPECT_EQ(countSounds("come_on"), 2);
    EXPECT_EQ(waitForStars(), 1);
    screenshot("surf/last-place");
}

TEST_F(SurfRace, GivesTheLessonOnceARun)
{
    const auto teaches = [&] { return waitAtMost(6, [&] { return shows(Veil); }); };
    inEarlierRun([&] {
        startRace();
        tapWater();
        EXPECT_FALSE(teaches());
    });

    // A lesson that was left unanswered is given again.
    startRace();
    EXPECT_TRUE(teaches());
    startRace();
    EXPECT_TRUE(teaches());
    tapWater();
    startRace();
    EXPECT_FALSE(teaches());
}

TEST_F(SurfRace, BuoysAndSharksSlowThePetForTwoSeconds)
{
    startRace(2);
    tapWater();
    for (const auto& [kind, sound] : {std::pair(Buoy, "P003_collide"), std::pair(Shark, "P003_001")}) {
        SCOPED_TRACE(sound);
        runInto(kind, sound);
        const int jumps = countSounds("P003_jump");
        tapWater();
        EXPECT_EQ(countSounds("P003_jump"), jumps) << "a stumbling pet cannot jump";
        EXPECT_NEAR(measureSpeed(), 400, 1);
        screenshot(std::string("surf/hit-") + sound);

        wait(0.35);
        tapWater();
        EXPECT_NEAR(measureSpeed(), 600, 1);
        wait(0.7);
        EXPECT_EQ(getPose(), "aniHurtrun");
        EXPECT_NEAR(measureSpeed(), 400, 1);
        wait(0.2);
        EXPECT_EQ(getPose(), "aniRun");
        EXPECT_GT(measureSpeed(), 410);
    }
}

TEST_F(SurfRace, AnInkfishOnlyBlotsTheScreen)
{
    startRace(4);
    tapWater();
    runInto(Inkfish, "P003_003");
    EXPECT_EQ(getPose(), "aniRun");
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
    tapWater();
    runInto(Rush, "get_dash");
    EXPECT_NEAR(measureSpeed(), 1000, 1);
    EXPECT_TRUE(Common::sound.isPlaying("P003:rush"));
    wait(0.6);
    screenshot("surf/dash");

    // The dash runs through the next two obstacles.
    wait(1.9);
    EXPECT_NEAR(measureSpeed(), 1000, 1);
    EXPECT_EQ(countSounds("watch_out") + countSounds("P003_003"), 0);
    wait(0.1);
    EXPECT_EQ(getPose(), "aniRun");
    EXPECT_FALSE(Common::sound.isPlaying("P003:rush"));
    EXPECT_TRUE(Common::sound.isPlaying("P003:surf"));
}

TEST_F(SurfRace, WhalesSpoutOrDiveAsTheyComeBy)
{
    startRace();
    tapWater();
    const auto whales = findAll(childOf("whaleLayer"));
    surf(Hazard, [&] { return whales.front()->getWorldPosition().x < 590; });
    EXPECT_EQ(count(childOf("whaleLayer") && withAnimation("aniIdle")), std::ssize(whales) - 1);

    surfToTheLine(Hazard);
    EXPECT_FALSE(shows(childOf("whaleLayer") && withAnimation("aniIdle")));
    EXPECT_TRUE(shows(childOf("whaleLayer") && withAnimation("aniJet")));
}

TEST_F(SurfRace, AWellTimedJumpClearsEveryKindOfObstacle)
{
    startRace();
    tapWater();
    const auto shark = find(Shark && inside("lane0"));
    surf(Hazard || Rush, [&] { return getDistanceTo(*shark) < 30; });
    showcase("surf");
    surfToTheLine(Hazard || Rush);
    EXPECT_EQ(countSounds("watch_out") + countSounds("P003_003") + countSounds("get_dash"), 0);
    EXPECT_GT(countSounds("P003_jump"), 30);
}

TEST_F(SurfRace, ALandingAfterTheEndDoesNotBringTheSurfSoundBack)
{
    startRace();
    tapWater();
    surfToTheLine(Nothing);
    wait(2.6);
    tapWater();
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
    tapWater();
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
    tapWater();
    runInto(Rush, "get_dash");
    backToMap();
    EXPECT_FALSE(isAnyLoopPlaying());
}

TEST_F(SurfRace, GoodPlayUsuallyWinsAndNoPlayUsuallyLoses)
{
    constexpr int Races = 6;
    int winsWithJumps = 0;
    int winsWithout = 0;
    for (int race = 0; race < Races; ++race) {
        winsWithJumps += raceForStars(Hazard) == 3;
        winsWithout += raceForStars(Nothing) == 3;
    }
    EXPECT_GT(winsWithJumps, Races / 2);
    EXPECT_LT(winsWithout, Races / 2);
}

TEST_F(SurfRace, SurvivesAMonkey)
{
    gotoGame(Game);
    runMonkey(3, 60, {.backKeysPerMinute = 0, .avoided = withFile("back.png")});
    waitForStart();
    tapWater();
    surfToTheLine(Hazard);
    EXPECT_GE(waitForStars(), 1);
}

}  // namespace
}  // namespace tavro
