/*
 * Checks, by reading pixels of the drawn scene, how pictures put into a skeleton's slots are
 * placed, kept alive and removed. The fixture adds one puppet to the scene, and each test changes
 * its slots and samples points of the stage, where y grows upwards. Two ways of changing a slot
 * are covered: setSlotTexture shows a whole texture in the slot's box, and
 * setSlotAttachmentTexture repaints one attachment's region.
 */
#include "engine/drawables/RenderTexture.h"
#include "skeleton/SlotTextures.h"
#include "support/PuppetTest.h"
#include "toolkit/skeleton/KSSkeletonAnimation.h"

namespace tavro {
namespace {

constexpr Color4 Yellow{255, 255, 0, 255};

class SlotPictureTest : public PuppetTest {
protected:
    SlotPictureTest() { puppet->setPosition({400, 200}); }

    /// Yellow at the top left, blue at the top right and green at the bottom left, with an empty quarter.
    static Image quarters(int width, int height)
    {
        // Both sides should be even, because the halves are integer divisions. The bottom right
        // quarter is never written, so the background is expected to show through there.
        Image image(width, height);
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                image.at(x, y) = Yellow;
                image.at(x + width / 2, y) = Blue;
                image.at(x, y + height / 2) = Green;
            }
        }
        return image;
    }

    // Members are initialised in the order they are declared, so this samples the scene before the
    // puppet is added. Declared after the puppet, it could pick up the puppet's own pixels.
    const Color4 background = pixelAt({0, 0});
    RefPtr<KSSkeletonAnimation> puppet = addToScene(KSSkeletonAnimation::createUncached(Json, AtlasFile));
};

TEST_F(SlotPictureTest, APictureOfAnySizeFillsTheSetUpBoxAtItsAngle)
{
    const std::string file = writePicture("big.png", quarters(512, 256));
    // Another attachment is showing when the pictures are set, yet the box expected below is still
    // that of the set-up pose.
    puppet->getSkeleton().showAttachment(*puppet->getSlot("body"), "coat");
    puppet->setSlotTexture("body", file);
    puppet->setSlotTexture("hand", file);

    // The points lie just inside or outside two boxes. The body spans x 350 to 450 and y 275 to
    // 325; the hand spans x 440 to 460 and y 330 to 370. The hand is turned a quarter
    // counterclockwise, so the picture's top edge runs up its left side: yellow at (441, 331),
    // blue at (441, 368).
    const std::pair<Vec2, Color4> expected[] = {
        {{351, 323}, Yellow},     {{448, 323}, Blue},       {{351, 276}, Green},  {{448, 276}, background},
        {{348, 323}, background}, {{351, 326}, background}, {{441, 331}, Yellow}, {{441, 368}, Blue},
        {{458, 331}, Green},      {{441, 371}, background}};
    for (const auto& [point, color] : expected)
        EXPECT_TRUE(isNear(pixelAt(point), color)) << point;
}

TEST_F(SlotPictureTest, EmptyMarginsAreSkippedWithoutMovingThePicture)
{
    Image spot(100, 50);
    // The picture has the size of the body's box, so one pixel covers one point. Column 70 lands
    // at 350 + 70 = 420 and row 10 at 325 - 10 = 315, just above the sampled 314. Flipped, the row
    // counts from the bottom: 275 + 10 = 285.
    spot.at(70, 10) = Blue;
    const auto texture = Texture::create(spot);
    puppet->setSlotTexture("body", texture, false);
    EXPECT_TRUE(isNear(pixelAt({420, 314}), Blue));
    puppet->setSlotTexture("body", texture, true);
    EXPECT_TRUE(isNear(pixelAt({420, 285}), Blue));
    EXPECT_TRUE(isNear(pixelAt({420, 314}), background));
}

TEST_F(SlotPictureTest, ARenderTextureShowsUprightWhenFlippedAndStaysLive)
{
    auto canvas = RenderTexture::create(64, 64);
    puppet->setSlotTexture("body", canvas->getTexture(), true);
    EXPECT_FALSE(_getSlotAttachmentTexture("_slotTextureKey_"));
    EXPECT_TRUE(isNear(pixelAt({360, 315}), background));

    const auto painting = Sprite::createWithTexture(Texture::create(quarters(64, 64)));
    painting->setPosition({32, 32});
    canvas->paint(*painting);
    // Only the slot can keep the painted texture alive from here on.
    canvas.reset();
    EXPECT_TRUE(isNear(pixelAt({360, 315}), Yellow));
    EXPECT_TRUE(isNear(pixelAt({360, 285}), Green));
    EXPECT_TRUE(isNear(puppet->getBoundingBox(), {350, 275, 110, 95}));
}

TEST_F(SlotPictureTest, AReplacementLastsUntilItIsReplacedOrDisposed)
{
    const auto show = [&](Color4 color) {
        const auto texture = Texture::create(Image(4, 4, color));
        puppet->setSlotTexture("body", texture);
        // The local reference ends with the lambda, so the weak pointer stays set only while
        // something else, here the slot, holds the texture.
        return WeakPtr(texture);
    };
    const auto first = show(Green);
    const auto second = show(Yellow);
    EXPECT_FALSE(first);

    // None of these steps may disturb the yellow picture: a file that can't be found, a change to
    // another slot, a new skin and a running animation.
    puppet->setSlotTexture("body", "absent.png");
    puppet->setSlotTexture("cape", SecondPage);
    puppet->setSkin("frog");
    puppet->playAnimation("walk");
    runFor(0.1);
    EXPECT_TRUE(isNear(pixelAt({400, 300}), Yellow));
    EXPECT_FALSE(puppet->getSlot("cape")->getAttachment()) << "It has no box to fill";

    puppet->disposeSlotAttachment("body");
    // The hand was never given a replacement, so disposing of it leaves its own green picture.
    // Only clearSlotTexture below takes that away.
    puppet->disposeSlotAttachment("hand");
    EXPECT_FALSE(second);
    EXPECT_TRUE(isNear(pixelAt({400, 300}), background));
    EXPECT_TRUE(isNear(pixelAt({460, 350}), Green));

    puppet->clearSlotTexture("hand");
    EXPECT_TRUE(isNear(pixelAt({460, 350}), background));
}

TEST_F(SlotPictureTest, RepaintingChangesExactlyOneRegion)
{
    const Image wrongSize(RegionSide, RegionSide - 1, Blue);
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("hand", "", &wrongSize));
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("hand", "absent.png"));
    // An empty name works for the body below, but the cape shows no attachment at this point, so
    // the call fails until "sail" is named.
    EXPECT_FALSE(puppet->setSlotAttachmentTexture("cape", "", nullptr));

    EXPECT_TRUE(puppet->setSlotAttachmentTexture("hand", writePicture("new.png", quarters(RegionSide, RegionSide))));
    EXPECT_TRUE(isNear(pixelAt({442, 333}), Yellow));
    EXPECT_TRUE(isNear(pixelAt({448, 366}), Blue));
    EXPECT_TRUE(isNear(pixelAt({400, 300}), Red));

    const Image yellow(RegionSide, RegionSide, Yellow);
    // A null image is accepted here and erases the region, which is why (430, 310) shows the
    // background afterwards.
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("body", "", nullptr));
    EXPECT_TRUE(puppet->setSlotAttachmentTexture("cape", "sail", &yellow));
    puppet->getSkeleton().showAttachment(*puppet->getSlot("cape"), "sail");
    EXPECT_TRUE(isNear(pixelAt({430, 310}), background));
    EXPECT_TRUE(isNear(pixelAt({370, 290}), Yellow));
}

}  // namespace
}  // namespace tavro
