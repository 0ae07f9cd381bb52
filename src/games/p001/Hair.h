#pragma once

#include "engine/render/Image.h"

namespace tavro::p001 {

// The hairstyles and the dyes. content/p001/palette.py draws the poster and the wheel from the same tables.

constexpr int FirstSharedHairstyle = 6;
constexpr int LastSharedHairstyle = 11;
/// The wheel's dyes count from 1. Dye 0 is the colour in which a hairstyle first appears.
constexpr int DyeCount = 12;
constexpr float SectorDegrees = 360.0f / DyeCount;

/// The hue is in degrees.
struct Hsl {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
};

ColorF HSLtoRGB(Hsl color);

/// For two of the hood's buttons, in either order. Without such a pair it is the pet's own.
int getHairstyle(int firstButton, int secondButton, int pet);

/// The wheel's sectors count from 1, for angles above 0 and up to 360.
int getSector(float wheelAngle);
int getDyeOfSector(int sector);

/// Keeps only the lightness and the alpha of a picture whose alpha is straight.
void dyeHair(Image& hair, int dye, int hairstyle);

}  // namespace tavro::p001
