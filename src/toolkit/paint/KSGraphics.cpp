/*
 * Converts pixels between straight and premultiplied alpha and flood-fills an area bounded by
 * border colours. The fill keeps a stack of seed points instead of recursing: each popped seed
 * paints its row both ways through fillLine, then searchNewSeed pushes seeds for the rows above
 * and below. The image itself records the progress, since pixels that already have the fill colour
 * get no new seed, which is what ends the loop.
 */
#include "toolkit/paint/KSGraphics.h"

#include <algorithm>
#include <cstdlib>

namespace tavro {

bool KSGraphics::ccc4BEqual(Color4 color, Borders borders, int tolerance)
{
    // An empty span matches nothing. Differences of 3, 4, 0 and 0 add up to 7 and match from a
    // tolerance of 7 upward.
    return std::ranges::any_of(borders, [&](Color4 border) {
        const int difference = std::abs(color.r - border.r) + std::abs(color.g - border.g) +
                               std::abs(color.b - border.b) + std::abs(color.a - border.a);
        return difference <= tolerance;
    });
}

void KSGraphics::blendAlpha(Image& image)
{
    for (Color4& pixel : image.pixels())
        pixel = pixel.premultiplied();
    image.declareAlpha(Alpha::Premultiplied);
}

void KSGraphics::unblendAlpha(Image& image)
{
    for (Color4& pixel : image.pixels()) {
        // Zero alpha would divide by zero, and full alpha would leave the channels unchanged.
        if (pixel.a == 0 || pixel.a == Opaque)
            continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(*channel * Opaque / pixel.a);
    }
    image.declareAlpha(Alpha::Straight);
}

void KSGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, Borders borders, int tolerance)
{
    if (image.getSize().isEmpty())
        return;

    std::vector<Vec2> seeds{Rect(0, 0, image.getWidth() - 1, image.getHeight() - 1).clamp(seed)};
    while (!seeds.empty()) {
        const Vec2 point = seeds.back();
        seeds.pop_back();

        const int x = static_cast<int>(point.x);
        const int y = static_cast<int>(point.y);
        // The leftward pass starts at x - 1 and the rightward one at x, so no pixel counts twice.
        // With x at 10, counts of 3 and 5 give columns 7 to 14.
        const int left = x - fillLine(image, point, fill, borders, true, tolerance);
        const int right = x + fillLine(image, point, fill, borders, false, tolerance) - 1;
        for (const int row : {y - 1, y + 1})
            searchNewSeed(image, seeds, left, right, row, fill, borders, tolerance);
    }
}

void KSGraphics::fillColor(Image& image, Vec2 seed, Color4 fill, Color4 border, int tolerance)
{
    fillColor(image, seed, fill, Borders(&border, 1), tolerance);
}

int KSGraphics::fillLine(Image& image, Vec2 point, Color4 fill, Borders borders, bool leftward, int tolerance)
{
    const int y = static_cast<int>(point.y);
    int x = static_cast<int>(point.x) - (leftward ? 1 : 0);
    int count = 0;
    // The range test has to come before the pixel is read. At a width of 10, only columns 1 to 8
    // can be painted.
    while (x > 0 && x < image.getWidth() - 1 && !ccc4BEqual(image.at(x, y), borders, tolerance)) {
        image.at(x, y) = fill;
        x += leftward ? -1 : 1;
        ++count;
    }
    return count;
}

void KSGraphics::searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int y, Color4 fill,
                               Borders borders, int tolerance)
{
    if (y < 1 || y > image.getHeight() - 2)
        return;

    // A seed just past its run is enough, since the fill also goes leftward from it.
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const Color4 pixel = image.at(x, y);
        const bool open = pixel != fill && !ccc4BEqual(pixel, borders, tolerance);
        // With columns 4 to 6 open, 7 a border and 8 to 9 open up to the right end, the seeds are
        // 7 and 9.
        if (inRun && !open)
            seeds.emplace_back(x, y);
        inRun = open;
    }
    if (inRun)
        seeds.emplace_back(right, y);
}

}  // namespace tavro
