#include "data/tables/PearlHuntTables.h"
#include "play/support/PlayTest.h"
#include "services/Common.h"

#include <algorithm>

namespace tavro {
namespace {

constexpr int Game = 6;

class PearlHunt : public PlayTest {
protected:
    void start(int pet = 1)
    {
        gotoGame(Game, pet);
        waitForPlay();
    }

    void waitForPlay() { waitFor(named("time_w") && withText("179")); }

    Vec2 petPosition() { return waitFor(ofClass("P006Role"))->getWorldPosition(); }

    /// Taps towards it until the pet is there. The camera moves meanwhile.
    void swimTo(const Node& place)
    {
        const Rect view = Rect::around(Common::getVisibleRect().center(), Common::getVisibleSize() * 0.8f);
        const auto goal = [&] { return place.toWorldSpace({0, 170}); };
        for (int stroke = 0; stroke < 40 && petPosition().distanceTo(goal()) > 45; ++stroke) {
            const Vec2 point = goal();
            tap(view.contains(point) ? point : view.clamp({point.x, 620}));
            Vec2 before;
            do {
                before = place.toNodeSpace(petPosition());
                wait(0.1);
            } while (place.toNodeSpace(petPosition()).distanceTo(before) > 1);
        }
    }

    /// Taps the sprite of the place, first to swim up to it, until that has had its effect.
    void tapUntil(const Node& place, const char* sprite, const Condition& done)
    {
        for (int attempt = 0; attempt < 8 && !done(); ++attempt) {
            tap(named(sprite) && inside(place));
            wait(0.8);
        }
        ASSERT_TRUE(done()) << sprite << " of " << place.getName();
    }

    void collect(const Node& place, const char* prize)
    {
        swimTo(place);
        if (shows(named("box") && inside(place)))
            tapUntil(place, "box", [&] { return shows(named("cover") && inside(place)); });
        screenshot("pearl-hunt/" + place.getName());
        tapUntil(place, prize, [&] { return !shows(named(prize) && inside(place)); });
    }

    void fetchKey()
    {
        collect(*placeOf(*waitFor("items/key")), "key");
        wait(0.5);
        screenshot("pearl-hunt/key-flight");
    }

    void findAllPearls()
    {
        fetchKey();
        waitFor(withFile("boxes/lock/01.png"));
        wait(3.5);
        while (shows("items/pearl") && !HasFatalFailure()) {
            const Nodes pearls = findAll("items/pearl");
            const auto distance = [&](const auto& pearl) {
                return petPosition().distanceTo(pearl->getWorldPosition());
            };
            collect(*placeOf(*std::ranges::min(pearls, {}, distance)), "pearl");
        }
    }

    static Node* placeOf(const Node& sprite) { return sprite.getParent()->getParent(); }
    int savedStars() { return settings().getInt("House001_GiftLevel"); }
};

class EachArrangement : public PearlHunt, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, EachArrangement, testing::Values("1", "2", "3", "4", "5"));

TEST_P(EachArrangement, CanBeWonWithThreeStars)
{
    // Whichever row the game draws, it is this one.
    using Arrangements = ConfigDataTemplate<P006minePos>;
    launch();
    for (const auto& [key, row] : Arrangements::mapdata())
        Arrangements::Tem(key)->kinds = Arrangements::Tem(GetParam())->kinds;

    start();
    findAllPearls();
    waitFor("button_01");
    EXPECT_EQ(savedStars(), 3);
}

TEST_EVERY_SHAPE(PearlHunt, IsPlayedToItsEnd)
{
    start();
    wait(5.5);
    showcase("pearl-hunt");
    EXPECT_EQ(count(ofClass("P006Info")), 1);
    findAllPearls();
    waitFor(named("button_01") && touchable());
    EXPECT_GE(savedStars(), 1);
}

TEST_F(PearlHunt, TimeRunsOutEvenInAKeyFlightAndTheGameCanBeRetried)
{
    start();
    const RefPtr<Node> place = placeOf(*waitFor("items/key"));
    swimTo(*place);
    tapUntil(*place, "box", [&] { return shows(named("cover") && inside(*place)); });
    waitFor(named("time_r") && withText("0"), 180);
    screenshot("pearl-hunt/last-second");
    EXPECT_EQ(count(withFile("xxt.png")), 2);
    wait(0.8);
    tap(named("key") && inside(*place));
    EXPECT_FALSE(shows("items/key"));

    const int tapsHeard = countSounds("P006_001");
    while (!shows("button_02")) {
        tap(Vec2(700, 500));
        wait(0.1);
    }
    EXPECT_EQ(countSounds("P006_001"), tapsHeard);
    EXPECT_EQ(savedStars(), 0);

    tap(named("button_02") && touchable());
    waitUntilGone("button_02");
    waitForGame(Game);
    waitForPlay();
}

TEST_F(PearlHunt, ALockedBoxAsksForItsKeyAndKeepsItsPearl)
{
    start();
    const RefPtr<Node> place = placeOf(*waitFor(withFile("boxes/lock/00.png")));
    swimTo(*place);
    const auto window = waitFor(withFile("window.png"));
    tapUntil(*place, "box", [&] { return window->getScale() == 1; });
    screenshot("pearl-hunt/locked");
    EXPECT_EQ(count("items/pearl"), 5);
    wait(2);
    EXPECT_EQ(window->getScale(), 0);
    EXPECT_FALSE(shows(withFile("tap_target"))) << "the ripples remove themselves";
}

TEST_F(PearlHunt, SurvivesAMonkey)
{
    start(4);
    runMonkey(6, 150, {.backKeysPerMinute = 0, .avoided = withFile("common/back.png"), .until = {}});
    backToMap();
    EXPECT_EQ(getGameNumber(), MainMap);
}

}  // namespace
}  // namespace tavro
