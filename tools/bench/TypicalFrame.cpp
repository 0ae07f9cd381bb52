/*
 * Paints the pictures of the typical frame and places its sprites by formula alone, so that each
 * run gets the same content.
 */
#include "bench/TypicalFrame.h"

#include <cmath>

namespace tavro::typical {

namespace {

Image paint(Size size, std::uint8_t alpha)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // The casts keep the low 8 bits, so the gradient repeats every 256 pixels: x = 300
            // gives 44.
            const Color3 color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), Opaque};
            image.at(x, y) = Color4::from(color, alpha).premultiplied();
        }
    }
    return image;
}

}  // namespace

Image paintBackdrop()
{
    return paint(Screen, Opaque);
}

Image paintVeil()
{
    return paint(Screen, Opaque / 2);
}

Image paintSprite()
{
    return paint({SpriteSide, SpriteSide}, Opaque * 3 / 4);
}

Vec2 placeSprite(int index, int frame)
{
    // Irrational steps spread the sprites evenly.
    const double drift = frame * 0.001;
    // The fraction is below 1, which keeps the whole sprite on screen. Sprite 1 in frame 0 is at
    // 48 + 0.7548777 * 1267, about 1004, and 48 + 0.5698403 * 672, about 431.
    return {SpriteSide / 2.0 + std::fmod(index * 0.7548777 + drift, 1) * (Screen.width - SpriteSide),
            SpriteSide / 2.0 + std::fmod(index * 0.5698403 + drift, 1) * (Screen.height - SpriteSide)};
}

}  // namespace tavro::typical
