/*
 * Tests labels by drawing them and comparing the used bounds and single pixels with values worked
 * out from the font. Bitmap labels use a font of plain squares written for the test, so that
 * layout can be checked to the pixel, while true type labels are first measured and then compared
 * with themselves. Broken fonts must give a null label and a single complaint.
 */
#include "engine/text/Label.h"
#include "DrawingTest.h"
#include "engine/files/Files.h"

#include <algorithm>

namespace tavro {
namespace {

class LabelTest : public DrawingTest {
protected:
    /// A font of 10 by 10 squares that advance by 12, in lines of 14: "r" is red and "g" green.
    RefPtr<Label> makeBlockLabel(std::string text) const
    {
        writeFile("quarters.fnt", "common lineHeight=14\n"
                                  "char id=32 xadvance=12\n"
                                  "char id=114 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=12\n"
                                  "char id=103 x=10 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=12\n");
        auto label = Label::createWithBitmapFont(std::move(text), "quarters.fnt");
        // With the anchor at the corner, the rectangles expected below count from the label's own
        // corner.
        label->setAnchor({});
        return label;
    }
};

TEST_F(LabelTest, SetsBitmapGlyphsAndSkipsUnknownOnes)
{
    const auto label = makeBlockLabel("r?g\ng");
    // Two known glyphs of 12 make 24, the unknown one adding nothing, and two lines of 14 make 28.
    EXPECT_EQ(label->getContentSize(), Size(24, 28));
    const Image image = render(*label);
    EXPECT_EQ(image.getUsedBounds(), Rect(1, 2, 22, 24));
    // The first line is the upper one: its squares reach from 16 to 26, those of the second from 2
    // to 12.
    EXPECT_EQ(image.at(5, 20), Red);
    EXPECT_EQ(image.at(17, 20), Green);
    EXPECT_EQ(image.at(17, 5), Color4::Transparent);
}

TEST_F(LabelTest, WrapsAtSpacesAndAlignsInItsBox)
{
    // Five advances of 12 are 60, too wide for 50, so "ggg" moves to a second line and spans 1 to
    // 35.
    const auto label = makeBlockLabel("r ggg");
    label->setDimensions({50, 0});
    EXPECT_EQ(label->getContentSize(), Size(50, 28));
    EXPECT_EQ(render(*label).getUsedBounds(), Rect(1, 2, 34, 24));

    label->setText("r");
    label->setDimensions({100, 54});
    label->setAlignment(HorizontalAlignment::Right, VerticalAlignment::Center);
    // The line of 12 starts at 88 and its square at 89. Centred, the line stands at (54 - 14) / 2
    // = 20, its square 2 higher.
    EXPECT_EQ(render(*label).getUsedBounds(), Rect(89, 22, 10, 10));
}

TEST_F(LabelTest, ItsPlaceFollowsANewTextBeforeItIsDrawn)
{
    const auto label = addToScene(makeBlockLabel("r"));
    label->setAnchor(AnchorCenter);
    label->setText("rrrr");
    // Four glyphs are 48 by 14, and half of that is expected. The size of the old text would give
    // -6 across.
    EXPECT_EQ(label->toWorldSpace({}), Vec2(-24, -7));
}

TEST_F(LabelTest, OutlineAndShadowKeepTheirColoursUnderTheNodesTint)
{
    const auto label = Label::create("I", 120);
    label->setPosition({200, 150});
    // Measured before the effects are set, so these are the edges of the bare letter.
    const Rect letter = render(*label).getUsedBounds();
    const auto colorAt = [&](float x) {
        return render(*label).at(static_cast<int>(x), static_cast<int>(letter.center().y));
    };

    label->setTextColor(Red);
    label->setOutline(Green, 5);
    label->setShadow(Blue, {8, 0});
    EXPECT_EQ(colorAt(letter.center().x), Red);
    EXPECT_EQ(colorAt(letter.left() - 2), Green);
    // The outline ends 5 beyond the letter and a shadow of the bare letter 8 beyond, so blue at 9
    // shows that the shadow includes the outline.
    EXPECT_EQ(colorAt(letter.right() + 9), Blue);

    label->setColor({128, 128, 128});
    EXPECT_TRUE(isNear(colorAt(letter.left() - 2), {0, 128, 0, 255}));
}

TEST_F(LabelTest, ChineseAndKoreanHaveTheirOwnGlyphsAndWrapAnywhere)
{
    const auto draw = [](const char* text) {
        const auto label = Label::create(text, 40);
        label->setAnchor({});
        return render(*label);
    };
    EXPECT_GT(draw("한").getUsedBounds().height, 25);
    // Two characters drawn as the same placeholder would have equal pixels.
    EXPECT_FALSE(std::ranges::equal(draw("你").pixels(), draw("好").pixels()));

    const auto label = Label::create("你好你好", 40);
    const float lineHeight = label->getContentSize().height;
    label->setDimensions({90, 0});
    EXPECT_EQ(label->getContentSize().height, 2 * lineHeight);
}

TEST_F(LabelTest, BrokenTextStillShowsWhatIsReadable)
{
    // Neither the lone byte FF nor the three-byte character cut after two takes up width: r and g
    // make 24.
    EXPECT_EQ(makeBlockLabel("r\xFFg\xE4\xBD")->getContentSize().width, 24);
}

TEST_F(LabelTest, ABrokenFontGivesNullAndOneLine)
{
    const std::string font = *Files::instance().readText("fonts/Quicksand-Bold.ttf");
    for (const std::size_t length : {0, 300, 5000}) {
        EXPECT_FALSE(Label::createWithTrueType("a", writeFile("cut.ttf", font.substr(0, length)), 20)) << length;
        EXPECT_TRUE(complainedOnceOf("cut.ttf"));
    }
    const std::string good = "common lineHeight=14\r\npage id=0 file=\"quarters.png\"\n\nchar id=48 x=0 y=0 width=10\n";
    EXPECT_TRUE(Label::createWithBitmapFont("0", writeFile("quarters.fnt", good)));
    // Damaged anywhere, also where a reader that skips what it does not know would only lose a glyph.
    const std::vector<std::string> damaged{"nonsense",
                                           "",
                                           "common lineHeight=14\nchar id=48 x=15 y=0 width=10 height=10",
                                           "common lineHeight=14\nch\001ar id=48 x=0 y=0 width=10",
                                           "common lineHeight=14\nchar id=48 x=0\xFE y=0 width=10",
                                           "common lineHeight=14\nchar id=48 x=0 y=0 wid th=10",
                                           "common lineHeight=14\npage id=0 file=\"quar\"ters.png\"\nchar id=48",
                                           "common lineHeight=1#4\nchar id=48 x=0 y=0 width=10"};
    // The third text is well formed, but its glyph would reach from 15 to 25 in a picture 20 wide.
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Label::createWithBitmapFont("0", writeFile("quarters.fnt", text)));
        EXPECT_TRUE(complainedOnceOf("quarters.fnt"));
    }
}

}  // namespace
}  // namespace tavro
