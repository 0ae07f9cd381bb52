/*
 * Dresses the first pet by taps and drags and reads the result back from the settings. The fixture
 * names items by number and waits until they can be touched, since the screen is not ready as soon
 * as it opens. Tests cover items put on, swapped and taken off, locked items, and leaving the
 * screen at awkward moments.
 */
#include "app/Game.h"
#include "play/support/HubPlay.h"

namespace tavro {
namespace {

class Wardrobe : public HubPlay {
protected:
    static Query item(int number) { return formatText("UILayer/%02d/icon", number); }
    static Query dialog() { return ofClass("LevelLockDialog"); }

    int worn(const std::string& part) const { return saved("Role001_Dress_" + part); }

    void waitForItems()
    {
        waitForGame(DressUp);
        waitFor(item(1) && touchable());
    }

    void choose(int number)
    {
        tap(item(number));
        // The item flies to the pet first, and its choice is settled after that, so the saved
        // value must not be read sooner.
        wait(1.3);
    }
};

TEST_EVERY_SHAPE(Wardrobe, DressesThePetForGood)
{
    settings().setInt("Role001_LvNumber", 20);
    inEarlierRun([&] {
        enterRoom();
        tap("levelButton/role");
        waitForItems();
        EXPECT_EQ(count(named("UILayer/icon") && onScreen()), 12);
        EXPECT_EQ(count("_lock"), 5);

        choose(1);
        choose(5);
        // Items 1 and 5 are both hats, so the second replaces the first. The worn one fades to
        // opacity 70 and the other returns to 255.
        EXPECT_EQ(worn("Hat"), 2);
        EXPECT_EQ(find(item(1))->getOpacity(), 255);
        EXPECT_EQ(find(item(5))->getOpacity(), 70);

        const Vec2 home = locate(item(3));
        drag(item(3), locate("roleLayer/head") + Vec2(0, 60));
        wait(0.5);
        // A coat that is dropped above the head is not put on and goes back to its place.
        EXPECT_EQ(worn("Coat"), 0);
        EXPECT_LT(locate(item(3)).distanceTo(home), 1);

        down(item(3));
        slide(locate("roleLayer/leg") + Vec2(230, -30));
        wait(0.4);
        screenshot("hub/13-dragging");
        slide("roleLayer/leg");
        up();
        wait(0.5);
        choose(4);
        choose(2);
        showcase("hub/dress-up");
        choose(2);

        tap(withFile("common/back.png"));
        waitForGame(MainMap);
        EXPECT_FALSE(shows("carLayer"));
    });

    gotoGame(DressUp);
    waitForItems();
    // Item 5 left hat 2, item 3 coat 1 and item 4 shoes 1. Item 2 was chosen twice, which put the
    // glasses on and took them off again, so they read 0 and three icons are faded.
    EXPECT_EQ((std::vector{worn("Hat"), worn("Glass"), worn("Coat"), worn("Shoes")}), (std::vector{2, 0, 1, 1}));
    EXPECT_EQ(count(named("UILayer/icon") && where([](const Node& icon) { return icon.getOpacity() == 70; })), 3);
}

TEST_EVERY_SHAPE(Wardrobe, OpensTheLockOfANewLevelAndExplainsTheOthers)
{
    leaveGift(0, 0, 3);
    enterRoom();
    tap("levelButton/role");
    waitForGame(DressUp);
    EXPECT_EQ(count("_lock"), 8);
    waitUntil("the lock to burst", [&] { return countSounds("getfree") > 0; });
    wait(0.1);
    screenshot("hub/14-lock-opens");
    waitForItems();
    EXPECT_EQ(count("_lock"), 7);
    // One sound and one lock fewer, from eight to seven, show that a single lock has opened.
    EXPECT_EQ(countSounds("getfree"), 1);
    choose(5);
    EXPECT_EQ(worn("Hat"), 2);

    choose(12);
    screenshot("hub/14-locked");
    EXPECT_NE(describe(*waitFor(named("Text") && inside(dialog()))).text->find('9'), std::string::npos);
    tap(named("button") && inside(dialog()));
    waitUntilGone(dialog());

    drag(item(6), "roleLayer/body");
    wait(1);
    EXPECT_TRUE(shows(dialog()));
    EXPECT_EQ(worn("Glass") + worn("Shoes"), 0);
}

TEST_F(Wardrobe, IsLeftOutOfItsScreenWhenItsLayoutLacksTheWardrobe)
{
    gotoGame(MainMap);
    waitForMap();
    // The layout has to be changed before the screen opens and reads it.
    renameInLayout("game/json/P021_dress.json", "UILayer");
    openGame(DressUp, 1);
    waitForGame(DressUp);
    EXPECT_FALSE(shows(ofClass("DressLayer")));
    tap(withFile("common/back.png"));
    waitForGame(MainMap);
    expectTheMapToTakeATouch();
}

TEST_F(Wardrobe, IsLeftOnceAndNotWhileAnItemFlies)
{
    gotoGame(DressUp);
    waitForItems();
    tap(item(1));
    tap(withFile("common/back.png"));
    wait(2);
    // Back is ignored while the item is in the air, so the screen is still here 2 seconds later.
    EXPECT_EQ(getGameNumber(), DressUp);

    tap(withFile("common/back.png"));
    wait(0.3);
    press(Key::Back);
    waitForGame(MainMap);
    // The key came 0.3 seconds after the button. A second departure would show up as a change of
    // screen within these 5 seconds.
    EXPECT_FALSE(waitAtMost(5, [&] { return getGameNumber() != MainMap; }));
}

/// At the lowest level most items are locked, and a touch on one shows its lock's dialog.
class WardrobeAtLevel : public Wardrobe, public testing::WithParamInterface<int> {};

constexpr int AllOpen = 32;

INSTANTIATE_TEST_SUITE_P(, WardrobeAtLevel, testing::Values(1, AllOpen));

TEST_P(WardrobeAtLevel, SurvivesAMonkey)
{
    settings().setInt("Role001_LvNumber", GetParam());
    gotoGame(DressUp);
    runMonkey(7, 60, stayingInTheGame());
    wait(2);
    // The random touches may end on a locked item, whose dialog would take the taps that follow.
    if (shows(dialog())) {
        press(Key::Back);
        waitUntilGone(dialog());
    }

    if (GetParam() == AllOpen) {
        const int before = worn("Shoes");
        choose(4);
        // Choosing worn shoes takes them off, so 1 becomes 0, while 0 or another pair becomes 1.
        EXPECT_EQ(worn("Shoes"), before == 1 ? 0 : 1);
    }
    expectTheMapToTakeATouch();
}

}  // namespace
}  // namespace tavro
