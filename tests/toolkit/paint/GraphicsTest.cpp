/*
 * Checks flood filling and the conversion between straight and premultiplied alpha. The fill tests
 * draw small pictures as rows of signs, so input and result can be compared by eye. One further
 * test fills an outline painted by a canvas, which has to be closed for the fill to stay inside.
 */
#include "PaintTest.h"
#include "toolkit/paint/KSGraphics.h"

#include <algorithm>

namespace tavro {
namespace {

using Rows = std::vector<std::string>;

constexpr Color4 Fill{0, 200, 0, 255};
// Read in both directions, sign to colour and back, so no two signs may share a colour.
constexpr std::array<std::pair<char, Color4>, 4> Legend{
    {{'.', Color4::White}, {'#', Color4::Black}, {'+', {10, 10, 10, 255}}, {'o', Fill}}};

// The rows must be equally long and use only signs from Legend, since pixels are written one after
// another. The first string is row 0 for the seed.
Rows filled(Rows rows, Vec2 seed, int tolerance = 0)
{
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    auto pixel = image.pixels().begin();
    for (const std::string& row : rows) {
        for (const char sign : row)
            *pixel++ = std::ranges::find(Legend, sign, &std::pair<char, Color4>::first)->second;
    }

    KSGraphics::fillColor(image, seed, Fill, Color4::Black, tolerance);

    pixel = image.pixels().begin();
    for (std::string& row : rows) {
        for (char& sign : row)
            sign = std::ranges::find(Legend, *pixel++, &std::pair<char, Color4>::second)->first;
    }
    return rows;
}

TEST(Fill, GoesRoundIslandsAndStopsAtBordersWithinTheTolerance)
{
    const Rows maze{".........", "......#..", "..#.#.+..", "..###.#..", "........."};
    // The sign + differs from the black border by 10 in each of three channels, 30 in all. At
    // tolerance 30 it closes the wall; at 29 it is filled and the colour runs through to the
    // right. The outermost pixels stay untouched.
    EXPECT_EQ(filled(maze, {1, 3}, 30), (Rows{".........", ".ooooo#..", ".o#o#o+..", ".o###o#..", "........."}));
    EXPECT_EQ(filled(maze, {1, 3}, 29), (Rows{".........", ".ooooo#o.", ".o#o#ooo.", ".o###o#o.", "........."}));
}

TEST(Fill, HandlesSeedsOnBordersEdgesAndOutside)
{
    const Rows wall{".....", "..#..", "....."};
    // A seed on the border itself fills only the side to its left, and one in the outer column
    // fills nothing.
    EXPECT_EQ(filled(wall, {2, 1}), (Rows{".....", ".o#..", "....."}));
    EXPECT_EQ(filled(wall, {0, 1}), wall);
    // A seed outside the picture is brought in at the top row, which is filled this time, and from
    // there the fill goes down both sides of the wall.
    EXPECT_EQ(filled(wall, {99, -5}), (Rows{".ooo.", ".o#o.", "....."}));
}

TEST_F(PaintTest, AFillStaysInsideAPaintedOutline)
{
    stroke({{20, 20}, {80, 20}, {50, 80}, {20, 20}});
    Image image = picture();
    KSGraphics::fillColor(image, {50, 40}, Red, Color4::White, 0);
    EXPECT_EQ(image.at(50, 70), Red);
    EXPECT_EQ(image.at(50, 20), Color4::White);
    // Equal bounds show that no red has leaked out through the painted outline.
    EXPECT_EQ(image.getUsedBounds(), paintedBounds());
}

TEST(Alpha, BlendingAndUnblendingTruncate)
{
    Image image(3, 1, {200, 100, 50, 128}, Alpha::Straight);
    KSGraphics::blendAlpha(image);
    // 200 * 128 / 255 is 100.4, cut to 100. Going back, 100 * 255 / 128 = 199.2 gives 199, so a
    // round trip may lose one step per channel.
    EXPECT_EQ(image.at(0, 0), (Color4{100, 50, 25, 128}));

    image.at(1, 0) = {9, 8, 7, 0};
    image.at(2, 0) = {200, 0, 0, 100};
    KSGraphics::unblendAlpha(image);
    EXPECT_EQ(image.at(0, 0), (Color4{199, 99, 49, 128}));
    // Alpha 0 cannot be divided by, so such a pixel keeps its colour.
    EXPECT_EQ(image.at(1, 0), (Color4{9, 8, 7, 0}));
    // A colour larger than its alpha overflows: 200 * 255 / 100 = 510 wraps round to 254 instead
    // of stopping at 255.
    EXPECT_EQ(image.at(2, 0).r, 510 % 256);
}

}  // namespace
}  // namespace tavro
