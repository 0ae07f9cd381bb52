#include "engine/core/Text.h"
#include "games/p001/Vote.h"
#include "pet/Role.h"
#include "pet/RoleTextureHelper.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/SalonWalkthrough.h"

namespace tavro {
namespace {

constexpr int Game = 1;

class Salon : public PlayTest {
protected:
    /// Votes rightly in the first rounds, and answers how many lamps are lit at the end.
    int finishShow(int rightVotes)
    {
        for (int round = 0; round < p001::RoundCount; ++round)
            salon.vote(round < rightVotes);
        waitFor(ofClass("GameFinishDialog"));
        return count(withFile("Light_on.png"));
    }

    SalonWalkthrough salon{*this};
};

TEST_EVERY_SHAPE(Salon, PlaysToThreeStars)
{
    const std::string folder = formatText("salon/%d-", static_cast<int>(getScreenSize().width));
    int picture = 0;
    const auto shoot = [&](const std::string& moment) { screenshot(folder + formatText("%02d-", ++picture) + moment); };
    gotoGame(Game);
    SalonWalkthrough(*this, shoot).reachShow();
    for (int round = 0; round < p001::RoundCount; ++round) {
        salon.vote(true);
        wait(0.7);
        if (round % 4 == 0)
            shoot("vote");
    }
    waitUntil("three lamps", [&] { return count(withFile("Light_on.png")) == 3; });
    wait(0.6);
    shoot("judges");
    waitFor(ofClass("GameFinishDialog"));
    wait(3);
    shoot("finish");
}

}  // namespace
}  // namespace tavro
