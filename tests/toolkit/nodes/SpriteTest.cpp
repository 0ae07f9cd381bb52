/*
 * Checks how sprites load, swap, stretch and release their pictures. A test changes the picture
 * source of a sprite, by file, frame, state suffix or animation, and compares exact screen pixels
 * with the colour of the file expected there. Background loads need frames to arrive, so those
 * tests look both before and after runFor. Purging the caches matters too, since a picture still
 * in the cache would hide whether a sprite has let go of it.
 */
#include "support/NodesTest.h"

#include "engine/render/TextureCache.h"
#include "toolkit/nodes/KSSpriteAni.h"
#include "toolkit/nodes/KSSpriteImageView.h"
#include "toolkit/nodes/KSSpriteTile.h"

namespace tavro {

namespace {

class SpriteTest : public NodesTest {
protected:
    /// 32 by 32 and green, with the 8 columns on the left blue.
    std::string writeStriped() const
    {
        Image image(32, 32, Green);
        // The index runs over 8 columns by 32 rows: the remainder is the column and the quotient
        // the row, so index 255 is pixel (7, 31).
        for (int index = 0; index < 8 * 32; ++index)
            image.at(index % 8, index / 8) = Blue;
        return writePicture("striped.png", image);
    }
};

TEST_F(SpriteTest, LoadsLateKeepingItsLooksAndLetsGoAgain)
{
    const auto sprite = addToScene(KSSprite::spriteWithoutLoad(red));
    sprite->setAnchor({});
    sprite->setOpacity(128);
    EXPECT_FALSE(sprite->isSpriteLoaded() || TextureCache::instance().contains(red));

    sprite->loadSpriteTexture(false);
    // The sprite stands at the origin, so (90, 90) is covered only if the anchor set before
    // loading was kept. A centred picture of 100 by 100 would end at 50. Opacity 128 over black
    // turns red 255 into 128.
    EXPECT_TRUE(isNear(pixelAt({90, 90}), {128, 0, 0, 255}));

    sprite->unloadSpriteTexture();
    // The purge can drop the texture only after the sprite has given up its own hold on it.
    Director::instance().purgeCaches();
    EXPECT_FALSE(TextureCache::instance().contains(red));
    EXPECT_EQ(sprite->getAnchor(), Vec2());
}

TEST_F(SpriteTest, ABackgroundLoadArrivesUnlessItWasOvertaken)
{
    const auto sprite = addSprite();
    sprite->loadSpriteTexture(green, true);
    // Until the new picture arrives, the old one stays on screen.
    EXPECT_EQ(pixelAt(Spot), Red);
    runFor(0.1);
    EXPECT_EQ(pixelAt(Spot), Green);

    sprite->loadSpriteTexture(blue, true);
    // The direct load wins at once. When the older background load of blue completes, its result
    // must be thrown away.
    sprite->loadSpriteTexture("red.png");
    runFor(0.1);
    EXPECT_EQ(pixelAt(Spot), Red);

    // Blue may be cached by now. Purging makes the next load a real background load, which is
    // still under way when the sprite is unloaded.
    Director::instance().purgeCaches();
    sprite->loadSpriteTexture(blue, true);
    sprite->unloadSpriteTexture();
    runFor(0.1);
    EXPECT_EQ(pixelAt(Spot), Color4::Black);
}

TEST_F(SpriteTest, AMissingPictureGivesNullOrLeavesTheOldOne)
{
    EXPECT_FALSE(KSSprite::create("gone.png"));
    EXPECT_FALSE(KSSpriteImageView::create("gone.png"));
    EXPECT_FALSE(KSSprite::createWithSpriteFrameName("gone"));
    addSprite()->loadSpriteTexture("gone.png");
    EXPECT_EQ(pixelAt(Spot), Red);
    // Each of the four failed attempts reports one miss, and the last one leaves the sprite with
    // its red picture.
    EXPECT_EQ(misses.size(), 4u);
}

TEST_F(SpriteTest, ASpriteOfAFrameReloadsThatFrame)
{
    SpriteFrameCache::instance().add("corner", {TextureCache::instance().load(red), {0, 0, 30, 20}});
    const auto sprite = KSSprite::create();
    ASSERT_TRUE(sprite->initWithSpriteFrameName("corner"));
    sprite->unloadSpriteTexture();
    sprite->loadSpriteTexture(false);
    // The reload must remember the frame. Loading the whole texture would give 100 by 100.
    EXPECT_EQ(sprite->getContentSize(), Size(30, 20));
}

TEST_F(SpriteTest, ShowsItsDisabledAndPressedFiles)
{
    const auto sprite = addSprite();
    sprite->setDisabledSpriteSuffix("_dis");
    sprite->setEnabled(false, false);
    EXPECT_EQ(pixelAt(Spot), Blue);
    sprite->setEnabled(true, false);
    EXPECT_EQ(pixelAt(Spot), Red);

    // The press effect would fade and tint the picture, and the exact comparison with Green would
    // fail.
    sprite->noClickMoveEffect()->setClickAble(true);
    sprite->setSelectedFileName(green);
    // The normal file changes while the sprite is at rest, so the release must return to blue, not
    // to the red it was made with.
    sprite->setNormalFileName(blue);
    touchDown(Spot);
    EXPECT_EQ(pixelAt(Spot), Green);
    touchUp();
    EXPECT_EQ(pixelAt(Spot), Blue);
}

TEST_F(SpriteTest, AnImageViewStretchesWholeOrInSlicesAndSoDoesItsClone)
{
    const auto view = addToScene(KSSpriteImageView::create(writeStriped()));
    view->setAnchor({});
    view->setContentSize({320, 80});
    // Stretched as a whole, the 8 blue columns of 32 become 80 of 320 points, which includes x =
    // 60.
    EXPECT_EQ(pixelAt({60, 40}), Blue);

    view->setScale9Enabled(true);
    // The insets leave caps of 10 pixels left and right that keep their width. Blue therefore ends
    // at x = 8, and x = 60 lies in the stretched middle, taken from green columns.
    view->setCapInsets({10, 10, 12, 12});
    scene().addChild(view->clone(false, false));
    // The clone stays at height 0 while the view moves up by 100, so y = 40 samples the clone and
    // y = 140 the view.
    view->setPositionY(100);
    for (const int y : {40, 140}) {
        EXPECT_EQ(pixelAt({6, y}), Blue);
        EXPECT_EQ(pixelAt({60, y}), Green);
        EXPECT_EQ(pixelAt({318, y}), Green);
    }

    view->setFlippedX(true);
    // Mirrored over a width of 320, the blue seen at x = 6 turns up at 320 - 6 = 314.
    EXPECT_EQ(pixelAt({314, 140}), Blue);
    view->setGrayEnabled(true, false);
    EXPECT_TRUE(isNear(pixelAt({60, 140}), {150, 150, 150, 255}));
}

TEST_F(SpriteTest, AnImageViewKeepsTheFirstSizeThatItIsGiven)
{
    const auto view = KSSpriteImageView::create();
    view->keepContentSize(true);
    // An empty size does not count as the size to keep, so the first file still sets its own 100
    // by 100.
    view->setContentSize({});
    view->initWithFile(red);
    EXPECT_EQ(view->getContentSize(), Size(100, 100));

    view->setContentSize({40, 30});
    // This second size does not replace the kept one: the load below brings back 40 by 30.
    view->setContentSize({7, 7});
    view->unloadSpriteTexture();
    // Cloning an unloaded sprite must not load the picture behind its back.
    const auto copy = refCast<KSSprite>(view->clone(false, false));
    EXPECT_FALSE(copy->isSpriteLoaded());
    view->loadSpriteTexture(green);
    EXPECT_EQ(view->getContentSize(), Size(40, 30));
}

TEST_F(SpriteTest, AFrameAnimationPlaysEitherWayAndGivesThePictureBack)
{
    writePicture("fx/star_01.png", Image(10, 10, Green));
    writePicture("fx/star_02.png", Image(10, 10, Blue));
    const auto sprite = addToScene(KSSpriteAni::create(red));
    const auto colorAfter = [&](double seconds) { return runFor(seconds), pixelAt({1, 1}); };
    // With no animation set up yet, playing must start no action.
    sprite->playAni(true, false, false);
    EXPECT_EQ(sprite->getActionCount(), 0);

    sprite->initAni("fx/star_", 2, 0.2f, 1, true, 1, 2);
    sprite->playAni(false, false, false);
    // The checks fall at 0.1, 0.3 and 0.5 s. Two frames of 0.2 s end at 0.4 s, so the last check
    // sees the original red picture again.
    EXPECT_EQ(colorAfter(0.1), Green);
    EXPECT_EQ(colorAfter(0.2), Blue);
    EXPECT_EQ(colorAfter(0.2), Red);

    sprite->playAni(true, false, true);
    // Backwards and looping, blue shows until 0.2 s, green until 0.4 s, then blue again. Played
    // forwards, 0.5 s would be green.
    EXPECT_EQ(colorAfter(0.5), Blue);
    sprite->stopAni(true);
    EXPECT_EQ(colorAfter(0.2), Red);
}

TEST_F(SpriteTest, ATiledSpriteRepeatsItsPicture)
{
    addToScene(KSSpriteTile::create(writeStriped(), {0, 0, 128, 32}))->setAnchor({});
    // The picture repeats every 32 points: 100 % 32 = 4 is in the blue stripe, 120 % 32 = 24 is
    // not, and 132 lies beyond the width of 128.
    EXPECT_EQ(pixelAt({100, 16}), Blue);
    EXPECT_EQ(pixelAt({120, 16}), Green);
    EXPECT_EQ(pixelAt({132, 16}), Color4::Black);
}

}  // namespace

}  // namespace tavro
