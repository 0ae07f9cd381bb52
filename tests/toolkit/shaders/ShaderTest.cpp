/*
 * Renders small pictures through the sprite shaders and compares single pixels with colours worked
 * out by hand. Most tests draw one sprite into an off-screen target of the sprite's own size.
 * Those about state shared between sprites, such as a common program or the blend equation, draw
 * several in the scene and read the screen. Flat source pictures make the choice of pixel
 * irrelevant for the colour effects, while the blurs and the mosaic use an edge and ramps whose
 * position matters.
 */
#include "engine/drawables/ColorLayer.h"
#include "engine/drawables/RenderTexture.h"
#include "support/EngineTest.h"
#include "toolkit/shaders/BlurShaders.h"
#include "toolkit/shaders/ColorShaders.h"
#include "toolkit/shaders/KSSpriteShaderGray.h"

namespace tavro {
namespace {

constexpr int Side = 24;
/// Hue 0, saturation 0.5, lightness 0.4.
constexpr Color4 Brick{153, 51, 51, 255};
/// Hue 210 degrees, saturation 1, lightness 0.7.
constexpr Color4 Sky{102, 178, 255, 255};

class ShaderTest : public EngineTest {
protected:
    /// What the sprite draws on nothing, top row first.
    static Image render(Sprite& sprite)
    {
        // The target is as large as the test pictures, and the zero anchor puts the sprite's
        // corner on the origin. With another anchor part of the sprite would fall outside.
        const auto target = RenderTexture::create(Side, Side);
        sprite.setAnchor({});
        target->paint(sprite);
        return target->toImage();
    }

    // A mask of one texel gives the whole sprite the same mask colour, so any pixel would do.
    template <class Effect>
    Color4 brickUnder(Color4 mask) const
    {
        const auto sprite = KSSpriteShader::create<Effect>(brick);
        sprite->setMaskTexture(Texture::create(Image(1, 1, mask)));
        return render(*sprite).at(0, 0);
    }

    /// White left of the middle and black right of it.
    std::string writeEdge() const
    {
        Image image(Side, Side, Color4::Black);
        // Filling from the address of a row's first pixel relies on the row being contiguous.
        // Columns 0 to 11 become white.
        for (int y = 0; y < Side; ++y)
            std::fill_n(&image.at(0, y), Side / 2, Color4::White);
        return writePicture("edge.png", image);
    }

    const std::string brick = writePicture("brick.png", Image(Side, Side, Brick));
};

// The first four mix hue, saturation and lightness: Hue takes 210 degrees from the sky and keeps
// the brick's 0.5 and 0.4, which gives 51, 102, 153. The others work per channel. For red,
// Multiply gives 153 * 102 / 255 = 61 and Screen gives 153 + 102 - 61 = 194. Overlay picks its
// formula by the brick's channel, so the bright red is screened and the dark green and blue are
// multiplied.
TEST_F(ShaderTest, MasksMixTheirColourIn)
{
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderHue>(Sky), {51, 102, 153, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderSaturation>(Sky), {204, 0, 0, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderColor>(Sky), {0, 102, 204, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderLuminosity>(Sky), {217, 140, 140, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderMultiply>(Sky), {61, 36, 51, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderScreen>(Sky), {194, 193, 255, 255}));
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderOverlay>(Sky), {133, 71, 102, 255}));

    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderHue>({0, 255, 0, 255}), {51, 153, 51, 255}));
    // Red is the largest channel here and blue exceeds green, so the hue comes out at -30 degrees
    // and must wrap to 330.
    EXPECT_TRUE(isNear(brickUnder<KSSpriteShaderHue>({255, 0, 128, 255}), {153, 51, 102, 255}));
    // The mask's alpha is its weight, so a transparent mask must leave the colour exactly as it
    // was.
    EXPECT_EQ(brickUnder<KSSpriteShaderLuminosity>(Color4::Transparent), Brick);
}

// All three sprites use one program, so a mask must be bound for each draw. The third has none and
// must not inherit its neighbour's.
TEST_F(ShaderTest, SpritesThatShareAProgramKeepTheirOwnMasks)
{
    for (const int x : {100, 200, 300}) {
        const auto sprite = addToScene(KSSpriteShader::create<KSSpriteShaderLuminosity>(brick));
        sprite->setPosition({x, 100});
        if (x < 300)
            sprite->setMaskTexture(Texture::create(Image(1, 1, x == 100 ? Sky : Color4::White)));
        EXPECT_EQ(sprite->getProgram(), KSSpriteShader::getShader("luminosity"));
    }
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {217, 140, 140, 255}));
    EXPECT_TRUE(isNear(pixelAt({200, 100}), Color4::White));
    EXPECT_TRUE(isNear(pixelAt({300, 100}), Brick));
}

// The tint supplies the hue, and its saturation of 1 and lightness of 0.5 scale the brick's. The
// result has saturation 0.5 and lightness 0.2, hence 26, 26, 77. Doubling both scales gives 1 and
// 0.4, hence 0, 0, 204.
TEST_F(ShaderTest, TheTintScalesSaturationAndLightness)
{
    const auto sprite = KSSpriteShader::create<KSSpriteShaderColorHSL>(brick);
    sprite->setMaskColor({0, 0, 255});
    EXPECT_TRUE(isNear(render(*sprite).at(0, 0), {26, 26, 77, 255}));
    sprite->setSaturationScale(2);
    sprite->setLuminosityScale(2);
    EXPECT_TRUE(isNear(render(*sprite).at(0, 0), {0, 0, 204, 255}));
    sprite->setOpacity(128);
    // Half opacity scales the colour along with the alpha: 204 * 128 / 255 = 102.
    EXPECT_TRUE(isNear(render(*sprite).at(0, 0), {0, 0, 102, 128}));
}

// The plain average of the brick would be 85. The 81 comes from red weighing about 0.3.
TEST_F(ShaderTest, GrayWeighsTheChannels)
{
    EXPECT_TRUE(isNear(render(*KSSpriteShaderGray::create(brick)).at(0, 0), {81, 81, 81, 255}));
}

// With these settings the adjustable blur must match the quick one in every column. The edge is
// upright, so one row is enough.
TEST_F(ShaderTest, BothBlursSpreadAnEdgeAlikeUntilTheRadiusChanges)
{
    const auto blur = KSSpriteShader::create<KSSpriteShaderBlur>(writeEdge());
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    const Image slow = render(*blur);
    const Image quick = render(*KSSpriteShader::create<KSSpriteShaderBlurQuick>(writeEdge()));
    for (int x = 0; x < Side; ++x)
        EXPECT_TRUE(isNear(slow.at(x, 5), quick.at(x, 5))) << x;
    // Beside the edge, samples with 6 of the 9 weights fall on the pixel's own side.
    EXPECT_TRUE(isNear(slow.at(11, 5), {170, 170, 170, 255}));
    // Column 17 is six away from the last white column, 11, out of reach of the small blur but
    // within a radius of 12.
    EXPECT_EQ(slow.at(17, 5), Color4::Black);

    blur->setBlurRadius(12);
    EXPECT_GT(render(*blur).at(17, 5).r, 10);
}

// Red grows by 10 per column and green by 10 per row, up to 230, so neighbouring squares of side 4
// differ by 40. Flipping reverses only the green step. The side of 24 is a multiple of 4, so the
// squares fall on the same pixels both ways.
TEST_F(ShaderTest, TheMosaicShowsSquaresOfOneColourWhicheverWayUp)
{
    Image ramps(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            ramps.at(x, y) = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10), 0, Opaque};
    }
    const auto sprite = KSSpriteShader::create<KSSpriteShaderMosaic>(writePicture("ramps.png", ramps));
    sprite->setMosaic(4);
    for (const bool flipped : {false, true}) {
        sprite->setFlippedY(flipped);
        const Image mosaic = render(*sprite);
        EXPECT_TRUE(isNear(mosaic.at(8, 8), mosaic.at(11, 11)));
        EXPECT_NEAR(mosaic.at(12, 8).r - mosaic.at(11, 8).r, 40, 2);
        EXPECT_NEAR(mosaic.at(8, 12).g - mosaic.at(8, 11).g, flipped ? -40 : 40, 2);
    }
}

// The parent's corner is at 88, 88, so the local positions put the children at x 200 and 300. The
// plain sibling is drawn with its parent's equation even after the child has used its own, and the
// last sprite must find addition restored.
TEST_F(ShaderTest, TheBlendEquationHoldsForASpriteAndItsChildrenOnly)
{
    addToScene(ColorLayer::create({100, 100, 100, 255}));
    const auto sprite = addToScene(KSSpriteBlendEquation::create(brick));
    const auto child = KSSpriteBlendEquation::create(brick);
    const auto sibling = Sprite::create(brick);
    const auto after = addToScene(Sprite::create(brick));
    sprite->setPosition({100, 100});
    child->setPosition({112, 12});
    sibling->setPosition({212, 12});
    after->setPosition({400, 100});
    sprite->addChild(child);
    sprite->addChild(sibling);
    // All four use the same blend factors, so that only the equation can account for different
    // results.
    for (Sprite* each : std::initializer_list<Sprite*>{sprite, child, sibling, after})
        each->setBlend(Blend::Additive);

    sprite->setBlendGlFuncReverseSutract();
    child->setBlendGlFuncSubtract();
    // Reverse subtraction takes the brick from the ground: 100 - 153 is cut to 0 and 100 - 51 =
    // 49. The child subtracts the ground from the brick, 153 - 100 = 53. The last sprite adds, 100
    // + 153 = 253.
    EXPECT_TRUE(isNear(pixelAt({100, 100}), {0, 49, 49, 255}));
    EXPECT_TRUE(isNear(pixelAt({200, 100}), {53, 0, 0, 255}));
    EXPECT_TRUE(isNear(pixelAt({300, 100}), {0, 49, 49, 255}));
    EXPECT_TRUE(isNear(pixelAt({400, 100}), {253, 151, 151, 255}));
}

}  // namespace
}  // namespace tavro
