/*
 * Draws sprites and related nodes and checks single pixels, the bounds of what was drawn and the
 * renderer's counters. The picture of quarters recurs: red and green fields of 10 by 10 above blue
 * and white ones. Pixels of the screen and of rendered nodes count from the bottom left. Reading a
 * screen pixel draws the frame first, so a change to a node shows without a further call.
 */
#include "DrawingTest.h"
#include "engine/drawables/FrameAnimation.h"
#include "engine/drawables/GradientLayer.h"
#include "engine/drawables/NineSliceSprite.h"
#include "engine/drawables/ProgressTimer.h"
#include "engine/drawables/SpriteBatch.h"

#include <algorithm>

namespace tavro {
namespace {

using SpriteTest = DrawingTest;

TEST_F(SpriteTest, StandsUprightFlipsAndTurnsClockwise)
{
    const auto sprite = addToScene(Sprite::create(quarters));
    sprite->setPosition({100, 100});
    // A clockwise quarter turn brings the lower left field, blue, to the top left; a turn the
    // other way would bring green.
    const struct {
        bool flipX, flipY;
        float degrees;
        Color4 topLeft;
    } cases[] = {{false, false, 0, Red}, {true, false, 0, Green}, {false, true, 0, Blue}, {false, false, 90, Blue}};
    for (const auto& [flipX, flipY, degrees, topLeft] : cases) {
        sprite->setFlippedX(flipX);
        sprite->setFlippedY(flipY);
        sprite->setRotation(degrees);
        EXPECT_EQ(pixelAt({95, 105}), topLeft);
    }
}

TEST_F(SpriteTest, BlendsTheSameWhetherOrNotItsPictureIsPremultipliedOrOpaque)
{
    addToScene(ColorLayer::create(Blue));
    const Image pictures[] = {Image(8, 8, Red), Image(8, 8, {128, 0, 0, 128}),
                              Image(8, 8, {255, 0, 0, 128}, Alpha::Straight)};
    for (const Image& picture : pictures) {
        const auto sprite = addToScene(makeSprite(picture));
        // Opaque red at 64 and half transparent red at 128 both come to about 64 of 255, and blue
        // keeps the remaining 191.
        sprite->setOpacity(picture.isOpaque() ? 64 : 128);
        EXPECT_TRUE(isNear(pixelAt({4, 4}), {64, 0, 191, 255}));
        sprite->removeFromParent();
    }
}

TEST_F(SpriteTest, EmptyMarginsKeepTheirPlaceAndStillMask)
{
    Image dot(20, 20);
    dot.at(3, 5) = Red;
    const auto sprite = makeSprite(dot);
    // Row 5 from the top is row 20 - 1 - 5 = 14 from the bottom. Flipped both ways, the dot moves
    // to column 19 - 3 = 16 and row 5.
    EXPECT_EQ(render(*sprite).getUsedBounds(), Rect(3, 14, 1, 1));
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    EXPECT_EQ(render(*sprite).getUsedBounds(), Rect(16, 5, 1, 1));

    const auto ground = ColorLayer::create(Green, {20, 20});
    // This blend multiplies the ground by the sprite's alpha, so the transparent margins have to
    // take part too, or green would remain around the dot.
    sprite->setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
    ground->addChild(sprite);
    EXPECT_EQ(render(*ground).getUsedBounds(), Rect(16, 5, 1, 1));
}

TEST_F(SpriteTest, AResetKeepsItsPlaceButNotItsLookAndSizeNeverStretchesIt)
{
    const auto sprite = makeSprite(Image(4, 4, Red), {50, 50});
    sprite->setScale(2);
    sprite->setColor(Color3::Black);
    sprite->setOpacity(9);
    sprite->setFlippedX(true);
    sprite->setBlend(Blend::Erase);
    sprite->reset(SpriteFrame::whole(Texture::create(paintQuarters())));
    // The new picture of 20 by 20 at the kept scale of 2 is 40 wide and begins at 50 - 20 = 30, so
    // position and scale survive while the anchor is now the centre.
    EXPECT_EQ(render(*sprite).getUsedBounds(), Rect(30, 30, 40, 40));
    EXPECT_EQ(render(*sprite).at(35, 65), Red);

    sprite->setContentSize({30, 30});
    EXPECT_EQ(render(*sprite).getUsedBounds().size(), Size(40, 40));
    sprite->setTexture(nullptr);
    EXPECT_TRUE(render(*sprite).getUsedBounds().isEmpty());
}

TEST_F(SpriteTest, ASteadyFrameBatchesCullsAndUploadsNothing)
{
    const auto batch = addToScene(SpriteBatch::create(quarters));
    // The last 100 sprites are 20 wide and centred at x -11. They end at -1, off the screen, and
    // must not appear among the drawn quads.
    for (int index = 0; index < 5100; ++index)
        batch->addSprite().setPosition({index < 5000 ? 100 : -11, 100});

    const int uploads = Texture::getUploadCount();
    EXPECT_EQ(pixelAt({95, 105}), Red);
    EXPECT_EQ(Renderer::instance().getDrawnQuads(), 5000);
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 2);
    EXPECT_EQ(Texture::getUploadCount(), uploads);
}

TEST_F(SpriteTest, AnimatesThroughTheFramesOfASheet)
{
    const auto frame = [](const std::string& name, int x) {
        return "<key>" + name + "</key><dict>" + entry("x", x) + entry("width", 10) + entry("height", 10) + "</dict>";
    };
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSheet(writeList("sheet.plist", "<key>texture</key><string>quarters.png</string>"
                                                        "<key>frames</key><dict>" +
                                                            frame("red", 0) + frame("green", 10) + "</dict>")));

    auto sprite = addToScene(makeSprite(Image(10, 10, Blue)));
    sprite->runAction(animateFrames({*cache.find("red"), *cache.find("green")}, 0.2f, true));
    runFor(0.1);
    // The running action still needs its frames, so this purge has to leave them in the cache.
    // Once the action is over, the second purge drops them.
    Director::instance().purgeCaches();
    EXPECT_NE(cache.find("green"), nullptr);
    // The samples fall at 0.1, 0.3 and 0.5 seconds: the two frames, then the sprite's own blue,
    // which returns when the animation ends at 0.4.
    for (const Color4 color : {Red, Green, Blue}) {
        EXPECT_EQ(pixelAt({5, 5}), color);
        runFor(0.2);
    }
    Director::instance().purgeCaches();
    EXPECT_EQ(cache.find("green"), nullptr);
}

TEST_F(SpriteTest, ANineSliceStretchesOnlyItsMiddle)
{
    const auto sprite = NineSliceSprite::create(quarters);
    sprite->setAnchor({});
    // The middle of 4 by 4 leaves caps of 12 pixels on the left and at the top. The border between
    // the quarters, at 10, lies inside them and so stays 10 pixels from the left and upper edges
    // at the new size.
    sprite->setCapInsets({12, 12, 4, 4});
    sprite->setContentSize({200, 100});
    const Image sliced = render(*sprite);
    EXPECT_EQ(sliced.getUsedBounds(), Rect(0, 0, 200, 100));
    EXPECT_EQ(sliced.at(9, 90), Red);
    EXPECT_EQ(sliced.at(10, 89), Color4::White);

    sprite->setSlicing(false);
    EXPECT_EQ(render(*sprite).at(90, 60), Red);
    sprite->setGray(true);
    EXPECT_TRUE(isNear(render(*sprite).at(90, 60), {76, 76, 76, 255}));
}

TEST_F(SpriteTest, ProgressTimersUncoverTheirShare)
{
    const auto source = Sprite::create(quarters);
    const auto bar = ProgressTimer::create(*source, ProgressTimer::Kind::Bar);
    bar->setAnchor({});
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(25);
    EXPECT_EQ(render(*bar).getUsedBounds(), Rect(15, 0, 5, 20));
    EXPECT_EQ(render(*bar).at(15, 15), Green);

    const auto dial = ProgressTimer::create(*source, ProgressTimer::Kind::Radial);
    dial->setAnchor({});
    dial->setPercentage(25);
    EXPECT_EQ(render(*dial).getUsedBounds(), Rect(10, 10, 10, 10));
    dial->setReversed(true);
    // 37.5 percent is 135 degrees, here counterclockwise from the top: the upper left quarter and
    // half of the lower left one. Pixel (1, 6) lies before that diagonal and (6, 1) beyond it.
    dial->setPercentage(37.5);
    EXPECT_EQ(render(*dial).at(1, 6), Blue);
    EXPECT_EQ(render(*dial).at(6, 1), Color4::Transparent);
    dial->setPercentage(300);
    EXPECT_TRUE(std::ranges::equal(render(*dial).pixels(), render(*makeSprite(paintQuarters())).pixels()));
}

TEST_F(SpriteTest, AGradientRunsAlongItsDirection)
{
    const auto layer = GradientLayer::create(Red, Blue);
    layer->setContentSize({200, 200});
    EXPECT_TRUE(isNear(render(*layer).at(0, 199), Red));
    EXPECT_TRUE(isNear(render(*layer).at(0, 50), {64, 0, 191, 255}));
    layer->setDirection({1, 0});
    layer->setOpacity(128);
    EXPECT_TRUE(isNear(render(*layer).at(199, 199), {0, 0, 128, 128}));
}

}  // namespace
}  // namespace tavro
