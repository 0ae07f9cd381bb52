/*
 * Makes the iced drink step by step: glass, fruit and juice, cream, syrup, decoration, straw and
 * the serving. The walkthrough knows the moves for each step, and a test picks the step it wants,
 * reaches it through start or reachCream, and checks there what can be touched and what lies on
 * the drink. The button for the next step is the main signal, since it shows only when a step is
 * complete. Further suites repeat this with each glass, with damaged layouts and after random
 * play.
 */
#include "play/support/PlayTest.h"
#include "play/walkthroughs/IcedDrinkWalkthrough.h"

#include "engine/core/Text.h"

#include <array>

namespace tavro {
namespace {

using Drink = IcedDrinkWalkthrough;

constexpr int Game = 5;

const Query Next = nextButton();
const Query Bag = Drink::bag();
const Query Marks = withFile("nozzle/nozzle_");
const Query BiteLayer = Drink::biteLayer();

class IcedDrink : public PlayTest {
protected:
    void start(int pet = 1)
    {
        gotoGame(Game, pet);
        wait(Drink::IntroSeconds);
    }

    // One number picks both the glass and the fruit, so it has to be valid for either.
    void reachCream(int glass = 1)
    {
        start();
        drink.chooseGlass(glass);
        tap(Drink::fruit(glass));
        drink.pressJuice();
    }

    int serveForStars()
    {
        drink.serve();
        wait(5);
        return count(nameStartsWith("heart_") && where([](const Node& heart) { return heart.getScaleX() > 0.9f; }));
    }

    IcedDrinkWalkthrough drink{*this};
};

TEST_EVERY_SHAPE(IcedDrink, TwoCreamsAndThreeSyrupsEarnThreeStars)
{
    // The walkthrough reports its moments here through the observer, and the test adds its own in
    // between. The tray goes to the showcase at the default screen size and is an ordinary
    // screenshot elsewhere.
    const auto shoot = [&](const std::string& moment) {
        moment == "7-tray" && getScreenSize() == DefaultScreenSize ? showcase("iced-drink")
                                                                   : screenshot("p005/" + moment);
    };
    drink.setObserver(shoot);
    start(3);
    EXPECT_FALSE(shows(Next));
    drink.chooseGlass(2);
    tap(Drink::fruit(1));
    drag(Drink::fruit(3), drink.placeOf("g"));
    wait(1.2);
    shoot("2-fruit");
    drink.pressJuice();

    wait(1);
    shoot("3-colors");
    // An unfinished cream does not open the next step, yet it counts towards the stars: this
    // colour and the complete one after it are the two creams.
    drink.pipe(0.6f);
    EXPECT_FALSE(shows(Next));
    drink.slideToNextColor();
    drink.pipe();
    drink.pressNext();

    for (const int nozzle : {1, 2, 4})
        drink.spray(nozzle, 0.7);
    drink.pressNext();
    drink.decorate(1, 2);
    EXPECT_EQ(serveForStars(), 3);
}

TEST_F(IcedDrink, OneCreamAndTwoSyrupsEarnOneStar)
{
    reachCream(4);
    drink.pipe(0.5f);
    drink.pipe();
    drink.pressNext();

    // A tenth of a second is too short to leave a mark, so nozzle 3 is not one of the two syrups.
    drink.spray(3, 0.1);
    EXPECT_EQ(count(Marks), 0);
    drink.spray(2, 0.3);
    drink.spray(1, 1.55);
    EXPECT_EQ(count(Marks), 8);
    EXPECT_FALSE(shows(Next));
    // The eight marks were there after 1.85 s of spraying, but the step was not complete. Another
    // second adds none, and in the end all eight are from nozzle 1, so new syrup takes the place
    // of old.
    drink.spray(1, 1);
    EXPECT_EQ(count(Marks), 8);
    EXPECT_EQ(count(withFile("nozzle_01_")), 8);
    drink.pressNext();
    drink.decorate(3, 3);
    EXPECT_EQ(serveForStars(), 1);
}

class IcedDrinkGlass : public IcedDrink, public testing::WithParamInterface<int> {};
// The upper bound is excluded, so the glasses are 1 to 6.
INSTANTIATE_TEST_SUITE_P(, IcedDrinkGlass, testing::Range(1, 7));

TEST_P(IcedDrinkGlass, CanBeFilled)
{
    reachCream(GetParam());
    EXPECT_TRUE(shows(withFile(formatText("glass%02d_1.png", GetParam())) && childOf("glass")));
    drink.pipe();
    screenshot(formatText("p005/glass%d", GetParam()));
    EXPECT_TRUE(shows(Next));
}

TEST_F(IcedDrink, EveryCreamColorCanBeCompletedAndStartsAfresh)
{
    reachCream();
    for (int color = 1; color <= 12; ++color) {
        // After each slide the glass must be without a cream top again, so that the next colour
        // cannot pass on the result of the last.
        EXPECT_FALSE(shows(Next || named("creamTop"))) << color;
        drink.pipe();
        EXPECT_TRUE(shows(Next)) << color;
        EXPECT_TRUE(shows(named("creamTop") && withFile(formatText("Ice%02d.png", color)))) << color;
        drink.slideToNextColor();
    }
}

TEST_EVERY_SHAPE(IcedDrink, TheCreamCardsHideBehindThePostsBeforeTheButtons)
{
    reachCream();
    const auto postsFromLeft = findAll(named("post"));
    ASSERT_EQ(postsFromLeft.size(), 2U);
    const Rect left = worldBoxOf(*postsFromLeft[0]);
    const Rect right = worldBoxOf(*postsFromLeft[1]);
    EXPECT_LT(worldBoxOf(*find(withFile("common/back.png"))).right(), left.left());

    // The middle card's neighbours reach past the posts, where only the beach may show, as it does once they leave.
    const float belowTheButtons = drink.middleCard().y - 60;
    const std::array<Vec2, 2> pastThePosts{Vec2(left.left() - 20, belowTheButtons),
                                           Vec2(right.right() + 20, belowTheButtons)};
    // Sampled while the cards are there and compared after they have left. Equal colours mean that
    // no part of a card could be seen beyond the posts.
    const std::array withCards{colorAt(pastThePosts[0]), colorAt(pastThePosts[1])};
    drink.pipe();
    EXPECT_GT(worldBoxOf(*find(Next)).left(), right.right());
    drink.pressNext();
    wait(0.6);
    EXPECT_EQ(colorAt(pastThePosts[0]), withCards[0]);
    EXPECT_EQ(colorAt(pastThePosts[1]), withCards[1]);
}

TEST_F(IcedDrink, TheCarouselIgnoresTouchesOnceAGlassIsChosen)
{
    start();
    drag(drink.middle(), drink.middle() - Vec2(300, 0), 0.1);
    wait(2);
    drink.pressNext();
    tap(drink.middle());
    wait(0.5);
    EXPECT_FALSE(shows(Next));
}

TEST_F(IcedDrink, TheJuicerHoldsTheLastTwoFruits)
{
    const Query inJuicer = named("fruits") && inside("02_Juicer_layer");
    start();
    drink.chooseGlass(1);
    EXPECT_FALSE(shows(named("rocker") && touchable()));
    drag(Drink::fruit(4), drink.placeOf("plate"));
    wait(0.5);
    EXPECT_FALSE(shows(inJuicer || Next));

    // The third fruit pushes out the first, so 5 and 2 stay in the juicer and 4 is back in its
    // place.
    for (const int number : {4, 5, 2}) {
        tap(Drink::fruit(number));
        wait(0.6);
    }
    EXPECT_EQ(count(inJuicer), 2);
    EXPECT_TRUE(shows(Drink::fruit(4)));

    drink.pressNext();
    down(drink.placeOf("rocker") + Vec2(120, 0));
    stir(drink.placeOf("rocker"), 0.5f);
    EXPECT_TRUE(shows(withFile("glass_s18.plist")));
}

TEST_F(IcedDrink, FiveFullTurnsOfTheCrankFillTheGlass)
{
    // At 60 frames a second, a turn in 0.8 s moves the finger 360 / 48 = 7.5 degrees a frame, and
    // one in 1.2 s moves it 5. The text in moves only labels a failure.
    struct Case {
        int glass;
        double secondsPerTurn;
        const char* moves;
    };
    const Query crank = named("rocker") && touchable();
    // Into a glass that starts low and the one that starts highest.
    for (const auto& [glass, secondsPerTurn, moves] : {Case{1, 0.8, "7.5"}, Case{4, 1.2, "5"}}) {
        SCOPED_TRACE(testing::Message() << "glass " << glass << " in moves of " << moves << " degrees");
        start();
        drink.chooseGlass(glass);
        tap(Drink::fruit(1));
        wait(0.6);
        drink.pressNext();
        wait(1);
        const Vec2 axle = drink.placeOf("rocker");
        down(axle + Vec2(120, 0));
        // The finger stays down between the two calls, so the turns add up to 5. At 4.95 the crank
        // must still take touches and at 5 no more, whatever the size of the moves.
        stir(axle, 4.95f, secondsPerTurn);
        EXPECT_TRUE(shows(crank));
        stir(axle, 0.05f, secondsPerTurn);
        EXPECT_FALSE(shows(crank));
        up();
        backToMap();
    }
}

TEST_F(IcedDrink, ThePanelNeitherSkipsNorSpoilsTheCream)
{
    reachCream();
    tap(drink.middleCard());
    wait(0.5);
    EXPECT_FALSE(shows(Next));

    // One move of exactly a card, which needs no settling.
    down(drink.middleCard());
    wait(0.4);
    // One card to the right of colour 1 is colour 12, as the row of cards is a ring.
    move(drink.middleCard() + Vec2(Drink::CardSpacing, 0));
    up();
    drink.pipe();
    EXPECT_TRUE(shows(named("creamTop") && withFile("Ice12.png")));

    // Next is tapped without waiting for the flicked cards to settle. The finished cream has to
    // keep its colour all the same.
    drag(drink.middleCard(), drink.middleCard() + Vec2(400, 0), 0.05);
    tap(Next);
    EXPECT_FALSE(shows(Bag));
    waitFor(named("nozzle01") && touchable());
    EXPECT_TRUE(shows(named("creamTop") && withFile("Ice12.png")));
}

TEST_F(IcedDrink, ANewChoiceReplacesTheOldAndAMissGoesBack)
{
    const Query onCream = named("creamTop/decorate");
    reachCream();
    drink.pipe();
    drink.pressNext();
    drink.spray(1, 2.2);
    drink.pressNext();

    drink.waitForList("decorateLayer");
    const Vec2 home = locate(Drink::icon("decorateLayer", 2));
    // Let go beside the glass, the icon must return to where it was, within 1 unit, and leave the
    // step incomplete.
    drag(home, home - Vec2(200, 0));
    wait(0.6);
    EXPECT_FALSE(shows(onCream || Next));
    EXPECT_LT(locate(Drink::icon("decorateLayer", 2)).distanceTo(home), 1);

    drink.tapIcon("decorateLayer", 3);
    // Number 3 is on the cream by now. Dragging number 2 onto it must leave a single decoration
    // and put 3 back into the list.
    down(home);
    slide(home - Vec2(100, 0));
    slide("creamTop");
    up();
    wait(0.6);
    EXPECT_EQ(count(onCream), 1);
    EXPECT_TRUE(shows(onCream && withFile("decorate02.png")));
    EXPECT_TRUE(shows(Drink::icon("decorateLayer", 3)));

    drag(Drink::icon("decorateLayer", 3), home + Vec2(0, 300), 0.15);
    wait(2);
    drink.tapIcon("decorateLayer", 8);
    EXPECT_TRUE(shows(onCream && withFile("decorate08.png")));
    drink.pressNext();
    drink.waitForList("strawLayer");
    drink.tapIcon("strawLayer", 1);
    drink.tapIcon("strawLayer", 3);
    EXPECT_EQ(count("glass/straw"), 1);
    drink.pressNext();

    waitFor(named("glass") && touchable());
    const Vec2 onTray = drink.placeOf("glass");
    // Dropped only a short way off, the glass slides back and the next step does not begin.
    drag(onTray, onTray + Vec2(60, 100));
    wait(0.3);
    EXPECT_LT(drink.placeOf("glass").distanceTo(onTray), 1);
    EXPECT_FALSE(shows(BiteLayer));
}

TEST_F(IcedDrink, TheBackKeyLeavesWithAToolInHand)
{
    reachCream();
    // The finger still holds the bag when the game is left and is lifted only on the map. That
    // late release must not disturb anything.
    down(Bag);
    slide("glass");
    backToMap();
    up();

    reachCream(3);
    drink.pipe();
    drink.pressNext();
    down(named("nozzle02") && touchable());
    backToMap();
    up();
    EXPECT_EQ(getGameNumber(), MainMap);
}

/// A layout that has every node by name, but not what a step takes by order or by kind.
class IcedDrinkDamaged : public IcedDrink, public testing::WithParamInterface<LayoutDamage> {};

TEST_P(IcedDrinkDamaged, IsLeftForTheMapWithAMissThatNamesTheNode)
{
    // Built as it was, the game would throw at the step that takes them.
    expectLeftForTheMap("game/json/P005_icedrink.json", GetParam(), [&] {
        gotoGame(Game);
        drink.playToEnd();
    });
}

// The edits keep the damaged node itself, so that a search by name still succeeds. The last
// argument makes each case's name the name of its test.
INSTANTIATE_TEST_SUITE_P(
    , IcedDrinkDamaged,
    testing::Values(LayoutDamage{"WithoutBites", [](LayoutEdit& layout) { return layout.empty("c"); }, "", "c"},
                    LayoutDamage{"WithANozzleThatIsNoSprite",
                                 [](LayoutEdit& layout) { return layout.retype("nozzle02", "PanelObjectData"); },
                                 "nozzle02", "z"},
                    LayoutDamage{"WithAGlassWithoutItsPictures",
                                 [](LayoutEdit& layout) { return layout.empty("glass"); }, "", "glass"},
                    LayoutDamage{"WithoutCreamCards", [](LayoutEdit& layout) { return layout.empty("oard_panle"); }, "",
                                 "oard_panle"}),
    nameOfDamage);

class IcedDrinkInSteps : public IcedDrink {
protected:
    static constexpr double Romp = 6;

    void chooseFrom(const std::string& list)
    {
        // Takes whichever icon lies within 220 of the shelf instead of a fixed number, because
        // random play may have scrolled the list or used an icon already.
        const Vec2 shelf = locate(list + "/shelf");
        tap(named("icon") && touchable() &&
            where([shelf](const Node& node) { return node.getWorldPosition().distanceTo(shelf) < 220; }));
        wait(1.3);
        drink.pressNext();
    }

    // In the order of the game. The moves that finish a stage have to work from whatever state
    // random play has left, and end where the next stage begins.
    const std::vector<Stage> stages{
        {1, Romp, [this] { drink.chooseGlass(1); }},
        {2, Romp,
         [this] {
             tap(named("fruits") && touchable());
             drink.pressJuice();
         }},
        {3, Romp,
         [this] {
             // Moves to a fresh colour first, since the current one may be piped in part or in
             // full.
             drink.slideToNextColor();
             drink.pipe();
             drink.pressNext();
         }},
        {4, Romp,
         [this] {
             // Long enough from an empty start: 1.85 s in all does not complete the step, 2.2 s
             // does.
             drink.spray(1, 2.2);
             drink.pressNext();
         }},
        {5, Romp, [this] { chooseFrom("decorateLayer"); }},
        {6, Romp,
         [this] {
             chooseFrom("strawLayer");
             waitFor(named("02/layer"));
         }},
        {7, Romp,
         [this] {
             // It may have got as far as the last bite, after which the pet drinks and cheers for a while before the
             // finish dialog shows.
             wait(2);
             EXPECT_TRUE(shows((named("glass") && touchable()) || BiteLayer || ofClass("GameFinishDialog")));
         }},
    };
};

TEST_F(IcedDrinkInSteps, AToddlerCannotLockAnyStep)
{
    gotoGame(Game);
    romp(stages, 4);
}

class IcedDrinkAtEachStep : public IcedDrinkInSteps, public testing::WithParamInterface<std::size_t> {};

// The indexes 0 to 6 stand for the seven entries of stages. The range is written by hand, so it
// has to change when a stage is added or removed.
INSTANTIATE_TEST_SUITE_P(, IcedDrinkAtEachStep, testing::Range<std::size_t>(0, 7));

TEST_P(IcedDrinkAtEachStep, IsLeftAfterAToddler)
{
    gotoGame(Game);
    rompAt(GetParam(), stages, 4);
}

}  // namespace
}  // namespace tavro
