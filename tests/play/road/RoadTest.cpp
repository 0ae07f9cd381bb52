/*
 * Plays the whole game as one long road and then checks what is left, both in the settings and in
 * memory. The long test plays six games in an earlier run, each followed by its gift and a
 * decoration, then starts again and expects the room, the play counts and the dress to have been
 * kept. The other test changes scenes many times and compares living nodes and texture bytes. The
 * helpers of Road have a fixed order, since each starts on the screen where the last one ends.
 */
#include "engine/render/Texture.h"
#include "play/support/HubPlay.h"
#include "play/walkthroughs/BathWalkthrough.h"
#include "play/walkthroughs/IcedDrinkWalkthrough.h"
#include "play/walkthroughs/PearlHuntWalkthrough.h"
#include "play/walkthroughs/PopMatchWalkthrough.h"
#include "play/walkthroughs/SalonWalkthrough.h"
#include "play/walkthroughs/SurfRaceWalkthrough.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <sys/resource.h>

namespace tavro {
namespace {

template <class Walkthrough>
void playToEnd(ScriptedPlayer& player)
{
    Walkthrough(player).playToEnd();
}

/// By game number, from 1.
constexpr std::array Walkthroughs{&playToEnd<SalonWalkthrough>,     &playToEnd<BathWalkthrough>,
                                  &playToEnd<SurfRaceWalkthrough>,  &playToEnd<PopMatchWalkthrough>,
                                  &playToEnd<IcedDrinkWalkthrough>, &playToEnd<PearlHuntWalkthrough>};

/// The most that the road may take, with software GL. It peaks at 236 to 247 MiB on the default screen, the more the
/// busier the machine, and at 250 on one of 2340 by 1080.
constexpr long MostResidentMiB = 256;

/// The largest resident set of this process and of the earlier runs that it waited for.
long peakResidentMiB()
{
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    constexpr long KiBPerMiB = 1024;
    // Linux gives ru_maxrss in KiB, and for children it is the largest single one and not a sum,
    // so the larger of the two is the peak. The division drops the remainder: 262143 KiB count as
    // 255 MiB.
    return std::max(self.ru_maxrss, children.ru_maxrss) / KiBPerMiB;
}

/// The whole game, from an empty data folder.
class Road : public HubPlay {
protected:
    /// The tutorial leads here.
    static constexpr int House = 5;

    Road()
    {
        // The constructor of HubPlay has just set these keys, so they must go again to bring back
        // the tutorial and the survey.
        for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
            settings().remove(key);
    }

    void playFromTheBar(int game)
    {
        tap(scrollTo(barItem(formatText("Gift/%03d.png", game))));
        waitForGame(game);
        Walkthroughs.at(game - 1)(*this);
        tap(named("button_01") && touchable());
        waitForGame(MainMap);
    }

    void answerSurvey()
    {
        tap(named("number_4") && atRest());
        tap("ok_button");
        tap(named("girl_button") && atRest());
        waitUntilGone("girl_button");
    }

    void receiveGift(bool withSurvey)
    {
        waitFor("carLayer");
        wait(1.5);
        screenshot("road/gift-car");
        waitUntilGone("carLayer", 60);
        enterRoom(House);
        // The survey is expected with the first gift only; once answered, the buttons that
        // answerSurvey() waits for do not come again.
        if (withSurvey)
            answerSurvey();
        wait(2);
        for (const auto& each : findAll(star()))
            tap(each);
        waitUntilGone(star());
        wait(3);
    }

    void decorate()
    {
        tap(scrollTo(barItem("Items/Prop/") || barItem("Items/Paper/")));
        wait(4);
    }

    void dressUp()
    {
        tap("levelButton/role");
        waitForGame(DressUp);
        wait(6);
        tap(named("UILayer/01/icon") && touchable());
        wait(1.5);
        tap(withFile("common/back.png"));
        waitForGame(MainMap);
    }
};

TEST_F(Road, LeadsThroughEveryGameAndKeepsEverything)
{
    inEarlierRun([&] {
        waitFor(named("tutorial") && touchable());
        enterRoom(House);
        for (int game = 1; game <= 6; ++game) {
            playFromTheBar(game);
            receiveGift(game == 1);
            decorate();
        }
        dressUp();
    });

    waitForGame(MainMap);
    waitForMap();
    screenshot("road/map");
    EXPECT_FALSE(shows("tutorial"));
    enterRoom(House);
    screenshot("road/room");
    for (int game = 1; game <= 6; ++game)
        EXPECT_EQ(saved(formatText("House005_Game%03d_PlayTimes", game)), 1) << game;
    // decorate() ran six times but takes either a prop or a paper, so there can be fewer props
    // than games.
    EXPECT_EQ(count(placedProp()), 5);
    EXPECT_GE(saved("Role005_LvNumber"), 10);
    EXPECT_EQ(saved("Role005_Dress_Hat"), 1);

    const long peak = peakResidentMiB();
    std::cout << "The road peaked at " << peak << " MiB of resident memory\n";
    RecordProperty("peakResidentMiB", static_cast<int>(peak));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LE(peak, MostResidentMiB);
#endif
}

TEST_F(Road, LeavesNothingBehindAfterManySceneChanges)
{
    settings().setBool("Main_First_Teach", true);
    // The screens take turns, and the last change leads to the map.
    const auto measureAfterChanges = [&](int first, int last) {
        for (int change = first; change < last; ++change) {
            // The remainder starts at 0, so the added 1 gives screens 1 to MainMap, and the turn
            // includes the map itself.
            gotoGame(change % MainMap + 1);
            wait(0.2);
        }
        gotoGame(MainMap);
        wait(1);
        return std::pair(Node::getLivingCount(), Texture::getTotalBytes());
    };
    const auto early = measureAfterChanges(1, 5);
    // The first call made four changes and this one makes 44. The pairs must be equal, so a single
    // node or texture byte more breaks the test.
    EXPECT_EQ(measureAfterChanges(6, 50), early);
}

}  // namespace
}  // namespace tavro
