#include "play/support/PlayTest.h"

#include "engine/core/Text.h"

namespace tavro {
namespace {

constexpr int Game = 5;
constexpr float DragPerGlass = 400;
constexpr float CardSpacing = 320;

const Query Next = withFile("common/next.png") && touchable();
const Query Bag = named("cream") && touchable();
const Query Marks = withFile("nozzle/nozzle_");
const Query BiteLayer = named("touchLayer") && touchable();

class IcedDrink : public PlayTest {
protected:
    Vec2 middle() { return locate("touchLayer"); }
    Vec2 placeOf(const Query& query) { return findAllEvenHidden(query).at(0)->getWorldPosition(); }

    void pressNext()
    {
        waitFor(Next);
        wait(0.3);
        tap(Next);
    }

    /// Too slowly for a fling.
    void dragSideways(Vec2 from, float distance) { drag(from, from + Vec2(distance, 0), 0.5); }

    void start(int pet = 1)
    {
        gotoGame(Game, pet);
        wait(3.2);
    }

    void chooseGlass(int number)
    {
        tap(middle());
        for (int turn = 1; turn < number; ++turn)
            dragSideways(middle() - Vec2(200, 0), DragPerGlass);
        wait(0.3);
        shoot("1-glass");
        pressNext();
        waitFor(fruit(1));
    }

    static Query fruit(int number) { return named("fruits") && withTag(number) && touchable(); }

    void pressJuice()
    {
        pressNext();
        wait(1);
        shoot("2-crank");
        const Vec2 axle = placeOf("rocker");
        down(axle + Vec2(120, 0));
        stir(axle, 3);
        shoot("2-pouring");
        stir(axle, -1.9f);
        EXPECT_TRUE(shows(named("rocker") && touchable()));
        stir(axle, 0.2f);
        EXPECT_FALSE(shows(named("rocker") && touchable()));
        up();
        wait(3.2);
        shoot("2-crab");
        waitFor(Bag);
    }

    void reachCream(int glass = 1)
    {
        start();
        chooseGlass(glass);
        tap(fruit(glass));
        pressJuice();
    }

    Vec2 middleCard() { return {placeOf("glass").x, placeOf("oard01").y}; }

    void slideToNextColor()
    {
        dragSideways(middleCard(), -CardSpacing);
        wait(0.5);
    }

    /// The cream comes out below the finger. `height` is the part of the cream to cover, from the top or the bottom.
    void pipe(float height = 1)
    {
        down(Bag);
        wait(0.2);
        const Vec2 fingerFromTip = placeOf("xifu") - placeOf("pz");
        const Node& cream = *findAllEvenHidden("creamTop").at(0);
        const Size size = cream.getContentSize();
        scrub(Rect(cream.getWorldPosition() + fingerFromTip, {size.width, size.height * height}), 36);
        if (height < 1)
            shoot("3-piping");
        up();
        wait(0.5);
    }

    void spray(int nozzle, double seconds)
    {
        down(named(formatText("nozzle%02d", nozzle)) && touchable());
        wait(seconds);
        shoot("4-syrup");
        up();
        wait(0.3);
    }

    static Query icon(const char* list, int number)
    {
        return named(std::string(list) + "/icon") && withTag(number) && touchable();
    }

    void waitForList(const char* list)
    {
        waitFor(icon(list, 1));
        wait(0.7);
    }

    void tapIcon(const char* list, int number)
    {
        tap(icon(list, number));
        wait(1.3);
    }

    void decorate(int decoration, int straw)
    {
        waitForList("decorateLayer");
        tapIcon("decorateLayer", decoration);
        shoot("5-decoration");
        pressNext();
        waitForList("strawLayer");
        tapIcon("strawLayer", straw);
        shoot("6-straw");
        pressNext();
    }

    /// Answers the stars.
    int serve()
    {
        waitFor(named("glass") && touchable());
        m_isShowcase ? showcase("iced-drink") : shoot("7-tray");
        drag("glass", placeOf("collision/Node"), 0.6);
        waitFor(BiteLayer);
        EXPECT_LT(placeOf("glass").distanceTo(placeOf("collision/Node")), 1);
        wait(1.4);
        for (int bite = 0; bite < 4; ++bite) {
            shoot(formatText("7-bite%d", bite));
            tap(BiteLayer);
            wait(0.4);
        }
        EXPECT_FALSE(shows(BiteLayer));
        wait(3.3);
        shoot("7-cheer");
        waitFor(ofClass("GameFinishDialog"));
        wait(5);
        return count(nameStartsWith("heart_") && where([](const Node& heart) { return heart.getScaleX() > 0.9f; }));
    }

    void shoot(const std::string& name)
    {
        if (m_takesPictures)
            screenshot("p005/" + name);
    }

    bool m_takesPictures = false;
    bool m_isShowcase = false;
};

TEST_EVERY_SHAPE(IcedDrink, TwoCreamsAndThreeSyrupsEarnThreeStars)
{
    m_takesPictures = true;
    m_isShowcase = getScreenSize() == DefaultScreenSize;
    start(3);
    EXPECT_FALSE(shows(Next));
    chooseGlass(2);
    tap(fruit(1));
    drag(fruit(3), placeOf("g"));
    wait(1.2);
    shoot("2-fruit");
    pressJuice();

    wait(1);
    shoot("3-colors");
    pipe(0.6f);
    EXPECT_FALSE(shows(Next));
    slideToNextColor();
    pipe();
    pressNext();

    for (const int nozzle : {1, 2, 4})
        spray(nozzle, 0.7);
    pressNext();
    decorate(1, 2);
    EXPECT_EQ(serve(), 3);
}

TEST_F(IcedDrink, OneCreamAndTwoSyrupsEarnOneStar)
{
    reachCream(4);
    pipe(0.5f);
    pipe();
    pressNext();

    spray(3, 0.1);
    EXPECT_EQ(count(Marks), 0);
    spray(2, 0.3);
    spray(1, 1.55);
    EXPECT_EQ(count(Marks), 8);
    EXPECT_FALSE(shows(Next));
    spray(1, 1);
    EXPECT_EQ(count(Marks), 8);
    EXPECT_EQ(count(withFile("nozzle_01_")), 8);
    pressNext();
    decorate(3, 3);
    EXPECT_EQ(serve(), 1);
}

class IcedDrinkGlass : public IcedDrink, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, IcedDrinkGlass, testing::Range(1, 7));

TEST_P(IcedDrinkGlass, CanBeFilled)
{
    reachCream(GetParam());
    EXPECT_TRUE(shows(withFile(formatText("glass%02d_1.png", GetParam())) && childOf("glass")));
    pipe();
    screenshot(formatText("p005/glass%d", GetParam()));
    EXPECT_TRUE(shows(Next));
}

TEST_F(IcedDrink, EveryCreamColorCanBeCompletedAndStartsAfresh)
{
    reachCream();
    for (int color = 1; color <= 12; ++color) {
        EXPECT_FALSE(shows(Next || named("creamTop"))) << color;
        pipe();
        EXPECT_TRUE(shows(Next)) << color;
        EXPECT_TRUE(shows(named("creamTop") && withFile(formatText("Ice%02d.png", color)))) << color;
        slideToNextColor();
    }
}

TEST_F(IcedDrink, TheCarouselIgnoresTouchesOnceAGlassIsChosen)
{
    start();
    drag(middle(), middle() - Vec2(300, 0), 0.1);
    wait(2);
    pressNext();
    tap(middle());
    wait(0.5);
    EXPECT_FALSE(shows(Next));
}

TEST_F(IcedDrink, TheJuicerHoldsTheLastTwoFruits)
{
    const Query inJuicer = named("fruits") && inside("02_Juicer_layer");
    start();
    chooseGlass(1);
    EXPECT_FALSE(shows(named("rocker") && touchable()));
    drag(fruit(4), placeOf("plate"));
    wait(0.5);
    EXPECT_FALSE(shows(inJuicer || Next));

    for (const int number : {4, 5, 2}) {
        tap(fruit(number));
        wait(0.6);
    }
    EXPECT_EQ(count(inJuicer), 2);
    EXPECT_TRUE(shows(fruit(4)));

    pressNext();
    down(placeOf("rocker") + Vec2(120, 0));
    stir(placeOf("rocker"), 0.5f);
    EXPECT_TRUE(shows(withFile("glass_s18.plist")));
}

TEST_F(IcedDrink, ThePanelNeitherSkipsNorSpoilsTheCream)
{
    reachCream();
    tap(middleCard());
    wait(0.5);
    EXPECT_FALSE(shows(Next));

    // One move of exactly a card, which needs no settling.
    down(middleCard());
    wait(0.4);
    move(middleCard() + Vec2(CardSpacing, 0));
    up();
    pipe();
    EXPECT_TRUE(shows(named("creamTop") && withFile("Ice12.png")));

    drag(middleCard(), middleCard() + Vec2(400, 0), 0.05);
    tap(Next);
    EXPECT_FALSE(shows(Bag));
    waitFor(named("nozzle01") && touchable());
    EXPECT_TRUE(shows(named("creamTop") && withFile("Ice12.png")));
}

TEST_F(IcedDrink, ANewChoiceReplacesTheOldAndAMissGoesBack)
{
    const Query onCream = named("creamTop/decorate");
    reachCream();
    pipe();
    pressNext();
    spray(1, 2.2);
    pressNext();

    waitForList("decorateLayer");
    const Vec2 home = locate(icon("decorateLayer", 2));
    drag(home, home - Vec2(200, 0));
    wait(0.6);
    EXPECT_FALSE(shows(onCream || Next));
    EXPECT_LT(locate(icon("decorateLayer", 2)).distanceTo(home), 1);

    tapIcon("decorateLayer", 3);
    down(home);
    slide(home - Vec2(100, 0));
    slide("creamTop");
    up();
    wait(0.6);
    EXPECT_EQ(count(onCream), 1);
    EXPECT_TRUE(shows(onCream && withFile("decorate02.png")));
    EXPECT_TRUE(shows(icon("decorateLayer", 3)));

    drag(icon("decorateLayer", 3), home + Vec2(0, 300), 0.15);
    wait(2);
    tapIcon("decorateLayer", 8);
    EXPECT_TRUE(shows(onCream && withFile("decorate08.png")));
    pressNext();
    waitForList("strawLayer");
    tapIcon("strawLayer", 1);
    tapIcon("strawLayer", 3);
    EXPECT_EQ(count("glass/straw"), 1);
    pressNext();

    waitFor(named("glass") && touchable());
    const Vec2 onTray = placeOf("glass");
    drag(onTray, onTray + Vec2(60, 100));
    wait(0.3);
    EXPECT_LT(placeOf("glass").distanceTo(onTray), 1);
    EXPECT_FALSE(shows(BiteLayer));
}

TEST_F(IcedDrink, TheBackKeyLeavesWithAToolInHand)
{
    reachCream();
    down(Bag);
    slide("glass");
    backToMap();
    up();

    reachCream(3);
    pipe();
    pressNext();
    down(named("nozzle02") && touchable());
    backToMap();
    up();
    EXPECT_EQ(getGameNumber(), MainMap);
}

TEST_F(IcedDrink, AToddlerCannotLockAnyStep)
{
    const Monkey::Habits habits{.backKeysPerMinute = 0,
                                .avoided = withFile("common/back.png") || withFile("common/next.png")};
    std::uint32_t seed = 0;
    const auto romp = [&] {
        runMonkey(++seed, 6, habits);
        wait(4);
    };
    gotoGame(Game);
    romp();
    chooseGlass(1);
    romp();
    tap(named("fruits") && touchable());
    pressJuice();
    romp();
    slideToNextColor();
    pipe();
    pressNext();
    romp();
    spray(1, 2.2);
    pressNext();
    for (const char* list : {"decorateLayer", "strawLayer"}) {
        romp();
        const Vec2 shelf = locate(std::string(list) + "/shelf");
        tap(named("icon") && touchable() &&
            where([shelf](const Node& node) { return node.getWorldPosition().distanceTo(shelf) < 220; }));
        wait(1.3);
        pressNext();
    }
    waitFor(named("02/layer"));
    romp();
    // It may have got as far as the last bite, after which the pet drinks and cheers for a while.
    wait(2);
    EXPECT_TRUE(shows((named("glass") && touchable()) || BiteLayer || ofClass("GameFinishDialog")));
}

}  // namespace
}  // namespace tavro
