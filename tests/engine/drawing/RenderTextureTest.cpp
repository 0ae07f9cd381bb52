/*
 * Draws into off-screen targets and compares the pixels read back with expected colours. The first
 * tests treat a target as a node, then turn to mipmaps, visits made by hand and nested targets.
 * The Composition tests follow one path: layers change, compose brings the picture up to date, the
 * texture's change count tells which area was redrawn, and a second target drawn in full is the
 * reference. Two row orders meet here: toImage counts from the top unless asked for BottomFirst,
 * while screen positions and a target's texture count from the bottom.
 */
#include "DrawingTest.h"
#include "engine/drawables/ColorLayer.h"

#include <algorithm>
#include <functional>
#include <numeric>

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

    // A plain sprite takes the texture's rows as they lie, bottom first, and so shows the picture
    // upside down: its top left pixel at (190, 109) is the blue of the lower left quarter.
    addToScene(Sprite::createWithTexture(target->getTexture()))->setPosition({200, 100});
    std::exchange(target, nullptr)->removeFromParent();
    runFrame();
    EXPECT_EQ(pixelAt({190, 109}), Blue);
}

/// A line in every eighth column, which samples in the middle of each block of eight would miss.
Image everyEighthColumn()
{
    Image lines(48, 48, Color4::Black);
    // 48 is a multiple of 8, so each row gets the same columns, 0, 8 and so on to 40. One pixel in
    // eight is white, which makes the average 255 / 8, or about 32.
    for (int index = 0; index < 48 * 48; index += 8)
        lines.at(index % 48, index / 48) = Color4::White;
    return lines;
}

TEST_F(RenderTextureTest, MipmapsAverageAShrunkenPictureUntilItsPixelsChange)
{
    const auto sprite = makeSprite(everyEighthColumn());
    // The picture shrinks to 6 pixels a side, and one pixel stands for 8 by 8 texels. Once the
    // texels change, the old averages must be gone, or the pixel would stay dark instead of
    // turning red.
    sprite->setScale(1.0f / 8);
    sprite->getTexture()->makeMipmaps();
    EXPECT_NEAR(render(*sprite).at(3, 3).r, 32, 2);

    sprite->getTexture()->update(0, 0, Image(48, 48, Red));
    EXPECT_EQ(render(*sprite).at(3, 3), Red);
}

TEST_F(RenderTextureTest, MipmapsMadeBeforehandAverageAsTheCardsDoUntilThePictureIsDrawnInto)
{
    const Image lines = everyEighthColumn();
    // Halving 48 gives 24, 12, 6, 3 and 1. That is five levels, as the full picture is not among
    // them.
    auto levels = lines.makeMipmaps();
    ASSERT_EQ(levels.size(), 5U);
    EXPECT_EQ(levels.back().getSize(), Size(1, 1));
    const auto shown = Sprite::createWithTexture(Texture::create(lines, {}, lines.getCoverage(), levels));
    shown->setAnchor({});
    shown->setScale(1.0f / 8);
    EXPECT_TRUE(shown->getTexture()->usesMipmaps());
    EXPECT_NEAR(render(*shown).at(3, 3).r, 32, 2);

    // A chain that stops short, or whose sides do not halve, is refused.
    const auto target = RenderTexture::create(48, 48, RenderTexture::Buffers::Color, Texture::Storage::WithMipmaps);
    target->paint(*makeSprite(lines));
    EXPECT_FALSE(target->getTexture()->setMipmaps(std::span(levels).first(levels.size() - 1)));
    // 47 halves to 23, 11, 5, 2 and 1, as many levels as the target needs, so the sides alone tell
    // this chain from a fitting one.
    EXPECT_FALSE(target->getTexture()->setMipmaps(Image(47, 48).makeMipmaps()));
    EXPECT_FALSE(target->getTexture()->usesMipmaps());

    // The levels have to hold their rows in the order of the target's own texture, hence bottom
    // first.
    EXPECT_TRUE(target->getTexture()->setMipmaps(target->toImage(RenderTexture::RowOrder::BottomFirst).makeMipmaps()));
    // Centred on its position, it covers the first six pixels each way.
    target->setPosition({3, 3});
    target->setScale(1.0f / 8);
    EXPECT_NEAR(render(*target).at(3, 3).r, 32, 2);
    target->paint(*makeSprite(Image(48, 48, Red)));
    EXPECT_FALSE(target->getTexture()->usesMipmaps());
    EXPECT_EQ(render(*target).at(3, 3), Red);
}

TEST_F(RenderTextureTest, HalvingAveragesEachTwoByTwoAndKeepsAtLeastOnePixel)
{
    Image odd(5, 1, Color4::Black);
    odd.at(0, 0) = {200, 100, 40, 255};
    odd.at(4, 0) = Color4::White;
    // In red the row reads 200, 0, 0, 0, 255, so the first result is (200 + 0 + 200 + 0) / 4 =
    // 100.
    const Image half = odd.halved();
    ASSERT_EQ(half.getSize(), Size(2, 1));
    // A side of one pixel is taken twice.
    EXPECT_EQ(half.at(0, 0), (Color4{100, 50, 20, 255}));
    // The last odd column is left out.
    EXPECT_EQ(half.at(1, 0), (Color4{0, 0, 0, 255}));
    EXPECT_EQ(half.halved().getSize(), Size(1, 1));
    EXPECT_TRUE(Image(1, 1).makeMipmaps().empty());
    EXPECT_TRUE(Image().makeMipmaps().empty());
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
    // The parent's scale would make the sprite 6 pixels wide, and its hidden state would keep it
    // from being drawn. Visited alone, it is 2 by 2 in the target's lower left corner.
    sprite->visitAlone();
    sprite->setPosition({6, 0});
    sprite->setColor(Red.rgb());
    sprite->visitAlone();
    // The texels change after both visits but before end(). What was visited must keep the look it
    // had at that moment: white at the first place, red at the second.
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
    // The clip belongs to the outer target. It begins at 20, so inside the 7 by 7 inner target it
    // would let nothing through; an opaque inner picture proves that it is set aside there.
    Renderer::instance().pushClip({20, 20, 10, 10});
    inner->paint(*ColorLayer::create(Red));
    const Image innerPixels = inner->toImage();
    // Drawn after the inner target is done, this shows whether the outer viewport and clip came
    // back.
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
    // The child counts from the target's centre, so it covered (21, 21) in the first frame and
    // begins at (30, 20) in the second. Blue at (21, 21) shows that the target was cleared again
    // before the child was drawn.
    EXPECT_EQ(image.at(21, 21), Blue);
    EXPECT_EQ(image.at(31, 21), Red);
    EXPECT_EQ(pixelAt({31, 21}), Red);
}

/// A picture painted to reveal another, as a paint-by-touch screen makes it: the quarters wherever a mask is painted.
class Composition : public DrawingTest {
protected:
    // The mask's blend multiplies what the picture holds by the mask's alpha and adds nothing of
    // its own. The model therefore has to be drawn first; it survives where the mask is painted
    // and is wiped elsewhere.
    Composition()
    {
        m_mask->getSprite().setAnchor({});
        m_mask->getSprite().setBlend({BlendFactor::Zero, BlendFactor::SourceAlpha});
        m_model->setVisible(false);
        paintMask({0, 14}, 6);
        compose();
    }

    void compose() { m_picture->compose({m_model.get(), &m_mask->getSprite()}); }
    void paintMask(Vec2 corner, int side) { m_mask->paint(*makeSprite(Image(side, side, Color4::White), corner)); }
    // Gives the area drawn since the last call and moves the fixture's own count forward. A test
    // calls it once to forget earlier drawing and again to measure what a compose did.
    Rect takeRedrawnArea() { return m_picture->getTexture()->takeChangedArea(m_redrawnSeen); }

    /// Whether the picture is what clearing it and drawing every layer in full gives.
    testing::AssertionResult isWhole()
    {
        const auto whole = RenderTexture::create(20, 20);
        whole->begin();
        // The model is shown for this visit and hidden again. That must not count as a change of
        // the layer, since a compose right after this check is expected to redraw nothing.
        m_model->setVisible(true);
        m_model->visitAlone();
        m_model->setVisible(false);
        m_mask->getSprite().visitAlone();
        whole->end();
        const Image wanted = whole->toImage();
        const Image made = m_picture->toImage();
        if (std::ranges::equal(wanted.pixels(), made.pixels()))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "used bounds " << testing::PrintToString(made.getUsedBounds()) << " where a whole composition uses "
               << testing::PrintToString(wanted.getUsedBounds());
    }

    RefPtr<RenderTexture> m_picture = RenderTexture::create(20, 20);
    RefPtr<RenderTexture> m_mask = RenderTexture::create(20, 20);
    RefPtr<Sprite> m_model = makeSprite(paintQuarters());
    Texture::ChangeCount m_redrawnSeen = 0;
};

TEST_F(Composition, DrawsAnewOnlyWhereALayerChangedAndGivesThePixelsOfAWholeOne)
{
    EXPECT_EQ(takeRedrawnArea(), Rect(0, 0, 20, 20));
    EXPECT_TRUE(isWhole());

    // With a pixel more on each side, which filtering may reach.
    paintMask({14, 15}, 3);
    compose();
    // The square spans x 14 to 17 and y 15 to 18; the margin widens this to 13 to 18 and 14 to 19.
    EXPECT_EQ(takeRedrawnArea(), Rect(13, 14, 5, 5));
    EXPECT_TRUE(isWhole());

    // The model's rows count from the top, the picture's from the bottom.
    m_model->getTexture()->update(0, 0, Image(4, 4, Green));
    compose();
    // Rows 0 to 3 from the top are rows 16 to 19 from the bottom. The margin adds row 15 and
    // column 4 and is cut off at the picture's left and upper edges.
    EXPECT_EQ(takeRedrawnArea(), Rect(0, 15, 5, 5));
    EXPECT_TRUE(isWhole());

    compose();
    EXPECT_EQ(takeRedrawnArea(), Rect());
    EXPECT_FALSE(m_model->isVisible()) << "a hidden layer stays hidden";
}

// Such changes are not confined to a known piece of a layer's texture, so the whole picture has to
// be made anew. The rounds share one fixture and their changes pile up, so an entry has to differ
// from the state that earlier ones leave.
TEST_F(Composition, DrawsAllOfItAfterAnyOtherChange)
{
    const Rect part{0, 0, 10, 10};
    // A layer's place and look first, while the model still shows its quarters.
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"a layer moved",
         [&] {
             m_model->setPosition({3, 0});
         }},
        {"a layer's opacity set", [&] { m_mask->getSprite().setOpacity(100); }},
        {"a layer's colour set",
         [&] {
             m_model->setColor({255, 0, 0});
         }},
        {"a layer's blend set", [&] { m_mask->getSprite().setBlend(Blend::Premultiplied); }},
        {"a layer's program set", [&] { m_model->setProgram(ShaderProgram::gray()); }},
        {"a layer flipped across", [&] { m_model->setFlippedX(true); }},
        {"a layer flipped upright", [&] { m_model->setFlippedY(true); }},
        {"a layer's rectangle widened to its whole texture",
         [&] {
             m_model->setTextureRect(part);
             // Composing with the small rectangle makes it the last state drawn, so the widening
             // alone is what the next compose has to notice.
             compose();
             m_model->setTextureRect({{}, m_model->getTexture()->getSize()});
         }},
        {"the picture drawn into", [&] { m_picture->paint(*ColorLayer::create(Blue)); }},
        {"a layer's texture swapped for one shown before",
         [&] {
             const auto shown = Texture::create(Image(20, 20, Green));
             Texture::ChangeCount seenElsewhere = 0;
             // Another reader has taken this texture's changes already, which must not make the
             // picture believe that it has drawn them.
             shown->takeChangedArea(seenElsewhere);
             m_model->setTexture(shown);
         }},
        {"a layer cleared", [&] { m_mask->clear(); }},
        {"a layer's texture sent anew",
         [&] {
             m_mask->getTexture()->replace(Image(20, 20, Color4::White));
             m_mask->rebuildFramebuffer();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        paintMask({5, 5}, 2);
        compose();
        change();
        // This comes after the change, because a change may itself compose or draw into the
        // picture, and that area must not be mistaken for the work of the next compose.
        takeRedrawnArea();
        compose();
        EXPECT_EQ(takeRedrawnArea(), Rect(0, 0, 20, 20));
        EXPECT_TRUE(isWhole());
    }
}

// At four times the size texel (10, 10) covers x 10 to 14 of the picture, and half a texel of
// linear filtering is two pixels more, beyond the margin of one that serves an unscaled layer. The
// redrawn area has to grow with the scale and follow the turn.
TEST_F(Composition, DrawsAnewAsFarAsAChangedTexelReachesInAnEnlargedLayer)
{
    struct Case {
        const char* name;
        Vec2 scale;
        float degrees;
    };
    for (const Case& each : {Case{"four times", {4, 4}, 0}, Case{"four times across", {4, 1}, 0},
                             Case{"three times, turned", {3, 3}, 30}}) {
        SCOPED_TRACE(each.name);
        // Takes back the red texel of the previous round.
        m_model->getTexture()->update(0, 0, paintQuarters());
        m_model->setAnchor({0.5F, 0.5F});
        m_model->setPosition({10, 10});
        m_model->setScale(each.scale.x, each.scale.y);
        m_model->setRotation(each.degrees);
        paintMask({0, 0}, 20);
        compose();
        ASSERT_TRUE(isWhole());

        m_model->getTexture()->update(10, 10, Image(1, 1, Red));
        takeRedrawnArea();
        compose();
        EXPECT_NE(takeRedrawnArea(), Rect(0, 0, 20, 20)) << "only around the texel";
        EXPECT_TRUE(isWhole());
    }
}

/// How many pixels of the picture differ from what clearing it and drawing the layers in full gives.
long countStale(RenderTexture& picture, std::initializer_list<Sprite*> layers)
{
    // The reference has the picture's own size, so the two pixel ranges below are equally long;
    // transform_reduce reads the second without checking its end.
    const auto whole = RenderTexture::create(picture.getTexture()->getWidth(), picture.getTexture()->getHeight());
    whole->begin();
    for (Sprite* layer : layers)
        layer->visitAlone();
    whole->end();
    const Image wanted = whole->toImage();
    const Image made = picture.toImage();
    return std::transform_reduce(wanted.pixels().begin(), wanted.pixels().end(), made.pixels().begin(), 0L,
                                 std::plus<>(), std::not_equal_to<>());
}

long countOf(RenderTexture& picture, Color4 color)
{
    return std::ranges::count(picture.toImage().pixels(), color);
}

TEST_F(Composition, EachLayerAndEachPictureThatShowsATextureSeesItsChanges)
{
    // One canvas, shown twice side by side in one picture, and once more in a picture of its own.
    const auto canvas = RenderTexture::create(20, 20);
    const auto layerOf = [&](Vec2 position) {
        auto layer = Sprite::createWithTexture(canvas->getTexture());
        layer->setAnchor({});
        layer->setPosition(position);
        return layer;
    };
    const auto left = layerOf({});
    const auto right = layerOf({20, 0});
    const auto own = layerOf({});
    const auto pair = RenderTexture::create(40, 20);
    const auto single = RenderTexture::create(20, 20);
    pair->compose({left.get(), right.get()});
    single->compose({own.get()});

    canvas->paint(*makeSprite(Image(3, 3, Red), {8, 8}));
    pair->compose({left.get(), right.get()});
    single->compose({own.get()});
    // The square has nine pixels and shows once in each of the two layers.
    EXPECT_EQ(countOf(*pair, Red), 2 * 9);
    EXPECT_EQ(countStale(*pair, {left.get(), right.get()}), 0) << "the second layer";
    EXPECT_EQ(countOf(*single, Red), 9);
    EXPECT_EQ(countStale(*single, {own.get()}), 0) << "the second picture";

    // A picture that composes seldom sees all that came since, however often the others composed meanwhile.
    for (int stroke = 0; stroke < 12; ++stroke) {
        canvas->paint(*makeSprite(Image(1, 1, Green), {static_cast<float>(stroke), 0}));
        pair->compose({left.get(), right.get()});
    }
    single->compose({own.get()});
    EXPECT_EQ(countOf(*single, Green), 12);
    EXPECT_EQ(countStale(*single, {own.get()}), 0);
}

TEST_F(RenderTextureTest, AProgramThatDoesNotCompileIsNullAndNotCached)
{
    // The undeclared name keeps the shader from compiling. The failure is logged, and nothing is
    // kept under the name, so a later find does not hand out a program that cannot run.
    EXPECT_EQ(ShaderProgram::add("broken", "void main() { oops; }"), nullptr);
    EXPECT_EQ(ShaderProgram::find("broken"), nullptr);
    EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace tavro
