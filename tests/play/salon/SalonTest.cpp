/*
 * Plays the salon, game 1, through its steps and checks what each one needs, shows and saves.
 * SalonWalkthrough does most of the touching: its reach methods play up to a given step, and a
 * test goes on from there, often by hand with down, slide and up. Results are read from the
 * pictures on the pet, from colours on the screen and from the saved dress. The last fixtures
 * split the game into stages that have to work after a toddler has played with the screen.
 */
#include "engine/core/Text.h"
#include "games/p001/Vote.h"
#include "pet/Role.h"
#include "play/NodeFacts.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/SalonWalkthrough.h"
#include "services/Common.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::EndsWith;

constexpr int Game = 1;

// Opaque, with blue well over red and red well over green. For example 150, 60, 200 passes, as 200
// > 180 and 150 > 110, while a grey fails on both counts.
bool isPurple(Color4 color)
{
    return color.a == Opaque && color.b > color.r + 30 && color.r > color.g + 50;
}

bool isRed(Color4 color)
{
    return color.a == Opaque && color.r > 2 * color.g && color.r > 2 * color.b;
}

class Salon : public PlayTest {
protected:
    /// Votes rightly in so many rounds, and answers how many lamps are lit at the end.
    int finishShow(int rightVotes)
    {
        // A right vote is held back until the rounds left are just enough for those still owed, so
        // the wrong ones come first. With three rounds and two right votes the calls are false,
        // true, true, provided that vote() returns what it was given. The count goes down only
        // when it returns true, and a request for 0 never votes rightly, as roundsLeft stays above
        // 0.
        for (int roundsLeft = p001::RoundCount; roundsLeft > 0; --roundsLeft)
            rightVotes -= salon.vote(rightVotes >= roundsLeft) ? 1 : 0;
        waitFor(ofClass("GameFinishDialog"));
        return count(withFile("Light_on.png"));
    }

    static RoleDressStruct savedDress(int pet) { return *Role::getDressData()->getOneHouseData(pet); }

    SalonWalkthrough salon{*this};
};

TEST_EVERY_SHAPE(Salon, PlaysToThreeStars)
{
    const int width = static_cast<int>(getScreenSize().width);
    int picture = 0;
    const auto shoot = [&](const std::string& moment) {
        screenshot(formatText("salon/%d-%02d-%s", width, ++picture, moment.c_str()));
        if (const auto rack = find("rack"); rack && moment == "pupils") {
            EXPECT_LT(centerOf(*rack).x, worldBoxOf(*find("bgLayer02")).right()) << "the list is beside the salon";
        }
        if (moment == "eyeliner" && getScreenSize() == DefaultScreenSize) {
            wait(0.9);
            showcase("salon");
        }
    };
    gotoGame(Game);
    SalonWalkthrough(*this, shoot).reachShow();
    // These votes go through the fixture's own walkthrough, which has no shoot callback. Both
    // drive the same player, so it takes over where the other stopped.
    for (int round = 0; round < p001::RoundCount; ++round)
        salon.vote(true);
    wait(1.1);
    shoot("vote");
    waitUntil("three lamps", [&] { return count(withFile("Light_on.png")) == 3; });
    wait(0.6);
    shoot("judges");
    waitFor(ofClass("GameFinishDialog"));
}

/// A layout that has every node by name, but not what a step takes by order or by kind.
class SalonDamaged : public Salon, public testing::WithParamInterface<LayoutDamage> {};

TEST_P(SalonDamaged, IsLeftForTheMapWithAMissThatNamesTheNode)
{
    // Built as it was, the salon would crash or throw at the step that takes them.
    expectLeftForTheMap("game/json/P001_makeup.json", GetParam(), [&] {
        gotoGame(Game);
        salon.playToEnd();
    });
}

INSTANTIATE_TEST_SUITE_P(
    , SalonDamaged,
    testing::Values(
        LayoutDamage{"WithoutTheStagesOfThePaste", [](LayoutEdit& layout) { return layout.remove("layer_03"); }, "",
                     "plaster"},
        LayoutDamage{"WithAPieceOfTheMaskThatIsNoSprite",
                     [](LayoutEdit& layout) { return layout.retype("dab03", "PanelObjectData"); }, "dab03", "face"},
        LayoutDamage{"WithAStandForOneSideOnly", [](LayoutEdit& layout) { return layout.remove("player_02"); }, "",
                     "playerLayer"},
        LayoutDamage{"WithEmptyLists", [](LayoutEdit& layout) { return layout.empty("roll"); }, "", "roll"}),
    nameOfDamage);

TEST_F(Salon, ThePetKeepsItsLookInItsRoomAfterARestart)
{
    inEarlierRun([&] {
        gotoGame(Game, 2);
        salon.reachShow();
        EXPECT_EQ(finishShow(0), 1);
    });
    for (const char* key : {"Main_First_Teach", "playerSurveyAge", "playerSurveyGender"})
        settings().setBool(key, true);
    gotoGame(MainMap, 2);
    tap("room_02");
    waitFor("houseUI");
    wait(2);

    const Role& pet = findPet("room_02");
    waitUntil("the eyeliner", [&] { return pictureIn(pet, "eye01").ends_with("clothes12_1_eye01.png"); });
    EXPECT_THAT(pictureIn(pet, "eyeballl"), EndsWith("clothes02_eyeballl.png"));
    EXPECT_THAT(pictureIn(pet, "eyeballr"), EndsWith("clothes03_eyeballr.png"));
    EXPECT_THAT(pictureIn(pet, "paint"), EndsWith("clothes02_paint.png"));
    const auto hair = Image::load(pictureIn(pet, "dress10"));
    ASSERT_TRUE(hair);
    EXPECT_GT(std::ranges::count_if(hair->pixels(), isPurple), 50000);
    screenshot("salon/at-home");
}

TEST_F(Salon, BackKeyLeavesInMidDragAndKeepsWhatWasSaved)
{
    gotoGame(Game);
    salon.reachPupils();
    const Vec2 item = salon.scrollTo("cooleyesLayer", 1);
    down(item);
    slide(item - Vec2(150, 0));
    // The finger is still down here and is lifted only when the map is there, so the release
    // reaches a scene that never saw the press. The pupil stays 0, as a drag without a drop saves
    // nothing, while the eyeliner of the step before is kept.
    backToMap();
    up();
    EXPECT_EQ(savedDress(1).getEyeLine(), 5);
    EXPECT_EQ(savedDress(1).getPupilLeft(), 0);
}

TEST_F(Salon, TheMasksClockFallsSilentWhenTheSalonIsLeft)
{
    gotoGame(Game);
    salon.fillBowl(1, 1);
    salon.pressNext();
    salon.stir();
    salon.dipIntoDish();
    const Query clock = withFile("clock/clock");
    const Rect face = Rect::around(waitFor("roleLayer/face")->getWorldPosition(), {380, 300});
    down(face.center());
    // Scrubbing stops as soon as the clock shows, and ten passes are the limit, so a mask that
    // never gets that far fails at the assertion below instead of hanging.
    for (int pass = 0; pass < 10 && !shows(clock); ++pass)
        scrub(face, 36, [&] { return shows(clock); });
    up();
    ASSERT_TRUE(shows(clock));

    // The clock begins to tick while the screen fades to the loading screen.
    press(Key::Back);
    waitForGame(MainMap);
    wait(1);
    EXPECT_FALSE(Common::sound.isPlaying("P001:005"));
}

TEST_F(Salon, MaskNeedsBothStocksAndTwelveHalfTurnsOneWay)
{
    gotoGame(Game, 3);
    drag(named("a_01/icon") && touchable(), Vec2(420, 740));
    tap(named("b_04/icon") && touchable());
    wait(3);
    EXPECT_FALSE(shows(nextButton())) << "the base was dropped beside the bowl";
    screenshot("salon/hint");
    salon.fillBowl(2, 1);
    salon.pressNext();

    const Query stick = named("stick") && touchable();
    waitFor(stick);
    down(locate("bowlLayer/plaster") + Vec2(100, 0));
    // Seven swings forward and seven back cancel out. Were the distance counted without its
    // direction, 14 times 0.4 would come to 5.6, as much as the one-way stir below that does bring
    // layer_02.
    for (int swing = 0; swing < 14; ++swing)
        stir("bowlLayer/plaster", swing % 2 == 0 ? 0.4f : -0.4f);
    EXPECT_FALSE(shows("layer_02"));
    stir("bowlLayer/plaster", 5.6f);
    EXPECT_TRUE(shows("layer_02") && !shows("layer_03"));
    // The two one-way stirs make 5.6 + 0.8 = 6.4 turns, or 12.8 half turns, so the twelfth falls
    // within this one. After the first there were only 11.2.
    stir("bowlLayer/plaster", 0.8f);
    up();
    EXPECT_TRUE(shows("layer_03"));
    EXPECT_FALSE(shows(stick));

    salon.dipIntoDish();
    EXPECT_TRUE(shows(withFile("plasterPic/21.png")));
    salon.daub();
    waitFor(named("towel") && touchable());
    screenshot("salon/masked-bunny");
    salon.wipe();
    tap(named("hairstyleUI/button_02") && touchable());
    tap("hairstyleUI/button_02");
    wait(5);
    EXPECT_FALSE(shows(nextButton())) << "one button twice is no pair";
}

TEST_F(Salon, TheHoodComesDownOnThePetBesideTheChartAndTheKeys)
{
    gotoGame(Game);
    bool seen = false;
    SalonWalkthrough walkthrough(*this, [&](const std::string& moment) {
        if (moment != "hood")
            return;
        // A failed ASSERT leaves only the callback, and a callback that is never called checks
        // nothing, so the flag has to prove at the end that the hood was seen.
        seen = true;
        const Rect hood = worldBoxOf(*find("hoodLayer/hood"));
        ASSERT_TRUE(hood.intersects(worldBoxOf(*find(ofClass("Role") && inside("roleLayer")))));
        for (const char* uncovered : {"tips", "hairstyleUI/button_01", "hairstyleUI/button_02", "hairstyleUI/button_03",
                                      "hairstyleUI/button_04"})
            EXPECT_FALSE(hood.intersects(worldBoxOf(*find(uncovered)))) << uncovered;
    });
    walkthrough.fillBowl(1, 1);
    walkthrough.pressNext();
    walkthrough.stir();
    walkthrough.dipIntoDish();
    walkthrough.daub();
    walkthrough.wipe();
    // The heart key, pressed, shows its halo nearest the hood.
    walkthrough.dryHair(1, 3);
    EXPECT_TRUE(seen);
}

TEST_F(Salon, DyeLandsUnderTheBrushAndEarlierColoursStay)
{
    setScreenSize({2340, 1080});
    gotoGame(Game, 3);
    salon.reachHairColor();
    salon.turnWheel(1);
    salon.dyeHair(0.3f);
    salon.turnWheel(-3);

    Role& pet = findPet("roleLayer");
    // The spot on the hair is worked out from a bone, which moves with the animation, so the pet
    // has to be idle before the bone is read.
    waitUntil("a calm pet", [&] { return pet.getAnimationName() == "aniIdle01"; });
    const Vec2 crown = pet.getBoneWorldPosition("toufa") + Vec2(10, 10);
    EXPECT_FALSE(isPurple(colorAt(crown)));
    // The grip is the offset from the spot that the tool works on to the finger, so it is added to
    // the target to bring the brush itself there.
    const Vec2 grip = salon.grabTool("brush");
    slide(crown + grip, 0.1);
    up();
    wait(0.3);
    EXPECT_TRUE(isPurple(colorAt(crown)));
    EXPECT_FALSE(isPurple(colorAt(crown + Vec2(45, 0))));
    EXPECT_TRUE(isRed(colorAt(crown + Vec2(-140, -30))));
    screenshot("salon/streaks");

    salon.pressNext();
    salon.drawEyeliner(6);
    salon.pressNext();
    salon.tapPupil(12);
    salon.tapPupil(12);
    salon.pressNext();
    salon.rubFacePaint();
    salon.pressNext();
    EXPECT_EQ(finishShow(1), 2);
}

TEST_F(Salon, SavesThePupilsLastSentEvenInFlight)
{
    gotoGame(Game, 4);
    salon.reachPupils();
    const Vec2 item = salon.scrollTo("cooleyesLayer", 4);
    const Role& pet = findPet("roleLayer");
    down(item);
    slide(item - Vec2(150, 0));
    slide(pet.getSlotWorldPosition("eyeballr") + Vec2(30, 0));
    move(pet.getSlotWorldPosition("eyeballr") + Vec2(20, 0));
    up();
    wait(1);
    EXPECT_THAT(pictureIn(pet, "eyeballr"), EndsWith("clothes04_eyeballr.png"));
    EXPECT_FALSE(shows(nextButton()));

    // The pupils go to the eyes in turn, so after 1, 2, 3 and then 4 the left eye ends with 3 and
    // the right one with 4.
    for (const int style : {1, 2, 3})
        salon.tapPupil(style);
    waitFor(nextButton());
    salon.tapPupil(4);
    salon.pressNext();
    // The fourth pupil is still on its way when next is pressed, and its landing must not bring
    // the button back.
    EXPECT_FALSE(waitAtMost(2, [&] { return shows(nextButton()); }));
    EXPECT_EQ(savedDress(4).getPupilLeft(), 3);
    EXPECT_EQ(savedDress(4).getPupilRight(), 4);

    salon.rubFacePaint();
    salon.pressNext();
    EXPECT_EQ(finishShow(3), 3);
}

TEST_F(Salon, PaintsTheLaterOfTwoQuickChoices)
{
    gotoGame(Game, 5);
    salon.reachFacePaint();
    salon.chooseFacePaint(2);
    wait(0.1);
    // This choice follows after 0.1 s, when the first may still be under way. Should the first
    // finish last, it must not cover the second.
    salon.chooseFacePaint(3);
    wait(2);
    EXPECT_THAT(pictureIn(findPet("roleLayer"), "paint2"), EndsWith("clothes03_paint.png"));
    screenshot("salon/preview");

    const Vec2 grip = salon.grabTool("penLayer");
    slide(salon.locateCanvas("paint") + grip);
    up();
    wait(1);
    EXPECT_FALSE(shows(nextButton())) << "one stroke is not enough";
    salon.rubFacePaint();
    salon.pressNext();
    EXPECT_EQ(savedDress(5).getFace(), 3);

    waitFor(named("touchLayer") && touchable());
    drag("rate_UI/button01", "rate_UI/button02");
    EXPECT_FALSE(shows(withFile("vote_finish_s.png"))) << "a drag is no vote";
    EXPECT_EQ(finishShow(2), 2);
}

class SalonInSteps : public Salon {
protected:
    // Each action has to cope with work that is partly done already, because the toddler plays
    // before it. That is why some of them look at the screen first and skip or count what is
    // there.
    const std::vector<Stage> stages{
        {1, 20,
         [this] {
             salon.fillBowl(4, 3);
             salon.pressNext();
         }},
        {1, 2,
         [this] {
             salon.stir();
             salon.dipIntoDish();
         }},
        {2, 2,
         [this] {
             if (!shows(named("towel") && touchable()))
                 salon.daub();
             salon.wipe();
         }},
        {3, 15,
         [this] {
             // The toddler may have left the first button of a pair pressed.
             for (int button = 1; shows(named("button_01") && touchable()); ++button)
                 tap(formatText("hairstyleUI/button_%02d", button));
             salon.pressNext();
         }},
        {4, 10,
         [this] {
             salon.dyeHair();
             salon.pressNext();
         }},
        {5, 20,
         [this] {
             salon.drawEyeliner(1);
             salon.pressNext();
         }},
        {6, 20,
         [this] {
             salon.tapPupil(1);
             salon.tapPupil(2);
             salon.pressNext();
         }},
        {7, 20,
         [this] {
             salon.rubFacePaint();
             salon.pressNext();
         }},
        {8, 10,
         [this] {
             // Votes already cast are counted from their marks: with two marks the loop starts at
             // 2, and with all of them it only waits for the dialog.
             for (int round = count(withFile("vote_finish_s.png")); round < p001::RoundCount; ++round)
                 salon.vote(true);
             waitFor(ofClass("GameFinishDialog"));
         }},
    };
};

TEST_F(SalonInSteps, NoStepIsLockedByAToddler)
{
    gotoGame(Game, 2);
    romp(stages, 5);
}

class SalonAtEachStep : public SalonInSteps, public testing::WithParamInterface<std::size_t> {};

// The end of the range is left out, so this gives 0 to 8, one index for each of the nine stages
// above. Adding or removing a stage needs a change here.
INSTANTIATE_TEST_SUITE_P(, SalonAtEachStep, testing::Range<std::size_t>(0, 9));

TEST_P(SalonAtEachStep, IsLeftAfterAToddler)
{
    gotoGame(Game, 2);
    rompAt(GetParam(), stages, 5);
}

}  // namespace
}  // namespace tavro
