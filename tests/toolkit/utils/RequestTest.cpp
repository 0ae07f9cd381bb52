/*
 * Checks what the toolkit asks of the platform side and how it reads the replies. Tests call
 * KSUtils and compare the recorded requests, which takeRequests() hands over as text, or fill
 * replies, keyed by request number, before asking. Several results depend on state that earlier
 * calls or saved settings left behind, such as whether start() ran, so the order of calls within a
 * test matters.
 */
#include "engine/files/Settings.h"
#include "support/PlatformTest.h"

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RequestTest : public PlatformTest {
protected:
    /// Scale 2, and the viewport's origin at (-50, 0).
    RequestTest()
    {
        // Filling the frame takes the larger of 1900 / 1000 and 1000 / 500, which is 2. The view
        // is then 2000 pixels wide, 100 too many, and half of that hangs over on the left.
        View::instance().setFrameSize({1900, 1000});
        View::instance().setDesignResolution({1000, 500}, ResolutionPolicy::NoBorder);
    }
};

TEST_F(RequestTest, FieldsArePackedAsThePlatformSideExpects)
{
    KSUtils::start();
    // Design values are doubled but negative ones pass unchanged: -1 stays and 10 becomes 20.
    // Fractions are cut before scaling, so 30.9 gives 60 and not 61. In the next call x = 100
    // becomes 100 * 2 - 50 = 150.
    KSUtils::showAds("id", '5', -1, 10, 0, 20, KSAlignment::Design, {30.9f, 40});
    KSUtils::showAds("id", '5', 100, -2, -5, 0, KSAlignment::Design);
    // With this alignment the position stays 100, while the size is still doubled.
    KSUtils::showMoreGameButton(100, -1, 3, 4, "a", "b", KSAlignment::RightOrTop, 'c');
    KSUtils::playVideo("film", {}, "skip", {100.9f, 20, 30, 40}, {});
    KSUtils::updateMoreGameData("folder", true, "");
    KSUtils::promptForRating("", "b", "store", false);
    KSUtils::showMessage("alone");
    // An empty title keeps its field, whereas the absent second button leaves none. The number in
    // brackets is the action passed in, 9 here.
    KSUtils::showMessage3Button("", "text", "one", std::nullopt, "three", 9, {});
    KSUtils::sendEMail("to", "", "body");
    KSUtils::sharePhoto("path", "text", "app");
    KSUtils::selectPhotoFromDeviceCamera(4, {}, true);
    KSUtils::talkingStartRecord(1, 2, 3, true, 0.5f, 6, {});
    KSUtils::addLocalNotification("hello", 1.5f, false);
    KSUtils::umengEvent("event", {"a", "b"});

    EXPECT_THAT(takeRequests(),
                ElementsAre("12 5,-1,20,0,40,id,60,80", "12 5,150,-2,-5,0,id,0,0", "19 100,-1,6,8,c,a,b",
                            "90(0) film|skip|200,40,60,80|0,0,0,0", "7(-1) ERROR|please set APPID", "21 folder,1,",
                            "23 ,b,store,0", "43 initiativeRate", "7(-1) alone", "27(9) |text|one|three", "2 to||body|",
                            "8 app|path|text", "30(4) |0|0|0|0|0|OPEN_CAMERA,1",
                            "45(6) 1.000000,2.000000,3.000000,1,0.500000", "50 hello|1.500000|0|", "43 event,a,b"));
}

TEST_F(RequestTest, AdsNeedTheStartAndObeyTheirSwitch)
{
    KSUtils::showAds("id", '5', 0, 0);
    EXPECT_TRUE(Director::instance().hasEnded());
    EXPECT_THAT(problems, ElementsAre(HasSubstr("showAds: please call ::start")));

    KSUtils::start();
    KSUtils::setAdsDisabled(true);
    // Even if the platform would report an interstitial as ready, the switch must win. The
    // banner's position is still remembered although no ad is requested.
    replies[118] = "1";
    KSUtils::showAds("id", '5', 0, KSUtils::BannerAtBottom);
    KSUtils::showChartboostOnAppResume(true, false, 1);
    KSUtils::showAdsFullScreen();
    EXPECT_FALSE(KSUtils::isInterstitialReady(KSChartboostLocation::Default));
    EXPECT_EQ(KSUtils::getAdsLastPosY(), KSUtils::BannerAtBottom);
    EXPECT_THAT(takeRequests(), ElementsAre());
}

TEST_F(RequestTest, InterstitialsAreCountedAndAForcedOneRestartsTheCount)
{
    std::vector<std::size_t> shown;
    // Every second call shows one. The fifth leaves the count at one and the forced sixth resets
    // it, so the seventh shows nothing; without the reset it would reach two and show.
    for (const bool force : {false, false, false, false, false, true, false, false}) {
        KSUtils::showChartboostOnAppResume(false, force, 2);
        shown.push_back(takeRequests().size());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 0, 1, 0, 1, 0, 1));
}

TEST_F(RequestTest, TheFirstRunAndTheFirstPlayHaveNoInterstitial)
{
    KSUtils::start();
    KSUtils::start();
    EXPECT_FALSE(KSUtils::isInstallRun());
    KSUtils::showChartboostOnAppStartup(false, true, true, 1);
    // Neither of two clicks in a row may show an interstitial.
    for (int click = 0; click < 2; ++click)
        KSUtils::showChartboostOnPlayButton(true, true, true, 1);
    EXPECT_THAT(takeRequests(), ElementsAre());

    clock.advance(3.1);
    // Reading the settings from their file again means that a mark kept there counts only if it
    // was really written.
    Settings::instance().open(saves.path() + "settings.json");
    KSUtils::showChartboostOnPlayButton(true, true, true, 1);
    EXPECT_THAT(takeRequests(), ElementsAre("31 1"));
}

TEST_F(RequestTest, TheSecondRunIsNotTheFirst)
{
    Settings::instance().setBool("isFirstRunAfterInstall2", false);
    KSUtils::start();
    Settings::instance().open(saves.path() + "settings.json");
    EXPECT_FALSE(KSUtils::isFirstRunAfterInstall());
}

TEST_F(RequestTest, NamesAreAskedForUntilThereIsOne)
{
    EXPECT_EQ(KSUtils::getPlatformStoreName(), "");
    replies[78] = "First";
    EXPECT_EQ(KSUtils::getPlatformStoreName(), "First");
    // An empty name was asked for again, but a real one is kept, so this later reply has no
    // effect.
    replies[78] = "Second";
    EXPECT_EQ(KSUtils::getPlatformStoreName(), "First");
}

TEST_F(RequestTest, MalformedAnswersAreHarmless)
{
    // The reply is in screen pixels: 640.9 is cut to 640 and divided by the scale of 2, giving
    // 320.
    replies[102] = "{640.9,100}";
    EXPECT_EQ(KSUtils::getAdsSize('5'), Size(320, 50));
    // Replies that are incomplete, not a number or too large must all give an empty size.
    for (const char* reply : {"", "640", ",", "{,", "{nan,1e30}"}) {
        replies[102] = reply;
        EXPECT_EQ(KSUtils::getAdsSize('5'), Size()) << reply;
    }

    // With no platform side at all, requests do nothing and questions get fixed default answers.
    PlatformSide::use(nullptr);
    KSUtils::hideAds();
    EXPECT_TRUE(KSUtils::isMoreGameEnabled());
    EXPECT_FALSE(KSUtils::backPressed());
    EXPECT_EQ(KSUtils::getSystemUptime(), 0);
}

}  // namespace
}  // namespace tavro
