#include "engine/files/Files.h"
#include "play/support/HubPlay.h"

namespace tavro {
namespace {

using Map = HubPlay;

TEST_EVERY_SHAPE(Map, LeadsFromTheTutorialThroughAGameToADecoratedRoom)
{
    for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
        settings().setBool(key, false);
    gotoGame(MainMap);
    waitFor(named("tutorial") && touchable());
    screenshot("hub/01-tutorial");
    EXPECT_FALSE(shows(withFile("forParents.png") || named("buildUI/icon")));

    tap(room(1));
    wait(2);
    EXPECT_TRUE(shows("tutorial"));
    enterRoom(5);
    EXPECT_TRUE(settings().getBool("Main_First_Teach", false));
    screenshot("hub/02-first-room");

    winGame();
    waitFor(withSkin("giftbox1") && inside("actionLayer"));
    tap(room(1));
    wait(0.4);
    screenshot("hub/03-gift-flies");
    const auto flying = find(withSkin("giftbox1") && inside("actionLayer"));
    Vec2 lastPlace;
    waitUntil("the gift to arrive", [&] {
        lastPlace = flying->isVisible() ? flying->getWorldPosition() : lastPlace;
        return !flying->isVisible();
    });
    EXPECT_LT(lastPlace.distanceTo(waitFor(withSkin("giftbox1") && inside(room(5)))->getWorldPosition()), 30);

    waitFor("lv_window");
    wait(1.3);
    screenshot("hub/04-points");
    waitUntilGone("carLayer");
    EXPECT_EQ(saved("Role005_ForHouseNumber"), 2);
    EXPECT_FALSE(shows("houseUI"));

    enterRoom(5);
    tap("number_4");
    tap("ok_button");
    waitFor(named("girl_button") && atRest());
    tap("girl_button");
    waitUntilGone("girl_button");
    wait(1);
    screenshot("hub/05-gift-opened");
    ASSERT_EQ(count(star() && onScreen()), 5);
    for (const auto& each : findAll(star()))
        tap(each);
    waitFor(named("num") && withText("2"));
    wait(0.3);
    screenshot("hub/06-level-up");

    tap(barItem("Items/Prop/") || barItem("Items/Paper/"));
    wait(4);
    expectBarInOrder();
    screenshot("hub/07-item-placed");
    leaveRoom();
    EXPECT_EQ(saved("Role005_LvNumber"), 5);
    EXPECT_TRUE(shows(withFile("forParents.png") && onScreen()));
}

TEST_F(Map, GrowsTheBuildingWhenAHouseReachesALevel)
{
    settings().setInt("Role001_ForHouseNumber", 3);
    inEarlierRun([&] {
        gotoGame(MainMap);
        showcase("hub/map-level-0");
        enterRoom();
        winGame();

        waitFor(withFile("building/2.png"));
        EXPECT_EQ(saved("Role001_ForHouseNumber"), 4);
        wait(1.5);
        screenshot("hub/08-growing");
        EXPECT_TRUE(shows(withFile("building/1.png")));
        waitUntilGone(withFile("building/1.png"));
        waitUntilGone("carLayer");
        EXPECT_EQ(countSounds("effect_005"), 1);
    });

    gotoGame(MainMap);
    EXPECT_EQ(saved("Role001_ForHouseNumber"), 5);
    EXPECT_TRUE(shows(withFile("building/2.png")));
    EXPECT_TRUE(shows(withSkin("giftbox1") && inside(room(1))));
    EXPECT_FALSE(shows("carLayer"));
}

TEST_F(Map, BringsACompleteHouseItsGiftButNoStar)
{
    for (int house = 1; house <= 5; ++house)
        settings().setInt(formatText("Role%03d_ForHouseNumber", house), 24);
    gotoGame(MainMap);
    showcase("hub/map-level-15");
    enterRoom();
    winGame();

    waitFor("carLayer");
    waitUntil("the car to leave", [&] { return !shows("carLayer") || shows("lv_window"); });
    EXPECT_FALSE(shows("lv_window"));
    EXPECT_EQ(saved("Role001_ForHouseNumber"), 24);
    EXPECT_TRUE(shows(withSkin("giftbox1") && inside(room(1))));
}

TEST_F(Map, SpendsATapOnAHouseOnClosingTheWindow)
{
    settings().setInt("Role002_ForHouseNumber", 12);
    gotoGame(MainMap);
    tap("buildUI/icon");
    wait(0.7);
    screenshot("hub/09-window");
    EXPECT_TRUE(shows(withText("50%") && inside("pet_02")));
    EXPECT_EQ(count(withFile("window/02.png")), 2);
    EXPECT_NEAR(locate("pet_02/b_02").x, locate("pet_02/bar").x, 2);
    tap("lv_window/back");
    waitUntilGone("lv_window", 1);

    tap("buildUI/icon");
    wait(0.2);
    tap(room(5));
    wait(3);
    EXPECT_FALSE(shows(named("lv_window") || named("houseUI")));
    enterRoom(5);
}

TEST_F(Map, AsksToExitOnlyOutsideTheRoomsAndDoesWithoutAParentsButton)
{
    platform().reply(PlatformAction::GetStoreName, "ALI");
    enterRoom();
    press(Key::Back);
    waitForMap();
    EXPECT_FALSE(platform().hasRequest(PlatformAction::Exit));
    EXPECT_FALSE(shows(withFile("forParents.png")));
    press(Key::Back);
    EXPECT_TRUE(platform().hasRequest(PlatformAction::Exit));
}

TEST_F(Map, DrawsADamagedHousePictureAnew)
{
    const std::string file = getDataFolder() + "Game/HouseFile/House002/normal.png";
    ASSERT_TRUE(Files::createFolders(folderOf(file)) && Files::writeAtomically(file, "no picture"));
    gotoGame(MainMap);

    const auto picture = Image::load(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getSize(), Size(1363, 768));
    EXPECT_TRUE(picture->isOpaque());
}

}  // namespace
}  // namespace tavro
