/*
 * Plays the bath game through its touches and checks what it shows, saves and awards. The fixture
 * hands itself to a walkthrough, which drives the game in a fixed order: washing, photos in the
 * studio, the lesson at the easel, then stickers. Tests leave that path where they need a finer
 * touch, such as a cancelled stroke or a tap while an icon flies, and join it again afterwards.
 * Further down, the same steps form a table of stages, so that random touches can be mixed in.
 */
#include "app/Loading.h"
#include "data/GameUtil.h"
#include "data/progress/GiftData.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "play/NodeFacts.h"
#include "play/support/PlayTest.h"
#include "play/walkthroughs/BathWalkthrough.h"
#include "services/Common.h"

namespace tavro {

class Bath : public PlayTest {
protected:
    static constexpr int Game = 2;

    /// Answers the stars that the game gave.
    int finish(int pet = 1)
    {
        bath.finish();
        // The level is read after the walkthrough has ended the game, and for one pet, so pass the
        // number that gotoGame was given.
        return GiftData::getInstance()->getGiftLevel(pet);
    }

    BathWalkthrough bath{*this};
};

TEST_EVERY_SHAPE(Bath, GivesThreeStarsForThreePhotosAndSixStickers)
{
    const int width = static_cast<int>(GetParam().width);
    // The screen shape also picks the pet, so one test covers three of them: 1 at width 1363, 3 at
    // 1024 and 5 at any other width.
    const int pet = width == 1363 ? 1 : width == 1024 ? 3 : 5;
    bool sawThePhotoStep = false;
    bath.setObserver([&](const std::string& moment) {
        screenshot("bath/" + std::to_string(width) + "/" + moment);
        if (moment == "07-photo") {
            // An expectation inside an observer passes unnoticed if its moment is not reported, so
            // this flag is checked at the end.
            sawThePhotoStep = true;
            EXPECT_EQ(count(childOf("buttonlayer") && withFile(formatText("animal%02d", pet))), 3)
                << "the pose buttons show the pet in the studio";
        }
    });
    gotoGame(Game, pet);
    bath.wash();
    for (const char* item : {"UILayer/01/icon", "UILayer/03/icon"}) {
        wait(2.5);
        tap(item);
    }
    wait(2);
    bath.goToEasel(3);
    bath.takeLesson();
    bath.placeOneOfEach();

    const Vec2 middle = locate(withFile("bg_07.png"));
    for (const auto& [number, offset] : {std::pair(1, Vec2(-220, 60)), {3, Vec2(225, 20)}, {4, Vec2(-200, -100)}}) {
        const Vec2 start = locate(BathWalkthrough::icon("orn", number));
        down(start);
        // The stroke starts sideways because an upward one scrolls the list instead of pulling the
        // icon out. From there it goes to the target, which for ornament 1 is 220 left of the
        // poster's centre and 60 above it.
        slide(start - Vec2(60, 0), 0.1);
        slide(middle + offset);
        up();
        wait(0.3);
        const auto dropped = waitFor(BathWalkthrough::sticker("orn") && withFile("orn_0" + std::to_string(number)), 1);
        EXPECT_LT(centerOf(*dropped).distanceTo(middle + offset), 30);
    }
    if (width == 1363) {
        wait(1);
        showcase("bath");
    }
    EXPECT_EQ(finish(pet), 3);
    EXPECT_TRUE(sawThePhotoStep);
}

TEST_F(Bath, GivesOneStarForLessAndShowsThePosterWhileLoading)
{
    gotoGame(Game, 2);
    bath.wash();
    bath.goToEasel(2);
    bath.takeLesson();
    bath.placeOneOfEach();
    bath.place("orn", 1);
    bath.openTab("posterbg");
    bath.place("posterbg", 4);
    EXPECT_EQ(count(BathWalkthrough::sticker("bg") || BathWalkthrough::sticker("oldbg")), 1);
    EXPECT_EQ(finish(2), 1);

    // The night sky is at the top, and the pale clouds are below.
    const auto poster = Image::load(GameUtil::getLoadingAdsFile());
    ASSERT_TRUE(poster);
    EXPECT_EQ(poster->getSize(), Size(640, 580));
    EXPECT_LT(poster->at(20, 20).g, 100);
    EXPECT_GT(poster->at(20, 560).g, 180);

    Loading::gotoScene(GameNumber::Bath);
    const auto sign = waitFor(named("sign") && inside(ofClass("Loading")));
    wait(2);
    screenshot("bath/loading");
    // The point is given in the sign's own coordinates, so it follows the sign wherever that
    // stands on the screen.
    const Color4 sky = colorAt(sign->toWorldSpace({-164, 426}));
    EXPECT_LT(sky.g, 100);
    EXPECT_GT(sky.b, 120);
}

TEST_F(Bath, StickersAreTurnedScaledReplacedAndReset)
{
    gotoGame(Game, 5);
    bath.wash();
    bath.goToEasel(1);
    bath.takeLesson();
    // This node is held to the end, since the reset has to restore this very photo. It is scaled
    // and turned already, which gives the reset something to undo.
    const auto photo = find(BathWalkthrough::sticker("role"));
    EXPECT_LT(photo->getScale(), 1);
    EXPECT_NE(photo->getRotation(), 0);

    bath.openTab("title");
    bath.place("title", 1);
    bath.place("title", 3);
    ASSERT_EQ(count(BathWalkthrough::sticker("title")), 1);
    const auto title = find(BathWalkthrough::sticker("title") && withFile("title_03"));
    ASSERT_TRUE(title);
    const Vec2 middle = title->getWorldPosition();
    const Vec2 handle = locate(named("big") && touchable() && atRest());
    down(handle);
    // The handle is carried a quarter turn around the title's centre and half as far out again. If
    // it began 80 to the right and 40 below, it would end 60 to the right and 120 above. That
    // means a scale of 1.5, and a rotation of -90 because nodes count clockwise turns as positive.
    slide(middle + (handle - middle).rotated(Pi / 2) * 1.5f);
    up();
    EXPECT_NEAR(title->getScale(), 1.5f, 0.05f);
    EXPECT_NEAR(title->getRotation(), -90, 2);
    tap({80, 400});
    waitUntilGone("big", 0.5);

    // An icon that is dropped beside the poster goes home, and an upward drag scrolls.
    bath.openTab("orn");
    const Vec2 home = locate(BathWalkthrough::icon("orn", 4));
    drag(home, home - Vec2(130, 0));
    wait(0.6);
    EXPECT_FALSE(shows(BathWalkthrough::sticker("orn")));
    EXPECT_LT(locate(BathWalkthrough::icon("orn", 4)).distanceTo(home), 1);
    drag(home, home + Vec2(0, 380), 0.6);
    wait(0.6);
    bath.place("orn", 7);
    EXPECT_TRUE(shows(BathWalkthrough::sticker("orn") && withFile("orn_07")));

    tap("cx");
    EXPECT_EQ(photo->getParent()->getChildCount(), 1);
    EXPECT_EQ(photo->getScale(), 1);
    EXPECT_EQ(photo->getRotation(), 0);
    EXPECT_LT(centerOf(*photo).distanceTo(locate(withFile("bg_07.png"))), 1);
}

TEST_F(Bath, WashingWaitsForTheWholeJob)
{
    settings().setInt("Role004_Dress_Hat", 2);
    gotoGame(Game, 4);
    const auto tool = waitFor(named("brush") && touchable());
    const float rest = tool->getRotation();
    // The hint must hold off for these 8 seconds and then come within the next 3.
    wait(8);
    EXPECT_EQ(tool->getRotation(), rest);
    waitUntil(
        "the brush to rock", [&] { return tool->getRotation() != rest; }, 3);

    bath.pickUp("brush");
    const Nodes stains = findAll("stain");
    bath.brushOff(*stains[0]);
    bath.brushOff(*stains[1]);
    // A cancelled touch with two stains brushed must give the brush back and keep the step open,
    // or brush() below could not finish it.
    cancel();
    wait(1);
    ASSERT_TRUE(shows(named("brush") && touchable()));
    bath.brush();

    bath.pickUp("hair_s");
    slide(ofClass("Role"));
    wait(0.5);
    up();
    wait(1.5);
    ASSERT_TRUE(shows(named("hair_s") && touchable()));
    bath.oil();
    bath.shampoo();
    bath.shower();
    EXPECT_EQ(settings().getInt("Role004_Dress_Hat"), 2);
    bath.comb();
    EXPECT_EQ(settings().getInt("Role004_Dress_Hat"), 0);
    bath.goToEasel(3);
    bath.takeLesson();
    bath.placeOneOfEach();
    // Three photos with one sticker of each kind are worth two stars. The first test earns its
    // third star with three more ornaments.
    EXPECT_EQ(finish(4), 2);
}

TEST_F(Bath, ShampooEndsWhenTheLastBubblesFillAllAtOnce)
{
    gotoGame(Game);
    bath.brush();
    bath.oil();
    bath.pickUp("xzq");
    const Query waiting = childOf("bubblelayer") && (withTag(0) || withTag(1) || withTag(11));
    const Vec2 spout = find("xzq")->getContentSize().center() - Vec2(5, 15);
    for (int pass = 0; pass < 2; ++pass) {
        // So fast that no bubble has time to fill before the last is touched.
        for (const auto& bubble : findAllEvenHidden(waiting))
            move(bath.aim("xzq", spout, bubble->getWorldPosition()));
        // Away from the bubbles time passes without a touch, so those already touched have to fill
        // by themselves. The second pass queries again and takes whatever still waits.
        move({1100, 300});
        wait(0.5);
    }
    ASSERT_TRUE(findAllEvenHidden(waiting).empty());
    up();
    waitFor("shower", 1);
}

TEST_F(Bath, HastyTouchesCannotRunAStepTwice)
{
    gotoGame(Game);
    bath.wash();
    bath.goToStudio();
    tap("prop02");
    EXPECT_TRUE(shows(withAnimation("aniPose2")));

    // A shot just after a landing, and another in the flash that follows next
    tap("camera");
    wait(1.55);
    tap("camera");
    wait(0.5);
    EXPECT_FALSE(shows(nextButton()));
    tap(nextButton());
    tap("camera");
    wait(3);
    EXPECT_FALSE(shows(nextButton()));

    // A corner of the photo is empty, and the handle stays in reach however far the photo goes.
    tap(worldBoxOf(*find(BathWalkthrough::sticker("role"))).origin() + Vec2(8, 8));
    wait(0.5);
    EXPECT_FALSE(shows("big"));
    drag(BathWalkthrough::sticker("role"), {5, 300}, 0.1);
    EXPECT_GT(locate(named("big") && touchable() && atRest()).x, 200);
    tap("big");

    // Reset while an icon is in the air
    bath.openTab("title");
    tap(BathWalkthrough::icon("title", 1));
    tap("cx");
    wait(1);
    EXPECT_FALSE(shows(BathWalkthrough::sticker("title")));
    EXPECT_FALSE(shows("title/complete"));
    bath.placeOneOfEach();

    tap(named("remove") && touchable() && atRest());
    EXPECT_FALSE(shows(BathWalkthrough::sticker("orn")));

    // Next while an icon is in the air
    tap(BathWalkthrough::icon("orn", 1));
    tap(nextButton());
    wait(1);
    EXPECT_FALSE(shows(nextButton()));
    EXPECT_FALSE(shows("big"));
    // A flying icon is outside the list's layer, so an ico01 found elsewhere would be one left in
    // the air.
    EXPECT_FALSE(shows(named("ico01") && !inside("ui_layer")));
    waitFor(ofClass("GameFinishDialog"));
}

class BathInSteps : public Bath {
protected:
    // The rows stand in playing order, and an action has to reach the next step from whatever
    // state random touches have left. That is why the combing stage first looks whether there is
    // anything to comb.
    const std::vector<Stage> stages{
        {1, 3, [this] { bath.brush(); }},
        {2, 3, [this] { bath.oil(); }},
        {3, 3, [this] { bath.shampoo(); }},
        {4, 1, [this] { bath.shower(); }},
        {5, 3,
         [this] {
             // The toddler may have combed some of the tufts, or all.
             if (shows("roan"))
                 bath.combTheRest();
         }},
        {6, 8, [this] { bath.goToStudio(); }},
        {7, 8,
         [this] {
             bath.shoot();
             tap(nextButton());
             waitFor(BathWalkthrough::sticker("role") && atRest() && touchable());
             bath.takeLesson();
         }},
        {8, 40,
         [this] {
             for (const char* tab : {"posterbg", "title", "orn"}) {
                 bath.openTab(tab);
                 // The list may have been scrolled anywhere.
                 tap(named("ico01") && where([](const Node& icon) { return std::abs(centerOf(icon).y - 320) < 100; }));
                 wait(0.5);
             }
             EXPECT_GE(finish(), 1);
         }},
    };
};

TEST_F(BathInSteps, SurvivesAToddlerAtEveryStage)
{
    gotoGame(Game);
    romp(stages, 2);
}

class BathAtEachStep : public BathInSteps, public testing::WithParamInterface<std::size_t> {};

// Range excludes its end, so the parameters are 0 to 7. They are indexes into the eight stages,
// not the stage numbers, and a new stage needs a larger end to be covered.
INSTANTIATE_TEST_SUITE_P(, BathAtEachStep, testing::Range<std::size_t>(0, 8));

TEST_P(BathAtEachStep, IsLeftAfterAToddler)
{
    gotoGame(Game);
    rompAt(GetParam(), stages, 2);
}

TEST_F(Bath, CanBeLeftWithAToolInHand)
{
    gotoGame(Game);
    bath.brush();
    bath.oil();
    bath.shampoo();
    bath.pickUp("shower");
    backToMap();
    // The finger goes up after the map is back, so the game is left with the shower still held,
    // and its sound must be gone all the same.
    up();
    EXPECT_FALSE(Common::sound.isPlaying("P002:waterjet"));
}

}  // namespace tavro
