#pragma once

// What a typical frame shows: two full-screen layers, the second blended, and 300 blended sprites.

#include "engine/render/Image.h"

namespace tavro::typical {

constexpr Size Screen{1363, 768};
constexpr int SpriteCount = 300;
constexpr int SpriteSide = 96;

Image paintBackdrop();
/// Both have no clear margin, which a renderer could leave out.
Image paintVeil();
Image paintSprite();

/// The middle of a sprite, which lies wholly on screen.
Vec2 placeSprite(int index, int frame);

}  // namespace tavro::typical
