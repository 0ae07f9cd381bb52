#include "engine/files/Files.h"
#include "engine/files/Notices.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/View.h"
#include "play/support/HubPlay.h"
#include "services/Common.h"
#include "support/FileSizeLimit.h"
#include "toolkit/nodes/KSLayer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace tavro {
namespace {

using Rooms = HubPlay;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int MusicBox = 10;
constexpr int PropGift = 2;
constexpr int StarsOnly = 0;

TEST_F(Rooms, KeepWhatTheChildArrangedOverARestart)
{
    ownProp(1);
    ownProp(2);
    settings().setInt("House001_Paper001_Location", InRoom);
    settings().setInt("House001_Paper002_Location", InBar);
    inEarlierRun([&] {
        enterRoom();
        const auto item = scrollTo(propItem(1));
        down(item);
        slide(item->getWorldPosition() + Vec2(0, 120));
        slide({1000, 480});
        up();
        wait(0.3);
        expectBarInOrder();
        pinch(waitFor(placedProp()), 50, 10, 30, 1);

        tap(scrollTo(paperItem(2)));
        wait(0.5);
        EXPECT_TRUE(shows(paperItem(1)));
        expectBarInOrder();

        drag(pet(1), {350, 400});
        screenshot("hub/10-arranged");
        leaveRoom();
        screenshot("hub/11-arranged-on-map");
    });

    const auto picture = Image::load(getDataFolder() + "Game/HouseFile/House001/normal.png");
    ASSERT_TRUE(picture);
    enterRoom();
    const auto prop = waitFor(placedProp());
    EXPECT_LT(prop->getWorldPosition().distanceTo({1000, 480}), 40);
    EXPECT_EQ(prop->getScale(), 1.5f);
    EXPECT_NEAR(prop->getRotation(), 30, 5);
    EXPECT_LT(locate(pet(1)).distanceTo({350, 400}), 60);
    EXPECT_EQ(count(withFile("Paper/House001/Prop/002/")), 4);

    // The picture holds the prop, and the wallpaper that was put up, which is hung anew for the picture. It is in the
    // room's own space.
    for (const Vec2 spot : {prop->getWorldPosition(), prop->getParent()->toWorldSpace({250, 600})}) {
        const Vec2 inRoom = prop->getParent()->toNodeSpace(spot);
        const Color4 savedColor = picture->at(static_cast<int>(inRoom.x), 767 - static_cast<int>(inRoom.y));
        const Color4 liveColor = colorAt(spot);
        EXPECT_EQ(static_cast<int>(savedColor.a), 255) << spot.x << "," << spot.y;
        EXPECT_NEAR(savedColor.r, liveColor.r, 12) << spot.x << "," << spot.y;
        EXPECT_NEAR(savedColor.b, liveColor.b, 12) << spot.x << "," << spot.y;
    }

    // On the map the picture stands for the wall, which holds on to none of its pictures.
    leaveRoom();
    EXPECT_TRUE(findAllEvenHidden(withFile("Items/Paper/")).empty());
    for (int piece = 1; piece <= 4; ++piece)
        EXPECT_FALSE(TextureCache::instance().contains(
            formatText("game/P032_main/Items/Paper/House001/Prop/002/%03d.png", piece)));
}

TEST_EVERY_SHAPE(Rooms, ShowAllTheirProps)
{
    const std::vector<Vec2> places{{330, 200},  {1180, 250}, {1010, 330}, {700, 470}, {900, 230}, {130, 300},
                                   {1150, 480}, {110, 540},  {1280, 480}, {680, 240}, {270, 670}, {440, 670},
                                   {610, 670},  {250, 490},  {400, 490},  {550, 490}};
    for (std::size_t index = 0; index < places.size(); ++index)
        placeProp(static_cast<int>(index) + 1, places[index]);
    settings().setInt("House001_Paper001_Location", InRoom);
    enterRoom();
    showcase("hub/room");
    EXPECT_EQ(count(placedProp()), 16);
    leaveRoom();
    EXPECT_TRUE(findAllEvenHidden(placedProp() || ofClass("DScrollLayer") || withFile("Items/Paper/")).empty());
}

TEST_F(Rooms, TakeAPropBackIntoTheBarAndALowItemToo)
{
    placeProp(3, {900, 450});
    enterRoom();
    down(placedProp());
    slide({700, 60});
    wait(0.1);
    screenshot("hub/12-gap");
    up();
    wait(0.4);
    EXPECT_EQ(saved("House001_Prop003_Location"), InBar);
    EXPECT_FALSE(shows(ofClass("PropSprite")));
    expectBarInOrder();

    const Vec2 item = locate(propItem(3));
    drag(item, item + Vec2(0, 70));
    wait(0.4);
    EXPECT_EQ(saved("House001_Prop003_Location"), InBar);
    EXPECT_EQ(find(propItem(3))->getScale(), 1);
    expectBarInOrder();

    tap(propItem(3));
    wait(0.5);
    EXPECT_EQ(savedFloat("House001_Prop003_PosY"), 384);
    expectBarInOrder();
}

TEST_F(Rooms, HaveABarThatNeverEndsNorGrows)
{
    ownProp(4);
    enterRoom();
    for (const float way : {-900.0f, -900.0f, 900.0f, 900.0f, 900.0f}) {
        drag({680 - way / 2, 60}, {680 + way / 2, 60}, 0.2);
        const auto item = find(propItem(4) || barItem("Gift/"));
        const Vec2 atRelease = item->getPosition();
        wait(1.5);
        EXPECT_NE(item->getPosition(), atRelease);
        expectBarInOrder();
        auto items = findAll(ofClass("DScrollItem"));
        std::ranges::sort(items, {}, [](const auto& each) { return each->getWorldPosition().x; });
        for (std::size_t index = 1; index < items.size(); ++index)
            EXPECT_NE(describe(*items[index - 1]).file, describe(*items[index]).file) << "copies side by side";
        EXPECT_LE(count(ofClass("DScrollItem")), 14);
        EXPECT_EQ(count(ofClass("DScrollItem") && withFile("Items/Prop/")), 1);
    }
}

TEST_F(Rooms, FillTheBarsEndsAfterItemsWereLiftedOut)
{
    for (int prop = 1; prop <= 6; ++prop)
        ownProp(prop);
    enterRoom();
    // Slowly, so that the props come to the left without a fling.
    drag({1000, 60}, {400, 60}, 4);
    // Each lift slides the items on its left towards its place, and so away from the bar's left end.
    for (const float x : {300.0f, 500.0f, 700.0f, 900.0f, 1100.0f}) {
        auto items = findAll(ofClass("DScrollItem") && withFile("Items/Prop/") && onScreen() &&
                             where([](const Node& item) { return worldBoxOf(item).left() > 0; }));
        ASSERT_FALSE(items.empty());
        const Vec2 item =
            locate(*std::ranges::min_element(items, {}, [](const auto& each) { return each->getWorldPosition().x; }));
        down(item);
        // A quick finger lifts the item at its first move, before the bar has scrolled.
        move(item + Vec2(0, 120));
        slide({x, 480});
        up();
        wait(0.5);
    }
    EXPECT_EQ(count(placedProp()), 5);
    expectBarInOrder();
}

TEST_F(Rooms, ScrollNoMoreForAFingerWhoseItemTheButtonsTookAway)
{
    ownProp(1);
    enterRoom();
    const Vec2 item = locate(scrollTo(propItem(1)));
    const auto gift = find(barItem("Gift/"));
    down(item);
    move(item + Vec2(0, 120));
    // Over the back button, the item goes back to the bar, and the finger stays down.
    slide(named("backButton"), 0.5);
    wait(0.5);
    const Vec2 before = gift->getPosition();
    slide(locate(named("backButton")) + Vec2(500, 0), 0.5);
    wait(0.5);
    EXPECT_EQ(gift->getPosition(), before);
    up();
}

TEST_F(Rooms, KeepTheBarWhereASlowFingerLeftIt)
{
    enterRoom();
    const auto item = find(barItem("Gift/"));
    drag({900, 60}, {600, 60}, 4);
    const Vec2 atRelease = item->getPosition();
    wait(1);
    EXPECT_EQ(item->getPosition(), atRelease);
}

TEST_F(Rooms, SwitchTheMusicBoxWithATap)
{
    placeProp(MusicBox, {950, 350});
    enterRoom();
    tap(placedProp());
    EXPECT_TRUE(shows(placedProp() && withAnimation("aniRun")));
    wait(0.6);
    screenshot("hub/15-music-box");
    drag(placedProp(), {1000, 450});
    EXPECT_TRUE(shows(placedProp() && withAnimation("aniRun")));
    tap(placedProp());
    EXPECT_TRUE(shows(placedProp() && withAnimation("aniIdle")));

    // Leaving ends the tune, so the next visit's first tap starts it.
    tap(placedProp());
    leaveRoom();
    enterRoom();
    tap(placedProp());
    EXPECT_EQ(countSounds("BGM_06_1"), 3);
}

TEST_F(Rooms, KeepThePetBetweenTheirWallsOnAWideScreen)
{
    setScreenSize({2340, 1080});
    enterRoom();
    const Rect walls = Common::getVisibleRect();
    down(pet(1));
    slide({5, 5});
    EXPECT_NEAR(worldBoxOf(*find(pet(1))).left(), walls.left(), 2);
    EXPECT_NEAR(worldBoxOf(*find(pet(1))).bottom(), 0, 2);
    slide({View::instance().getWindowSize().width - 5, 400});
    EXPECT_NEAR(worldBoxOf(*find(pet(1))).right(), walls.right(), 2);
    up();
}

TEST_F(Rooms, HoldPropsBetweenTheirWallsAndUnderTheirCeiling)
{
    placeProp(1, {-300, 2000});
    placeProp(2, {700, 400});
    enterRoom();
    const auto prop = find(placedProp() && withFile("Prop/002.png"));
    // The walls, in the world, which a wide screen shifts against the room's own space.
    const Vec2 corner = prop->getParent()->toWorldSpace({0, 768});
    // Saved past that corner, a prop stands whole in it.
    const Rect cornered = worldBoxOf(*find(placedProp() && withFile("Prop/001.png")));
    EXPECT_NEAR(cornered.left(), corner.x, 0.5);
    EXPECT_NEAR(cornered.top(), corner.y, 0.5);

    down(prop);
    slide({corner.x + 700, 760});
    EXPECT_NEAR(worldBoxOf(*prop).top(), corner.y, 2);
    slide({corner.x + 5, 400});
    EXPECT_NEAR(worldBoxOf(*prop).left(), corner.x, 2);
    up();
    wait(0.3);
    EXPECT_NEAR(savedFloat("House001_Prop002_PosY"), prop->getPositionY(), 0.5);
    EXPECT_LT(savedFloat("House001_Prop002_PosY"), 768);
}

TEST_F(Rooms, LetASweepCollectTheStars)
{
    leaveGift(StarsOnly, 0, 2);
    enterRoom();
    const auto stars = findAll(star());
    ASSERT_EQ(stars.size(), 3u);
    drag(locate(stars.back()) + Vec2(120, 0), stars.front(), 0.4);
    wait(4);
    EXPECT_EQ(saved("Role001_LvNumber"), 3);
    EXPECT_EQ(saved("House001_GiftLevel"), 0);
}

/// The ring goes from the level before the gift, and the pet's level rises as the stars arrive, though the hearts have
/// been saved when the gift opened.
TEST_F(Rooms, CountTheHeartsOfAGiftAsItsStarsArriveAndOnlyOnce)
{
    leaveGift(StarsOnly, 0, 3);
    settings().setInt("Role001_LvNumber", 2);
    enterRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 7);
    EXPECT_TRUE(shows(named("num") && withText("1")));
    for (const auto& each : findAll(star()))
        tap(each);
    waitFor(named("num") && withText("2"));
    EXPECT_EQ(countSounds("role_up"), 1);
    leaveRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 7);

    enterRoom();
    EXPECT_TRUE(shows(named("num") && withText("2")));
    leaveRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 7);
    EXPECT_EQ(countSounds("role_up"), 1);
}

TEST_F(Rooms, CountTheHeartsAtTheLevelButtonWhenTheLayoutLacksThePetsHead)
{
    renameInLayout("game/json/P032_main.json", "role");
    leaveGift(StarsOnly, 0, 3);
    settings().setInt("Role001_LvNumber", 2);
    enterRoom();
    for (const auto& each : findAll(star()))
        tap(each);
    waitFor(named("num") && withText("2"));
    EXPECT_EQ(countSounds("role_up"), 1);
    EXPECT_TRUE(std::ranges::any_of(getMisses(), [](const std::string& miss) {
        return miss.find("\"role\"") != std::string::npos && miss.find("P032_main.json") != std::string::npos;
    }));
    leaveRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 7);
}

TEST_F(Rooms, KeepTheHeartsOfAnOpenedGiftWhenTheGameIsKilledBeforeTheStarsArrive)
{
    leaveGift(PropGift, 5, 3);
    settings().setInt("Role001_LvNumber", 2);
    inKilledRun([&] {
        enterRoom();
        EXPECT_EQ(count(star()), 5);
        wait(8);
    });
    EXPECT_EQ(saved("Role001_LvNumber"), 7);
    EXPECT_EQ(saved("House001_GiftLevel"), 0);
    EXPECT_EQ(saved("House001_Prop005_Location"), InBar);

    enterRoom();
    EXPECT_EQ(count(star()), 0);
    EXPECT_TRUE(shows(named("num") && withText("2")));
    leaveRoom();
    EXPECT_EQ(saved("Role001_LvNumber"), 7);
}

/// The x of the pet's place in house 1, as a save may hold it, with a y inside the room.
class PetSavedAt : public HubPlay, public testing::WithParamInterface<const char*> {
protected:
    static constexpr float InsideX = 500;
    static constexpr float SavedY = 300;

    /// Written as text, since no float holds the largest of them.
    void saveThePetsPlace()
    {
        settings().setBool("Role001_Dress_PosUseful", true);
        settings().setFloat("Role001_Dress_PosY", SavedY);
        saveAsWritten("Role001_Dress_PosX", GetParam());
        ASSERT_NE(settings().find("Role001_Dress_PosX"), nullptr);
    }
};
std::string nameOfPlace(const testing::TestParamInfo<const char*>& place)
{
    return std::array{"FarRight", "FarthestRight", "FarthestLeft", "Inside"}.at(place.index);
}
INSTANTIATE_TEST_SUITE_P(, PetSavedAt, testing::Values("5000", "1e308", "-1e308", "500"), nameOfPlace);

TEST_P(PetSavedAt, StandsWholeInsideItsRoomWhereTheChildCanDragIt)
{
    saveThePetsPlace();
    gotoGame(MainMap);
    waitForMap();
    // Room 2 is as in a normal run, with its pet at its first place, and the rooms are of one size.
    const Size normal = worldBoxOf(*find(room(2))).size();
    const Size box = worldBoxOf(*find(room(1))).size();
    EXPECT_NEAR(box.width, normal.width, 0.5);
    EXPECT_NEAR(box.height, normal.height, 0.5);
    // Its standing loop sways it a little, after it was placed.
    constexpr float Sway = 2;
    const Rect inside = refCast<KSLayer>(find(room(1)))->getSelfRectInWorld();
    const Rect walls(inside.x - Sway, inside.y - Sway, inside.width + 2 * Sway, inside.height + 2 * Sway);
    const Rect onMapBox = worldBoxOf(*find(pet(1)));
    EXPECT_TRUE(walls.contains(onMapBox.origin()) && walls.contains({onMapBox.right(), onMapBox.top()}))
        << onMapBox << " is not within " << walls;
    const auto onMap = find(pet(1));
    if (std::string(GetParam()) == "500")
        EXPECT_EQ(onMap->getPosition(), Vec2(InsideX, SavedY)) << "a place inside is kept as it is";
    else
        EXPECT_NEAR(onMap->getPositionY(), SavedY, 1);

    enterRoom();
    const Rect screen({}, View::instance().getWindowSize());
    const Rect shown = worldBoxOf(*find(pet(1)));
    EXPECT_TRUE(screen.contains(shown.origin()) && screen.contains({shown.right(), shown.top()})) << shown;
    drag(pet(1), {700, 400});
    EXPECT_LT(locate(pet(1)).distanceTo({700, 400}), 60);
    EXPECT_NEAR(savedFloat("Role001_Dress_PosX"), find(pet(1))->getPositionX(), 0.5);
}

class ImpatientChild : public HubPlay, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, ImpatientChild, testing::Values(StarsOnly, PropGift));

TEST_P(ImpatientChild, LosesNoHeartByLeavingEarly)
{
    leaveGift(GetParam(), GetParam() == PropGift ? 5 : 0, 3);
    gotoGame(MainMap);
    tap(room(1));
    waitUntil("the room to be ready", [&] {
        tap({600, 75});
        press(Key::Back);
        return shows("houseUI");
    });
    waitUntil("the room to close", [&] {
        press(Key::Back);
        return !shows("houseUI");
    });
    EXPECT_EQ(saved("Role001_LvNumber"), 5);
    EXPECT_EQ(saved("House001_GiftLevel"), 0);
    EXPECT_EQ(saved("House001_Prop005_Location"), GetParam() == PropGift ? InBar : 0);
}

TEST_F(Rooms, CanBeLeftUnderAFinger)
{
    ownProp(1);
    placeProp(2, {900, 450});
    enterRoom();
    down(scrollTo(propItem(1)));
    press(Key::Back);
    slide({700, 400}, 0.2);
    up();
    waitForMap();
    EXPECT_EQ(saved("House001_Prop001_Location"), InBar);

    // A prop that is held keeps the room open.
    enterRoom();
    const Vec2 release{400, 500};
    const auto prop = waitFor(placedProp());
    // Props are saved in the room's own space, which a wide screen shifts against the world's.
    const float releaseInRoom = prop->getParent()->toNodeSpace(release).x;
    down(prop);
    slide(release);
    press(Key::Back);
    wait(2);
    EXPECT_TRUE(shows("houseUI"));
    cancel();
    waitForMap();
    EXPECT_NEAR(savedFloat("House001_Prop002_PosX"), releaseInRoom, 2);
}

TEST_F(Rooms, StartNoGameOnceTheChildHasLeft)
{
    enterRoom();
    down(scrollTo(barItem("Gift/")));
    press(Key::Back);
    up();
    waitForMap();
    wait(2);
    EXPECT_EQ(getGameNumber(), MainMap);
}

/// What stands where the house picture goes, and what the box then says after the path.
struct PictureFault {
    const char* name;
    std::function<void(const std::string& folder, const std::string& picture)> make;
    std::string reason;
    /// The folder that could not be made is told, rather than the file that then had no place.
    bool toldAsFolder = false;
};

/// A size that every settings file of a test stays under and every house picture exceeds.
constexpr rlim_t MorePicturesThanSettings = 16 << 10;

/// The grown-up hears of a house picture that cannot be saved in one box, which names the file or the folder and
/// gives the failing call's reason, while the child plays on. A save that fails again tells nothing more, and one that
/// succeeds lets the next fault be told.
TEST_F(Rooms, TellAHousePictureThatCannotBeSavedOnceWhileTheFaultLasts)
{
    namespace fs = std::filesystem;
    const std::string folder = getDataFolder() + "Game/HouseFile/House001/";
    const std::string picture = folder + "normal.png";
    FileSizeLimit limit;
    const std::vector<PictureFault> faults{
        {"a folder in its place", [](auto&, auto& file) { fs::create_directories(file + "/inside"); },
         "it is a folder, not a regular file"},
        {"a FIFO in its place", [](auto&, auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
         "it is a FIFO, not a regular file"},
        {"a link loop in its place", [](auto&, auto& file) { fs::create_symlink("normal.png", file); },
         std::strerror(ELOOP)},
        {"a link loop in the folder's place",
         [](auto& place, auto&) {
             const fs::path link = fs::path(place).parent_path();
             fs::remove_all(link);
             fs::create_symlink(link.filename(), link);
         },
         std::strerror(ELOOP), true},
        {"no room left for it, as on a full disk", [&](auto&, auto&) { limit.impose(MorePicturesThanSettings); },
         std::strerror(EFBIG)}};
    const auto mend = [&] {
        limit.lift();
        fs::remove_all(fs::path(folder).parent_path());
    };

    gotoGame(MainMap);
    std::size_t told = getNotices().size();
    ASSERT_EQ(told, 0u);
    std::vector<std::string> toldFaults;
    std::vector<std::string> madeFaults;
    for (const PictureFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        fs::remove(picture);
        fault.make(folder, picture);
        // The pet's new place is saved in the settings, which succeed between the two failures of the picture.
        for (const float x : {350.0f, 700.0f}) {
            enterRoom();
            drag(pet(1), {x, 400});
            leaveRoom();
        }
        const std::vector<Notice>& notices = getNotices();
        EXPECT_EQ(notices.size(), told + 1);
        for (auto notice = notices.begin() + static_cast<std::ptrdiff_t>(told); notice != notices.end(); ++notice) {
            EXPECT_EQ(notice->kind, Notice::Kind::SaveFailed);
            toldFaults.push_back(notice->detail);
        }
        madeFaults.push_back((fault.toldAsFolder ? folder : picture) + ": " + fault.reason);
        told = notices.size();

        mend();
        enterRoom();
        leaveRoom();
        EXPECT_EQ(getNotices().size(), told);
        const auto written = Image::load(picture);
        ASSERT_TRUE(written);
        EXPECT_EQ(written->getSize(), find(room(1))->getContentSize());
    }
    // Each fault that a row made, and nothing else, in the words of the failing call.
    EXPECT_EQ(toldFaults, madeFaults);
}

/// A fault is told by the first file that fails for its reason. A file that was saving and fails for another reason
/// while the first fault lasts is a new fault, and the others that fail for a told reason, as on a full disk, are not.
TEST_F(Rooms, TellASecondFaultWhileTheFirstLasts)
{
    namespace fs = std::filesystem;
    const std::string house2 = getDataFolder() + "Game/HouseFile/House002/normal.png";
    const std::string house1 = getDataFolder() + "Game/HouseFile/House001/normal.png";
    const std::string settingsFile = getDataFolder() + SettingsFileName;
    const auto visit = [&](int house, float x) {
        enterRoom(house);
        drag(pet(house), {x, 400});
        leaveRoom();
    };
    const auto newDetails = [&](std::size_t& seen) {
        std::vector<std::string> details;
        const std::vector<Notice>& notices = getNotices();
        for (std::size_t index = seen; index < notices.size(); ++index) {
            EXPECT_EQ(notices[index].kind, Notice::Kind::SaveFailed);
            details.push_back(notices[index].detail);
        }
        seen = notices.size();
        return details;
    };

    gotoGame(MainMap);
    fs::create_directories(folderOf(house2));
    fs::remove(house2);
    ASSERT_EQ(mkfifo(house2.c_str(), 0644), 0);
    std::size_t seen = 0;
    visit(2, 350);
    EXPECT_THAT(newDetails(seen), ElementsAre(house2 + ": it is a FIFO, not a regular file"));

    // The settings, which saved the pet's place a moment ago, fail now, and so does the picture of house 1, for the
    // same reason, which is not told again.
    FileSizeLimit limit(100);
    visit(2, 700);
    visit(1, 700);
    EXPECT_THAT(newDetails(seen), ElementsAre(settingsFile + ": " + std::strerror(EFBIG)));
    visit(2, 350);
    EXPECT_THAT(newDetails(seen), IsEmpty());

    // Once the told file is saved, the same reason is told again, by a file that still fails for it.
    limit.lift();
    ASSERT_TRUE(Settings::instance().flush());
    limit.impose(100);
    enterRoom(1);
    leaveRoom();
    EXPECT_THAT(newDetails(seen), ElementsAre(house1 + ": " + std::strerror(EFBIG)));

    limit.lift();
    fs::remove(house2);
    visit(2, 700);
    visit(1, 700);
    EXPECT_THAT(newDetails(seen), IsEmpty());
    EXPECT_TRUE(Image::load(house2));
    EXPECT_TRUE(Image::load(house1));
    Settings saved;
    saved.open(settingsFile);
    for (const char* key : {"Role001_Dress_PosX", "Role002_Dress_PosX"}) {
        ASSERT_TRUE(saved.find(key)) << key;
        EXPECT_EQ(saved.getFloat(key), Settings::instance().getFloat(key)) << key;
    }
}

TEST_F(Rooms, SurviveAMonkey)
{
    leaveGift(PropGift, 9, 3);
    for (const int prop : {1, 2, 3, 4})
        ownProp(prop);
    for (const int prop : {5, 6, 7, MusicBox})
        placeProp(prop, {prop * 120, 200});
    settings().setInt("House001_Paper001_Location", InBar);
    settings().setInt("House001_Paper002_Location", InBar);
    gotoGame(MainMap);
    tap(room(1));

    const Query wayOut = withFile("Items/Gift/") || named("levelButton") || named("backButton");
    runMonkey(8, 90, {.backKeysPerMinute = 0, .avoided = wayOut, .until = [&] { return getGameNumber() != MainMap; }});
    wait(3);
    if (shows("houseUI")) {
        expectBarInOrder();
        EXPECT_EQ(count(placedProp() || (ofClass("DScrollItem") && withFile("Items/Prop/"))), 9);
    }
    runMonkey(9, 60, {.backKeysPerMinute = 20, .avoided = wayOut});
    expectTheMapToTakeATouch();
    EXPECT_GE(saved("Role001_LvNumber"), 5);
}

}  // namespace
}  // namespace tavro
