/*
 * Plays games, opens gifts and dresses rooms through the progress records, then checks what the
 * next run of the game would find on disk. The records are shared by the whole process, so the
 * fixtures reset them before a test relies on them. Most tests change the records, reopen the
 * settings file and compare fresh records or raw keys with what was done. One fixture goes further
 * and has a process killed in the middle of its saves, to show that a gift is stored whole or not
 * at all.
 */
#include "data/Umeng.h"
#include "data/progress/BigRoomLevelUpData.h"
#include "data/progress/DataManager.h"
#include "data/progress/RoleDressData.h"
#include "data/progress/RoleLevelData.h"
#include "data/progress/RolePositionData.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/files/TemporaryFolder.h"
#include "support/KilledSaver.h"
#include "support/PlatformTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

namespace tavro {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The game reads its records once a run, and one process may run several tests.
void readRecordsAgain()
{
    *DataManager::getGameData() = GameData();
    *DataManager::getGiftData() = GiftData();
    *DataManager::getPaperData() = PaperData();
    *DataManager::getPropData() = PropData();
    *RoleLevelData::getInstance() = RoleLevelData();
    *Umeng::getInstance() = Umeng();
}

class ProgressTest : public PlatformTest {
protected:
    // The records outlive a test, while the fixture is made anew for each one.
    ProgressTest() { readRecordsAgain(); }

    /// Forgets what has not reached the disk. The game's records, and those that are made afterwards, see what the
    /// next run would.
    void reopenSettings()
    {
        // The file has to be opened before the records are reset, since they take their values
        // from the settings.
        Settings::instance().open(settingsFile);
        readRecordsAgain();
    }

    // The gift is opened after each win because a waiting one keeps further games in that house
    // from counting.
    static void winAndOpen(int house, int game)
    {
        DataManager::gameFinsih(house, game, 3);
        DataManager::openOneHouseGift(house);
    }

    const std::string settingsFile = saves.path() + SettingsFileName;
};

// Each seed gives another order of plays.
class AnySeed : public ProgressTest, public testing::WithParamInterface<std::uint32_t> {};
INSTANTIATE_TEST_SUITE_P(, AnySeed, testing::Values(1, 2, 3));

TEST_P(AnySeed, EighteenPlaysInAnyOrderFurnishAHouse)
{
    Random random(GetParam());
    for (int house = 1; house <= 5; ++house) {
        std::vector<int> games;
        // Every game from 1 to 6 comes up three times, and each play is inserted at a random place
        // among those before it.
        for (int play = 0; play < 18; ++play)
            games.insert(games.begin() + random.below(play + 1), play % 6 + 1);
        for (const int game : games) {
            // Checked before each of the 18 plays, so a house that was complete too early would
            // fail.
            EXPECT_FALSE(DataManager::hasAllPropAndPaper(house));
            winAndOpen(house, game);
        }
    }
    // One win more than needed, which must not report the finished decoration a second time.
    winAndOpen(1, 1);

    reopenSettings();
    for (int house = 1; house <= 5; ++house) {
        // Two wallpapers and 16 props make 18 items, one for each play.
        EXPECT_EQ(PaperData().getOneHouseTotal(house), 2);
        EXPECT_EQ(PropData().getOneHouseTotal(house), 16);
    }
    // Covers all five houses and the extra win, so each event may appear just once in the whole
    // run.
    const auto events = takeRequests();
    EXPECT_THAT(events, Contains("43 defaultDecoAll").Times(1));
    EXPECT_THAT(events, Contains("43 decoAll").Times(1));
}

TEST_F(ProgressTest, AGameBringsAWallpaperAPropItsBadgeAndThenOnlyStars)
{
    GiftData& gifts = *DataManager::getGiftData();
    std::vector<int> types;
    for (int play = 1; play <= 5; ++play) {
        DataManager::gameFinsih(2, 4, 2);
        types.push_back(gifts.getGiftType(2));
        // Both sides are truth values: the gift is the game's badge on the third play and on no
        // other.
        EXPECT_EQ(gifts.getGiftIndex(2) == DScrollUtil::getBadgeNumber(4), play == 3);
        EXPECT_EQ(gifts.getGiftLevel(2), 2);
        DataManager::openOneHouseGift(2);
    }
    // A wallpaper is type 1 and a prop type 2, the badge included. Type 0 brings stars alone.
    EXPECT_THAT(types, ElementsAre(1, 2, 2, 0, 0));
    // Five games were played, but the stored count stands at 4.
    EXPECT_EQ(Settings::instance().getInt("House002_Game004_PlayTimes"), 4);
}

TEST_F(ProgressTest, NeitherALostGameNorOneBesideAWaitingGiftCounts)
{
    // No stars means a lost game.
    DataManager::gameFinsih(1, 1, 0);
    EXPECT_EQ(DataManager::getGameData()->getHouseTotalPlayTimes(1), 0);
    DataManager::gameFinsih(1, 1, 1);
    // The gift of game 1 is still waiting, so this win changes neither the count nor the game that
    // the gift belongs to.
    DataManager::gameFinsih(1, 2, 3);
    EXPECT_EQ(DataManager::getGameData()->getHouseTotalPlayTimes(1), 1);
    EXPECT_EQ(DataManager::getGiftData()->getGiftGame(1), 1);
}

TEST_F(ProgressTest, OpeningAGiftReachesTheDiskWholeOrNotAtAll)
{
    DataManager::gameFinsih(1, 1, 3);
    // Nothing can be written while the folder is away.
    const std::string folder = std::filesystem::path(saves.path()).parent_path();
    std::filesystem::rename(folder, folder + ".away");
    // A plain file takes the folder's place, so that saving cannot succeed by creating the folder
    // again.
    Files::writeAtomically(folder, "not a folder");
    DataManager::openOneHouseGift(1);
    std::filesystem::remove(folder);
    std::filesystem::rename(folder + ".away", folder);

    reopenSettings();
    // The disk still has the state before the opening: the gift waits with its three stars, and
    // neither wallpaper nor hearts have arrived.
    EXPECT_EQ(GiftData().getGiftLevel(1), 3);
    EXPECT_EQ(PaperData().getOneHouseTotal(1), 0);
    EXPECT_EQ(RoleLevelData().getOneHouseNumber(1), 0);
}

/// A gift of prop 5 from the third play of game 4, with five stars for pet 2.
void leaveGiftOfFiveStars()
{
    // Two plays are on record, so the gift added below belongs to the third. The records are reset
    // in between to take up the new count.
    Settings::instance().setInt("House002_Game004_PlayTimes", 2);
    readRecordsAgain();
    DataManager::getGiftData()->addGift(2, 5, DataUtil::GiftTypeProp, 3, 4);
}

TEST_F(ProgressTest, AGiftSavesItsHeartsWithItsItemUpToTheTopLevel)
{
    // Five hearts are added but stop at 90: 2 becomes 7, 88 becomes 90 and not 93, and 95, already
    // above, stays as it is.
    for (const auto& [before, after] : {std::pair{2, 7}, {88, 90}, {95, 95}}) {
        Settings::instance().setInt("Role002_LvNumber", before);
        // Takes the prop away again, so that every round can give it anew.
        Settings::instance().setInt("House002_Prop005_Location", 0);
        leaveGiftOfFiveStars();
        EXPECT_EQ(DataManager::getGiftStarNumber(2), 5);
        DataManager::openOneHouseGift(2);
        EXPECT_EQ(DataManager::getGiftStarNumber(2), 0);

        // Whoever shows the stars arriving learns which hearts they bring, once.
        RoleLevelData& pets = *RoleLevelData::getInstance();
        // The hearts really gained, which is 5, 2 and 0 in the three rounds. Taking them clears
        // them, as the next line checks.
        EXPECT_EQ(pets.takeOneHouseNumberAhead(2), after - before) << before;
        EXPECT_EQ(pets.takeOneHouseNumberAhead(2), 0);

        reopenSettings();
        EXPECT_EQ(RoleLevelData().getOneHouseNumber(2), after) << before;
        EXPECT_EQ(GiftData().getGiftLevel(2), 0);
        EXPECT_TRUE(PropData().hasData(2, 5));
    }
}

TEST_F(ProgressTest, TheRoomAndThePetAreSavedUnderTheirKeys)
{
    PropData& props = *DataManager::getPropData();
    PaperData& papers = *DataManager::getPaperData();
    // Showing a prop is refused until it has been added.
    EXPECT_FALSE(props.showOneInHouse(3, 12, {}, 0)) << "it is not owned";
    props.wirteNew(3, 12);
    props.addNew(3, 12);
    props.showOneInHouse(3, 12, {10, 20}, 7);
    props.saveOneScale(3, 12, 1.5f, false);
    props.saveOneRotation(3, 12, 30, true);
    for (const int paper : {1, 2}) {
        papers.wirteNew(3, paper);
        papers.addNew(3, paper);
        // The result is the wallpaper that hung there before: 0 for none, then 1.
        EXPECT_EQ(papers.changePaper(3, paper), paper - 1);
    }
    RoleDressData::getInstance()->setOneHouseFace(3, 4);
    RolePositionData::getInstance()->setOneHousePosition(3, {300, 40});

    reopenSettings();
    // A location of 2 means shown and 1 means owned but put away, which is why wallpaper 1 drops
    // to 1 once wallpaper 2 hangs.
    const std::pair<const char*, float> saved[] = {
        {"House003_Prop012_Location", 2},  {"House003_Prop012_PosX", 10},     {"House003_Prop012_PosY", 20},
        {"House003_Prop012_Zoder", 7},     {"House003_Prop012_Scale", 1.5f},  {"House003_Prop012_Rotation", 30},
        {"House003_Paper001_Location", 1}, {"House003_Paper002_Location", 2}, {"Role003_Dress_FacePaint", 4},
        {"Role003_Dress_PosX", 300},       {"Role003_Dress_PosY", 40},
    };
    for (const auto& [key, value] : saved)
        EXPECT_EQ(Settings::instance().getFloat(key), value) << key;
}

TEST_F(ProgressTest, DamagedValuesCostNoOtherProgress)
{
    // Sound values stand between the damaged ones on purpose, such as the prop's place beside its
    // broken scale and the coat beside an impossible hat.
    Files::writeAtomically(settingsFile, R"({
        "House001_GiftIndex": 99, "House001_GiftType": 2, "House001_GiftLevel": 2, "House001_GiftGame": 77,
        "House001_Prop001_Location": 2, "House001_Prop001_PosX": 55, "House001_Prop001_Scale": "big",
        "House001_Game001_PlayTimes": -8, "Role001_LvNumber": -5, "Role002_LvNumber": 10,
        "Role001_ForHouseNumber": 1e30, "Role001_Dress_Hat": 4000, "Role001_Dress_Coat": 2,
        "Role001_Dress_PosUseful": true, "Role001_Dress_PosX": "nan", "Role001_Dress_PosY": 3})");
    reopenSettings();

    // The gift names an item and a game that do not exist, yet it keeps its stars and can be
    // opened.
    EXPECT_EQ(DataManager::getGiftData()->getGiftLevel(1), 2);
    DataManager::openOneHouseGift(1);
    const PropStruct prop(1, 1);
    EXPECT_TRUE(prop.isShown());
    EXPECT_EQ(prop.getX(), 55);
    // An unreadable scale falls back to 1, while the position read above survives.
    EXPECT_EQ(prop.getS(), 1);
    EXPECT_EQ(GameData().getGamePlayTimes(1, 1), 0);
    // Negative hearts count as the lowest level, and the ten hearts of the other pet still give
    // level 3.
    EXPECT_EQ(RoleLevelData().getOneHouseLv(1).level, 1);
    EXPECT_EQ(RoleLevelData().getOneHouseLv(2).level, 3);
    EXPECT_LE(BigRoomLevelUpData().getOneHouseNumber(1), 100);
    EXPECT_EQ(RoleDressStruct(1).getHat(), 0);
    EXPECT_EQ(RoleDressStruct(1).getCoat(), 2);
    // One coordinate is no number, so the whole position is refused although its flag says that it
    // can be used.
    EXPECT_FALSE(RolePositionData().getOneHouseUseful(1));
}

/// Odd saves leave the gift, even ones open it. Each should reach the disk whole: the gift, its prop and its hearts.
class KilledGift : public testing::Test {
protected:
    static constexpr int FirstHearts = 2;
    static constexpr int HeartsOfAGift = 5;

    /// The number of the save that the folder holds.
    int open()
    {
        Settings::instance().open(path);
        readRecordsAgain();
        const int found = Settings::instance().getInt("save");
        // An odd save must show 2 hearts, a gift of three stars and no prop; an even one 7 hearts,
        // no gift and the prop. A mixture means that a save was torn apart.
        const bool opened = found % 2 == 0;
        EXPECT_EQ(RoleLevelData::getInstance()->getOneHouseNumber(2), FirstHearts + (opened ? HeartsOfAGift : 0))
            << "Save " << found;
        EXPECT_EQ(DataManager::getGiftData()->getGiftLevel(2), opened ? 0 : 3) << "Save " << found;
        EXPECT_EQ(DataManager::getPropData()->hasData(2, 5), opened) << "Save " << found;
        return found;
    }

    // The result tells whether the save went through. Opening a gift reports nothing, so that case
    // counts as done.
    static bool save(int number)
    {
        // It goes into the write of the gift.
        Settings::instance().setInt("save", number);
        if (number % 2 == 0) {
            DataManager::openOneHouseGift(2);
            return true;
        }
        // So that the same gift can come again.
        Settings::instance().setInt("House002_Prop005_Location", 0);
        Settings::instance().setInt("Role002_LvNumber", FirstHearts);
        leaveGiftOfFiveStars();
        return Settings::instance().flush();
    }

    const TemporaryFolder folder;
    const std::string path = folder.path() + SettingsFileName;
};

TEST_F(KilledGift, LosesNoHeartOfAnOpenedGift)
{
    constexpr int Kills = 100;
    Settings::instance().open(path);
    // A file without a save number reads as save 0, which is even, so the starting state has to
    // look like a gift already opened.
    Settings::instance().setInt("Role002_LvNumber", FirstHearts + HeartsOfAGift);
    Settings::instance().setInt("House002_Prop005_Location", 1);
    ASSERT_TRUE(Settings::instance().flush());

    // The fixed seed repeats the same sequence of draws in every run.
    std::minstd_rand random(1);
    std::uniform_real_distribution share(0.0, 1.0);
    int found = 0;
    // The checks inside open() do not end the test by themselves, so the loop looks for failures.
    for (int round = 0; round < Kills && !HasFailure(); ++round) {
        const int completed = killWhileSaving([&] { return open(); }, save, share(random));
        found = open();
        // One more than the last completed save is right too: the write reached the disk, but the
        // process died before it could say so.
        ASSERT_TRUE(found == completed || found == completed + 1) << "Found save " << found << " after " << completed;
    }
    // Fewer saves than kills would mean that the process mostly died before it had saved anything.
    EXPECT_GE(found, Kills) << "Too few gifts were opened to tell";
}

TEST_F(ProgressTest, LevelsRiseAtTheirThresholds)
{
    RoleLevelData pets;
    // The pairs lie on both sides of a threshold, such as 9 and 10 or 89 and 90, and the last lies
    // far above the top.
    for (const auto& [hearts, level] : {std::pair{3, 1}, {4, 2}, {9, 2}, {10, 3}, {89, 8}, {90, 9}, {500, 9}}) {
        // Adds only the difference, so the total is exactly the number in the pair.
        pets.addOneHouseNumber(1, hearts - pets.getOneHouseNumber(1));
        EXPECT_EQ(pets.getOneHouseLv(1).level, level) << hearts;
        EXPECT_EQ(pets.getOneHouseLv(1).isTop, level == 9);
    }
    for (const auto& [points, level] : {std::pair{3, 0}, {4, 1}, {11, 1}, {12, 2}, {24, 3}, {100, 3}})
        EXPECT_EQ(BigRoomLevelUpData::calculateLevel(points).level, level) << points;
}

TEST_F(ProgressTest, AFinishedGameIsReportedAndEachMilestoneOnce)
{
    Umeng& analytics = *Umeng::getInstance();
    analytics.gameIn(6);
    runFor(4);
    analytics.gameFinish(6, 3);
    const std::string name = GameUtil::getGameName(6);
    EXPECT_THAT(takeRequests(),
                ElementsAre("43 gameIn," + name, "43 gameFinish," + name, "43 gameWin," + name,
                            "43 pertime_P006,(30 , 60]", "43 p006_heart,heart3", "43 gameTime,day0_time1"));

    // Together with the game finished above this makes 20, so a single step passes two milestones
    // and both are reported.
    analytics.addFinishTimesForFreeModel(19);
    EXPECT_THAT(takeRequests(), ElementsAre("43 game_10", "43 game_20"));
    reopenSettings();
    // A new object has to learn from the disk that 10 and 20 were reported, so only the third
    // milestone follows.
    Umeng().addFinishTimesForFreeModel(10);
    EXPECT_THAT(takeRequests(), ElementsAre("43 game_30"));
}

}  // namespace
}  // namespace tavro
