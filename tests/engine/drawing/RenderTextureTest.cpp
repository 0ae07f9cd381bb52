#include "DrawingTest.h"
#include "engine/drawables/ColorLayer.h"

namespace tavro {
namespace {

using RenderTextureTest = DrawingTest;

TEST_F(RenderTextureTest, ShowsItsPictureCentredAndUprightAndItsTextureOutlivesIt)
{
    auto target = addToScene(RenderTexture::create(20, 20));
    target->setPosition({100, 100});
    target->paint(*makeSprite(paintQuarters()));
    EXPECT_EQ(pixelAt({90, 109}), Red);
    EXPECT_EQ(target->toImage().at(0, 0), Red);

    addToScene(Sprite::createWithTexture(target->getTexture()))->setPosition({200, 100});
    std::exchange(target, nullptr)->removeFromParent();
    runFrame();
    EXPECT_EQ(pixelAt({190, 109}), Blue);
}

TEST_F(RenderTextureTest, MipmapsAverageAShrunkenPictureUntilItsPixelsChange)
{
    // A line in every eighth column, which samples in the middle of each block of eight would miss.
    Image lines(48, 48, Color4::Black);
    for (int index = 0; index < 48 * 48; index += 8)
        lines.at(index % 48, index / 48) = Color4::White;
    const auto sprite = makeSprite(lines);
    sprite->setScale(1.0f / 8);
    sprite->getTexture()->makeMipmaps();
    EXPECT_NEAR(render(*sprite).at(3, 3).r, 32, 2);

    sprite->getTexture()->update(0, 0, Image(48, 48, Red));
    EXPECT_EQ(render(*sprite).at(3, 3), Red);
}

TEST_F(RenderTextureTest, ANodeVisitedByHandIgnoresItsAncestorsAndMayChangeAtOnce)
{
    const auto parent = addToScene(Node::create());
    const auto sprite = makeSprite(Image(2, 2, Color4::White));
    parent->addChild(sprite);
    parent->setScale(3);
    parent->setVisible(false);

    const auto target = RenderTexture::create(9, 3);
    target->begin();
    sprite->visitAlone();
    sprite->setPosition({6, 0});
    sprite->setColor(Red.rgb());
    sprite->visitAlone();
    sprite->getTexture()->update(0, 0, Image(2, 2, Color4::Black));
    target->end();

    EXPECT_EQ(target->toImage().getUsedBounds(), Rect(0, 1, 8, 2));
    EXPECT_EQ(target->toImage().at(1, 1), Color4::White);
    EXPECT_EQ(target->toImage().at(6, 1), Red);
    EXPECT_EQ(sprite->getWorldPosition(), Vec2(18, 0));
}

TEST_F(RenderTextureTest, NestedTargetsKeepTheirOwnViewportAndClip)
{
    const auto outer = RenderTexture::create(40, 40);
    const auto inner = RenderTexture::create(7, 7, RenderTexture::Buffers::ColorDepthStencil);
    outer->begin();
    Renderer::instance().pushClip({20, 20, 10, 10});
    inner->paint(*ColorLayer::create(Red));
    const Image innerPixels = inner->toImage();
    ColorLayer::create(Green)->visitAlone();
    Renderer::instance().popClip();
    outer->end();

    EXPECT_TRUE(innerPixels.isOpaque());
    EXPECT_EQ(outer->toImage(RenderTexture::RowOrder::BottomFirst).getUsedBounds(), Rect(20, 20, 10, 10));
}

TEST_F(RenderTextureTest, DrawsItsChildrenAfreshAlsoInFramesThatGoUndrawn)
{
    const auto target = addToScene(RenderTexture::create(40, 40));
    const auto child = makeSprite(Image(4, 4, Red));
    target->addChild(child);
    target->setAutoDraw(ColorF::from(Blue));
    target->setPosition({20, 20});
    target->setOpacity(0);
    runFrame();
    child->setPosition({10, 0});
    runFrame();

    const Image image = target->toImage(RenderTexture::RowOrder::BottomFirst);
    EXPECT_EQ(image.at(21, 21), Blue);
    EXPECT_EQ(image.at(31, 21), Red);
    EXPECT_EQ(pixelAt({31, 21}), Red);
}

TEST_F(RenderTextureTest, AProgramThatDoesNotCompileIsNullAndNotCached)
{
    EXPECT_EQ(ShaderProgram::add("broken", "void main() { oops; }"), nullptr);
    EXPECT_EQ(ShaderProgram::find("broken"), nullptr);
    EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace tavro
