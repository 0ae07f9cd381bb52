/*
 * Draws layers and compares single pixels to see how clip areas nest, move and carry over into
 * captures. Other cases measure the box around a layer's children, unload and reload pictures, and
 * lay out tiles. Clip edges are tested one pixel to either side, since the upper edge is
 * exclusive.
 */
#include "support/NodesTest.h"

#include "engine/drawables/ColorLayer.h"
#include "toolkit/nodes/KSLayerTile.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

class LayerTest : public NodesTest {
protected:
    // The colour fills far more than the clip area, so the visible part shows the clip itself.
    // Passing false puts the area in the layer's own space.
    static RefPtr<KSLayer> addClipped(Node& parent, const Rect& area, Color4 color)
    {
        auto layer = KSLayer::create();
        layer->setClipArea(area, false);
        layer->addChild(ColorLayer::create(color));
        parent.addChild(layer);
        return layer;
    }
};

TEST_F(LayerTest, NestedClipsIntersectAndTheOuterOneHoldsAfterwards)
{
    const auto outer = addClipped(scene(), {100, 100, 200, 200}, Red);
    addClipped(*outer, {200, 200, 300, 300}, Green);
    addClipped(*outer, {600, 100, 100, 100}, Blue);
    // Added last, so it is drawn after the inner clips have ended. It is centred on the outer
    // corner and would reach (99, 100) if the outer clip were not back in force.
    addSprite({100, 100}, outer)->loadSpriteTexture(blue);

    for (const auto& [point, color] : {std::pair{Vec2(199, 199), Red},
                                       {{200, 200}, Green},
                                       {{299, 299}, Green},
                                       {{300, 299}, Color4::Black},
                                       {{650, 150}, Color4::Black},
                                       {{100, 100}, Blue},
                                       {{99, 100}, Color4::Black}})
        EXPECT_EQ(pixelAt(point), color) << point;

    outer->setClipEnabled(false);
    EXPECT_EQ(pixelAt({650, 150}), Blue);
}

TEST_F(LayerTest, AClipMovesWithTheLayerUnlessItIsInTheParentsSpace)
{
    const auto layer = addClipped(scene(), {100, 100, 100, 100}, Red);
    // The clip now spans x 150 to 250. In the parent's space it would stay at 100 to 200, which
    // leaves 225 outside.
    layer->setPositionX(50);
    EXPECT_EQ(pixelAt({225, 150}), Red);
    layer->setClipArea({100, 100, 100, 100}, true);
    EXPECT_EQ(pixelAt({225, 150}), Color4::Black);
    EXPECT_EQ(pixelAt({125, 150}), Red);
}

TEST_F(LayerTest, ACaptureIsClippedLikeTheScreen)
{
    addClipped(scene(), {100, 100, 50, 50}, Red);
    KSUtils::captureScreen(&scene(), {80, 80, 100, 100}, false);

    const Image& picture = *KSUtils::getLastScreenShotImage();
    // Rows count from the top: the clip's lowest line, y 100, is 20 above the captured area's
    // bottom, so it lands in row 99 - 20 = 79.
    EXPECT_EQ(picture.at(20, 79), Red);
    EXPECT_EQ(picture.at(69, 30), Red);
    EXPECT_EQ(picture.at(19, 79).r, 0);
    EXPECT_EQ(picture.at(69, 29).r, 0);
}

TEST_F(LayerTest, ItsContentIsTheBoxAroundItsToolkitChildren)
{
    const auto layer = addToScene(KSLayer::create());
    layer->setContentSize({20, 10});
    layer->setPosition({5, 5});
    // A plain Sprite does not count, so the box is still the layer's own content size.
    layer->addChild(Sprite::create(red));
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(5, 5, 20, 10));

    addSprite({100, 100}, layer);
    // Hidden children count too. Two 100 by 100 sprites centred on (100, 100) and (300, 200) span
    // 50 to 350 and 50 to 250.
    addSprite({300, 200}, layer)->setVisible(false);
    EXPECT_EQ(layer->getContentRectInNode(), Rect(50, 50, 300, 200));
    layer->setOnClick(note("click"));
    // This point lies in the layer's own content size but outside the children's box, so it gives
    // no click.
    tap({10, 10});
    tap({350, 250});
    EXPECT_EQ(heard(), "click");
}

TEST_F(LayerTest, UnloadingHidesItAndLoadingBringsItsPicturesBack)
{
    const auto layer = addToScene(KSLayer::create());
    const auto sprite = addSprite(Spot, layer);
    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible() || sprite->isSpriteLoaded());
    layer->loadSpriteTexture(false);
    EXPECT_EQ(pixelAt(Spot), Red);
}

TEST_F(LayerTest, TilesLieEdgeToEdge)
{
    // Half of 100 is 50 per tile, so three columns and two rows make 150 by 100.
    const auto tiles = addToScene(KSLayerTile::create(red, 0.5f, 3, 2));
    EXPECT_EQ(tiles->getContentRectInWorld(), Rect(0, 0, 150, 100));
    EXPECT_EQ(pixelAt({149, 99}), Red);
    EXPECT_EQ(pixelAt({150, 99}), Color4::Black);
    EXPECT_FALSE(KSLayerTile::create("gone.png", 1, 2, 2));
}

}  // namespace

}  // namespace tavro
