/*
 * Checks capturing a node into a picture and then saving, converting or releasing it. KSUtils
 * keeps the last capture as shared state, so each test first captures and then inspects or saves
 * what is held. The fixture's red square has a known place, which lets the tests work out where
 * its pixels must land. Image rows count from the top while the stage counts from the bottom, and
 * many expected numbers come from that difference.
 */
#include "engine/drawables/Sprite.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "support/PlatformTest.h"

#include <algorithm>

namespace tavro {
namespace {

using testing::ElementsAre;

constexpr Color4 Red{255, 0, 0, 255};
constexpr Color4 Clear{0, 0, 0, 0};

class ScreenshotTest : public PlatformTest {
protected:
    /// A red square of 20 points, with its bottom left corner at (100, 100) of the stage.
    ScreenshotTest()
    {
        square->setAnchor({});
        square->setPosition({100, 100});
        stage->addChild(square);
    }

    /// Counts from the bottom left, as the world does.
    static Color4 shotAt(int x, int y)
    {
        // This dereferences the held image, so a capture that keeps one must come first. Row 0 is
        // the top one, hence the mirrored y.
        const Image& image = *KSUtils::getLastScreenShotImage();
        return image.at(x, image.getHeight() - 1 - y);
    }

    RefPtr<Node> stage = addToScene(Node::create());
    RefPtr<Sprite> square = Sprite::create(writePicture("red.png", Image(20, 20, Red)));
};

TEST_F(ScreenshotTest, ACaptureIsUprightAndPutsTheNodeBack)
{
    stage->setContentSize({400, 400});
    stage->setAnchor(AnchorCenter);
    stage->setPosition({300, 300});
    stage->setScale(0.5f);

    const auto texture = KSUtils::captureScreen(stage, false);
    EXPECT_EQ(texture->getSize(), Size(1363, 768));
    // The node is drawn from the picture's corner at its own scale, so the square covers 100 * 0.5
    // = 50 to 60 both ways. Its real place is back afterwards: 300 - 400 * 0.5 / 2 = 200.
    EXPECT_EQ(shotAt(55, 55), Red);
    EXPECT_EQ(shotAt(65, 55), Clear);
    EXPECT_EQ(stage->getBoundingBox(), Rect(200, 200, 200, 200));
    EXPECT_FALSE(KSUtils::s_isCaptureScreen);
}

TEST_F(ScreenshotTest, ARectangleCanBeTakenInScreenPixels)
{
    // Half the design size makes one point two screen pixels.
    View::instance().setDesignResolution({681.5f, 384}, ResolutionPolicy::NoBorder);
    const auto texture = KSUtils::captureScreen(stage, {90, 95, 100, 50}, true);
    EXPECT_EQ(texture->getSize(), Size(200, 100));
    // The square starts (100 - 90) * 2 = 20 from the left and (100 - 95) * 2 = 10 from the bottom.
    // It is 40 pixels high, so its top row is 100 - 10 - 40 = 50.
    EXPECT_EQ(KSUtils::getLastScreenShotImage()->getUsedBounds(), Rect(20, 50, 40, 40));
}

TEST_F(ScreenshotTest, ParallaxLayersStayWhereThePlayerSeesThem)
{
    const auto parallax = ParallaxNode::create();
    parallax->addLayer(square, 0, {0.5f, 0.5f}, {100, 100});
    stage->addChild(parallax);
    KSUtils::captureScreen(stage, {80, 80, 40, 40}, false);
    // The square lies 20 points from the left and bottom of the rectangle, as it does on the
    // stage. A layer that reacted to the capture at its ratio of 0.5 would appear elsewhere.
    EXPECT_EQ(KSUtils::getLastScreenShotImage()->getUsedBounds(), Rect(20, 0, 20, 20));
}

TEST_F(ScreenshotTest, SavingTwiceGivesTheSameStraightColours)
{
    square->setColor({100, 0, 0});
    square->setOpacity(128);
    KSUtils::captureScreen(stage, {100, 100, 20, 20}, false);
    replies[40] = saves.path();

    // Multiplied by its alpha, the red is about 100 * 128 / 255 = 50, and saving has to turn that
    // back into 100. The second round shows that the held picture was not converted in place,
    // which would make the red too bright.
    for (int count = 0; count < 2; ++count) {
        ASSERT_EQ(KSUtils::saveLastScreenShot(false, true), saves.path() + "screenshot.png");
        EXPECT_TRUE(isNear(Image::load(saves.path() + "screenshot.png", Alpha::Straight)->at(5, 5), {100, 0, 0, 128}));
    }
}

TEST_F(ScreenshotTest, AFileIsCopiedOrConvertedAndThenReleased)
{
    EXPECT_TRUE(KSUtils::captureScreenFromFile("red.png"));
    // A capture from a file holds no decoded image. The PNG saved below must equal the source byte
    // for byte, while the JPEG is encoded anew and starts with the bytes FF D8.
    EXPECT_EQ(KSUtils::getLastScreenShotImage(), nullptr);
    ASSERT_TRUE(KSUtils::saveLastScreenShot(saves.path() + "a.png", false, false));
    ASSERT_TRUE(KSUtils::saveLastScreenShot(saves.path() + "a.jpg", true, false));
    EXPECT_EQ(Files::instance().readData(saves.path() + "a.png"), Files::instance().readData("red.png"));
    EXPECT_TRUE(Files::instance().readText(saves.path() + "a.jpg")->starts_with("\xFF\xD8"));

    // Releasing also drops the cached texture, and with nothing held the next save fails.
    KSUtils::releaseLastScreenShot();
    EXPECT_FALSE(TextureCache::instance().contains("red.png"));
    EXPECT_FALSE(KSUtils::getLastScreenShotTexture());
    EXPECT_FALSE(KSUtils::saveLastScreenShot(saves.path() + "b.png", false, false));
}

TEST_F(ScreenshotTest, TheAlbumHearsOfEachPictureAndOfEachThatCouldNotBeSaved)
{
    KSUtils::captureScreen(stage, {0, 0, 8, 8}, false);
    // Both a missing folder name and a folder that does not exist must fail. The album is then
    // told with an empty path, while the ordinary save returns an empty path and sends no request.
    for (const std::string& folder : {std::string(), saves.path() + "absent/"}) {
        replies[5] = replies[40] = folder;
        KSUtils::saveLastScreenShotToSystemAlbum("pet", true, false);
        EXPECT_EQ(KSUtils::saveLastScreenShot(true, false), "");
        EXPECT_THAT(takeRequests(), ElementsAre("17 "));
    }

    // What killed saves of our pictures left is removed; what others left stays.
    const std::vector<std::string> ours{".mypet20200101000000.jpg.new", ".mypet20200101000000.jpg.new-7-1"};
    // Each of these misses one part of the pattern: the picture's own name, the leading dot or the
    // .new ending.
    const std::vector<std::string> others{".other.jpg.new", "mypet.jpg.new", ".mypet.jpg"};
    for (const std::string& name : ours)
        ASSERT_TRUE(Files::writeAtomically(saves.path() + name, "half a picture"));
    for (const std::string& name : others)
        ASSERT_TRUE(Files::writeAtomically(saves.path() + name, "not ours"));
    replies[5] = saves.path();
    // The slash is dropped from the name, since it would otherwise point into another folder.
    KSUtils::saveLastScreenShotToSystemAlbum("my/pet", true, false);
    // The time is read again after the save, so the test needs both readings to fall in the same
    // second.
    const std::string name = "mypet" + KSUtils::getSystemYMDHMS() + ".jpg";
    EXPECT_THAT(takeRequests(), ElementsAre("17 " + saves.path() + name, "34 "));
    std::vector<std::string> left = others;
    left.push_back(name);
    std::ranges::sort(left);
    EXPECT_EQ(Files::list(saves.path()), left);
}

}  // namespace
}  // namespace tavro
