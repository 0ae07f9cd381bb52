#pragma once

#include "engine/render/Image.h"

#include <span>
#include <vector>

namespace tavro {

/// Work on the pixels of an image in memory. Y counts the image's rows, and points must lie inside it.
class KSGraphics final {
public:
    using Borders = std::span<const Color4>;

    KSGraphics() = delete;

    static void setPointColor(Image& image, int x, int y, Color4 color) { image.at(x, y) = color; }
    static void setImagePointColor(Image& image, int x, int y, Color4 color) { image.at(x, y) = color; }
    static void getPointColor(const Image& image, int x, int y, Color4& out) { out = image.at(x, y); }
    static void getImagePointColor(const Image& image, int x, int y, Color4& out) { out = image.at(x, y); }
    static Color4 getImagePointColor(const Image& image, int x, int y) { return image.at(x, y); }

    /// Whether the differences of the four channels from any border colour add up to no more than the tolerance.
    static bool ccc4BEqual(Color4 color, Borders borders, int tolerance);

    /// Multiplies the colours by their alpha.
    static void blendAlpha(Image& image);
    /// Divides them by it. A channel above its alpha wraps round, and transparent pixels stay as they are.
    static void unblendAlpha(Image& image);

    /// Paints the area around the seed up to the border colours. It keeps one pixel clear of the image's edge.
    static void fillColor(Image& image, Vec2 seed, Color4 fill, Borders borders, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Color4 fill, Color4 border, int tolerance);
    /// Paints a row from the point rightward, or from the pixel before it leftward, and answers how many pixels.
    static int fillLine(Image& image, Vec2 point, Color4 fill, Borders borders, bool leftward, int tolerance);
    /// Adds a seed for each run of the row, between two columns, that has yet to be filled.
    static void searchNewSeed(const Image& image, std::vector<Vec2>& seeds, int left, int right, int y, Color4 fill,
                              Borders borders, int tolerance);
};

}  // namespace tavro
