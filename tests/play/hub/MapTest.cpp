/*
 * Plays the map with its houses, from the first launch with its tutorial to houses that are
 * complete. Many tests follow one circle: enter a room, win a game, and watch the car, the gift
 * and the points arrive on the map. Progress is put into the settings before the map opens and
 * read back from them afterwards, in some cases across two runs of the app. Others look at the
 * castle window, the parents' button, the clouds, and house pictures that are damaged on disk.
 */
#include "engine/files/Files.h"
#include "engine/scene/View.h"

#include "play/support/HubPlay.h"
#include "support/PictureBomb.h"
#include <algorithm>
#include <mutex>

namespace tavro {
namespace {

using Map = HubPlay;

TEST_EVERY_SHAPE(Map, LeadsFromTheTutorialThroughAGameToADecoratedRoom)
{
    // Clearing these three flags brings back the state of a first launch, in which the tutorial
    // and the questions about the child are still due.
    for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
        settings().setBool(key, false);
    gotoGame(MainMap);
    waitFor(named("tutorial") && touchable());
    screenshot("hub/01-tutorial");
    EXPECT_FALSE(shows(withFile("forParents.png") || named("buildUI/icon")));

    tap(room(1));
    wait(2);
    // House 1 is not the one the tutorial points at, so a tap on it changes nothing. House 5 ends
    // the tutorial and sets its flag.
    EXPECT_TRUE(shows("tutorial"));
    enterRoom(5);
    EXPECT_TRUE(settings().getBool("Main_First_Teach", false));
    screenshot("hub/02-first-room");

    winGame();
    waitFor(withSkin("giftbox1") && inside("actionLayer"));
    // This tap falls into the gift's flight and must not open the house, which is checked further
    // down once the car has gone.
    tap(room(1));
    wait(0.4);
    screenshot("hub/03-gift-flies");
    const auto flying = find(withSkin("giftbox1") && inside("actionLayer"));
    Vec2 lastPlace;
    waitUntil("the gift to arrive", [&] {
        // The gift hides on arrival, so the last place where it was visible is kept and compared
        // with the gift that then stands at the house.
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
    // The question moves in, and a tap aimed at a moving button could miss it.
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

    // Either kind of item will do, because the test does not fix which one the gift holds.
    tap(barItem("Items/Prop/") || barItem("Items/Paper/"));
    wait(4);
    expectBarInOrder();
    screenshot("hub/07-item-placed");
    leaveRoom();
    EXPECT_EQ(saved("Role005_LvNumber"), 5);
    EXPECT_TRUE(shows(withFile("forParents.png") && onScreen()));
}

TEST_F(Map, TakesNoTapOnTheHouseBeforeTheHoleHasNarrowed)
{
    settings().setBool("Main_First_Teach", false);
    gotoGame(MainMap);
    waitUntil("the hole to narrow", [&] {
        const Nodes holes = findAllEvenHidden(withFile("teachMask.png"));
        // The hole starts large and is caught here while it is still shrinking. The first tap on
        // house 5 comes too early and is lost, and the same tap 2 seconds later opens the room.
        return !holes.empty() && holes.front()->getScale() < 4;
    });
    tap(room(5));
    wait(2);
    EXPECT_TRUE(shows("tutorial"));
    EXPECT_FALSE(settings().getBool("Main_First_Teach", false));
    tap(room(5));
    waitForRoom();
    EXPECT_FALSE(shows("tutorial"));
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
        // The number goes from 3 to 4 by the time the new building shows, and the next run reads
        // 5. That run also finds the building grown and the gift delivered, without the car coming
        // again.
        EXPECT_EQ(saved("Role001_ForHouseNumber"), 4);
        wait(1.5);
        screenshot("hub/08-growing");
        // The old building stays visible behind the growing one and goes away afterwards.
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

TEST_EVERY_SHAPE(Map, BringsACompleteHouseItsGiftButNoStar)
{
    // A house is complete at 24, so the win below must leave that number as it is.
    for (int house = 1; house <= 5; ++house)
        settings().setInt(formatText("Role%03d_ForHouseNumber", house), 24);
    gotoGame(MainMap);
    showcase("hub/map-level-15");
    // The lamp would hang into a room.
    const Query lamp = withFile("light/lightru");
    EXPECT_TRUE(shows(lamp));
    enterRoom();
    EXPECT_FALSE(shows(lamp));
    leaveRoom();
    EXPECT_TRUE(shows(lamp));
    enterRoom();
    winGame();

    waitFor("carLayer");
    // Waiting for either event means that a window which opens by mistake ends the wait and is
    // caught by the next check, instead of passing unseen.
    waitUntil("the car to leave", [&] { return !shows("carLayer") || shows("lv_window"); });
    EXPECT_FALSE(shows("lv_window"));
    EXPECT_EQ(saved("Role001_ForHouseNumber"), 24);
    EXPECT_TRUE(shows(withSkin("giftbox1") && inside(room(1))));
}

TEST_EVERY_SHAPE(Map, OpensTheCastleWindowWholeBesideItsButton)
{
    gotoGame(MainMap);
    tap("buildUI/icon");
    waitFor(named("lv_window") && atRest());
    const Rect visible = View::instance().getVisibleRect();
    const Rect close = worldBoxOf(*find("lv_window/back"));
    const Rect castle = worldBoxOf(*find("buildUI/icon"));
    EXPECT_FALSE(close.intersects(castle));
    for (const Rect& box : {close, castle, worldBoxOf(*find("lv_window/board"))})
        EXPECT_EQ(visible.intersection(box), box);

    tap("lv_window/back");
    waitUntilGone("lv_window", 1);
    tap("buildUI/icon");
    waitFor(named("lv_window") && atRest());
}

TEST_F(Map, SpendsATapOnAHouseOnClosingTheWindow)
{
    settings().setInt("Role002_ForHouseNumber", 12);
    gotoGame(MainMap);
    tap("buildUI/icon");
    wait(0.7);
    screenshot("hub/09-window");
    // 12 of the 24 steps to a complete house make 50%.
    EXPECT_TRUE(shows(withText("50%") && inside("pet_02")));
    EXPECT_EQ(count(withFile("window/02.png")), 2);
    EXPECT_NEAR(locate("pet_02/b_02").x, locate("pet_02/bar").x, 2);
    tap("lv_window/back");
    waitUntilGone("lv_window", 1);

    tap("buildUI/icon");
    // After 0.2 seconds the window is still opening. The tap on the house is spent on closing it,
    // so 3 seconds later neither the window nor a room is there.
    wait(0.2);
    tap(room(5));
    wait(3);
    EXPECT_FALSE(shows(named("lv_window") || named("houseUI")));
    enterRoom(5);
}

TEST_F(Map, AsksToExitOnlyOutsideTheRoomsAndDoesWithoutAParentsButton)
{
    // The reply has to be in place before the map is built, since with this store name the map has
    // no parents' button.
    platform().reply(PlatformAction::GetStoreName, "ALI");
    enterRoom();
    press(Key::Back);
    waitForMap();
    // The first Back leads from the room to the map and must not ask to exit. The second one, on
    // the map, does.
    EXPECT_FALSE(platform().hasRequest(PlatformAction::Exit));
    EXPECT_FALSE(shows(withFile("forParents.png")));
    press(Key::Back);
    EXPECT_TRUE(platform().hasRequest(PlatformAction::Exit));
}

TEST_F(Map, KeepsTheParentsButtonOutOfASnapshotAndOpensTheParentsPage)
{
    gotoGame(MainMap);
    waitForMap();
    // The lavender below the figures on the button, over the sand, and the sand beside it.
    const auto button = find(withFile("forParents.png"));
    ASSERT_TRUE(button);
    const Size size = button->getContentSize();
    const Vec2 onButton = button->toWorldSpace({size.width / 2, size.height / 6});
    const Vec2 beside = onButton + Vec2(200, 0);
    // Both colours are taken from the live screen before the menu opens, as the measure for the
    // same two points in the saved picture.
    const Color4 buttonColor = colorAt(onButton);
    const Color4 sandColor = colorAt(beside);
    tap(withFile("button/menu.png"));
    wait(1);
    tap(withFile("camera.png"));
    wait(1.5);
    tap("button3");
    wait(0.5);
    const std::vector<std::string> album = platform().getRequests(PlatformAction::AddToAlbum);
    ASSERT_EQ(album.size(), 1u);
    const auto picture = Image::load(album.front());
    ASSERT_TRUE(picture);
    const auto inPicture = [&](Vec2 point) {
        const Vec2 pixel = View::instance().toPixels({point, Size()}).origin();
        // Picture rows count from the top and screen points from the bottom. In a picture 768
        // high, a point at 100 is in row 667.
        return picture->at(static_cast<int>(pixel.x), picture->getHeight() - 1 - static_cast<int>(pixel.y));
    };
    // The picture is a JPEG.
    const auto difference = [](Color4 one, Color4 other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    };
    EXPECT_LT(difference(inPicture(beside), sandColor), 30);
    // The sand beside the button must match apart from small losses, while the button's own spot
    // must differ clearly, which shows that the button was left out.
    EXPECT_GT(difference(inPicture(onButton), buttonColor), 90);

    tap("close");
    waitUntilGone("button1");
    tap(withFile("forParents.png"));
    EXPECT_EQ(platform().getRequests(PlatformAction::ShowParentsPage),
              std::vector<std::string>{"example.tavro.game|https://tavro.example/parents"});
    enterRoom();
    EXPECT_FALSE(shows(withFile("forParents.png")));
}

TEST_F(Map, ReportsTheLastLevelOfTheLastPetOnce)
{
    // The other four pets are already at the end, so the last points of pet 1 complete that pet
    // and the whole set together.
    for (int house = 2; house <= 5; ++house)
        settings().setInt(formatText("Role%03d_LvNumber", house), 90);
    settings().setInt("Role001_LvNumber", 88);
    leaveGift(0, 0, 2);
    enterRoom();
    for (const auto& each : findAll(star()))
        tap(each);
    waitFor(named("num") && withText("9"));
    leaveRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 90);

    std::vector<std::string> levels;
    for (const std::string& event : platform().getRequests(PlatformAction::AnalyticsEvent)) {
        // Leaving out the first letter matches both "Level" and "level" in the event names.
        if (event.find("evel") != std::string::npos)
            levels.push_back(event);
    }
    // Comparing the whole list checks the order and also that no event came twice.
    EXPECT_EQ(levels, (std::vector<std::string>{"defaultLevelAll", "level,Zired_level09", "levelAll"}));
}

/// The first crossing starts where the layout has put the cloud, a moment before the map is shown.
TEST_F(Map, DriftsEachCloudAcrossTheSkyAndBringsItBack)
{
    gotoGame(MainMap);
    std::vector<RefPtr<Node>> clouds;
    for (int number = 1; number <= 4; ++number)
        clouds.push_back(find(formatText("skyLayer/%02d", number)));
    ASSERT_EQ(std::ranges::count(clouds, nullptr), 0);

    // A time of 0 means that the event has not happened yet, so the fields also serve as the state
    // of the cloud's cycle.
    struct Seen {
        float lastX = 0;
        double leftAt = 0;
        double backAt = 0;
        float backX = 0;
    };
    std::vector<Seen> seen(clouds.size());
    const double start = getTime();
    // 260 seconds cover the slowest cycle allowed below, 241 until the cloud leaves and 16 until
    // it is back. The longest frame keeps the number of steps small.
    while (getTime() - start < 260) {
        runFrame(Director::LongestFrameSeconds);
        for (std::size_t index = 0; index < clouds.size(); ++index) {
            const Node& cloud = *clouds[index];
            Seen& cycle = seen[index];
            // While the cloud is first visible its place is followed, the first hidden frame gives
            // leftAt, and the first visible one after that gives backAt. Later frames change
            // nothing.
            if (cycle.leftAt == 0 && cloud.isVisible())
                cycle.lastX = cloud.getPositionX();
            else if (cycle.leftAt == 0)
                cycle.leftAt = getTime() - start;
            else if (cycle.backAt == 0 && cloud.isVisible())
                std::tie(cycle.backAt, cycle.backX) = std::pair(getTime() - start, cloud.getPositionX());
        }
    }

    for (std::size_t index = 0; index < clouds.size(); ++index) {
        const Node& cloud = *clouds[index];
        const float half = cloud.getContentSize().width / 2;
        const Seen& cycle = seen[index];
        SCOPED_TRACE(index + 1);
        EXPECT_GE(cycle.leftAt, 175);
        EXPECT_LE(cycle.leftAt, 241);
        // The cloud must be wholly out of sight at both ends. One 200 wide under a parent of 1363
        // leaves at about 1463 and returns at about -100, give or take the step of a frame.
        EXPECT_NEAR(cycle.lastX, cloud.getParent()->getContentSize().width + half, 20);
        EXPECT_GE(cycle.backAt - cycle.leftAt, 4);
        EXPECT_LE(cycle.backAt - cycle.leftAt, 16);
        EXPECT_NEAR(cycle.backX, -half, 20);
    }
}

TEST_F(Map, DrawsADamagedHousePictureAnewAndReadsItOnce)
{
    const std::string damaged = getDataFolder() + "Game/HouseFile/House002/normal.png";
    // One that claims more pixels than memory holds, which must be refused before it is decoded.
    const std::string bomb = getDataFolder() + "Game/HouseFile/House003/normal.png";
    // One of the house's size whose data ends after the first byte of its rows.
    const std::string cut = getDataFolder() + "Game/HouseFile/House004/normal.png";
    for (const auto& [file, bytes] : {std::pair{damaged, std::string("no picture")},
                                      {bomb, pictureBomb(60000, 60000)},
                                      {cut, pictureBomb(1363, 768)}})
        ASSERT_TRUE(Files::createFolders(folderOf(file)) && Files::writeAtomically(file, bytes));
    // The log may be written from other threads, hence the lock. The observer is declared after
    // the mutex and the list it uses, so it is destroyed before them.
    std::mutex mutex;
    std::vector<std::string> refusals;
    const LogObserver observer([&](LogLevel, const std::string& line) {
        const std::lock_guard lock(mutex);
        if (line.find("is not a valid picture") != std::string::npos)
            refusals.push_back(line);
    });
    gotoGame(MainMap);

    for (const std::string& file : {damaged, bomb, cut}) {
        SCOPED_TRACE(file);
        {
            // The lock ends with this block, before the picture is loaded. A line logged during
            // the load would make the observer take the same mutex again, which it must not do on
            // one thread.
            const std::lock_guard lock(mutex);
            EXPECT_EQ(std::ranges::count_if(refusals, [&](const std::string& line) { return line.starts_with(file); }),
                      1);
        }
        const auto picture = Image::load(file);
        ASSERT_TRUE(picture);
        // The file itself now holds a full opaque picture, so the house was drawn anew and written
        // over the bad bytes.
        EXPECT_EQ(picture->getSize(), Size(1363, 768));
        EXPECT_TRUE(picture->isOpaque());
    }
}

TEST_F(Map, SurvivesAMonkeyFromTheFirstLaunch)
{
    for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
        settings().setBool(key, false);
    gotoGame(MainMap);
    // It may open houses, play games from their bars and come back with the back key.
    runMonkey(10, 90, {.backKeysPerMinute = 6});
    // Wherever the random touches ended, the map must be reachable and still answer.
    expectTheMapToTakeATouch();
}

}  // namespace
}  // namespace tavro
