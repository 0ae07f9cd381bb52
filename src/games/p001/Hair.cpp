/*
 * Maps pairs of hood buttons to hairstyles and wheel angles to dyes, and recolours hair pictures.
 * Dyeing takes hue and saturation from the dye and lets each pixel's own lightness choose the
 * shade, from a table worked out through HSLtoRGB once per call. Nothing is kept between calls.
 */
#include "games/p001/Hair.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavro::p001 {

namespace {

struct Dye {
    float hue;
    float saturation;
    float lightnessFactor;
};

constexpr std::array<Dye, DyeCount> Dyes{{{0, 0.53f, 0.62f},
                                          {349.2f, 0.88f, 0.92f},
                                          {21.6f, 0.74f, 0.98f},
                                          {36, 0.41f, 1.58f},
                                          {40, 0.83f, 1.36f},
                                          {57.6f, 0.59f, 0.98f},
                                          {100.8f, 0.51f, 1.28f},
                                          {172.8f, 0.68f, 1.02f},
                                          {190.8f, 0.92f, 0.82f},
                                          {213, 0.57f, 1.42f},
                                          {277.2f, 0.81f, 1.26f},
                                          {324, 0.64f, 1.1f}}};
constexpr int Blue = 10;
constexpr int Pink = 12;
constexpr int LastBlueHairstyle = 8;

struct ButtonPair {
    int lower;
    int higher;
    int hairstyle;
};

// Each pair has its smaller button first, because getHairstyle sorts the two buttons before it
// compares.
constexpr ButtonPair ButtonPairs[] = {{1, 2, 11}, {1, 3, 6}, {2, 3, 9}, {1, 4, 10}, {2, 4, 7}, {3, 4, 8}};

}  // namespace

ColorF HSLtoRGB(Hsl color)
{
    const auto [hue, saturation, lightness] = color;
    const float high =
        lightness < 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float low = 2 * lightness - high;
    const auto channel = [&](float turn) {
        // One wrap is enough for hues from 0 to 360. For hue 0, saturation 1 and lightness 0.5,
        // high is 1 and low is 0: red reads turn 1/3 and gets 1, green reads 0 and gets 0, blue
        // wraps from -1/3 to 2/3 and gets 0.
        turn += turn < 0 ? 1.0f : turn > 1 ? -1.0f : 0.0f;
        if (turn < 1.0f / 6)
            return low + (high - low) * 6 * turn;
        if (turn < 0.5f)
            return high;
        return turn < 2.0f / 3 ? low + (high - low) * (2.0f / 3 - turn) * 6 : low;
    };
    return {channel(hue / 360 + 1.0f / 3), channel(hue / 360), channel(hue / 360 - 1.0f / 3), 1};
}

int getHairstyle(int firstButton, int secondButton, int pet)
{
    for (const auto& [lower, higher, hairstyle] : ButtonPairs) {
        if (lower == std::min(firstButton, secondButton) && higher == std::max(firstButton, secondButton))
            return hairstyle;
    }
    return pet;
}

int getSector(float wheelAngle)
{
    // Rounding up gives a boundary to the sector before it: 30 degrees is sector 1, 30.5 is 2 and
    // 360 is 12.
    return static_cast<int>(std::ceil(wheelAngle / SectorDegrees));
}

int getDyeOfSector(int sector)
{
    // Sector 1 gives dye 10, sector 4 gives 1 and sector 12 gives 9.
    return (sector + 8) % DyeCount + 1;
}

void dyeHair(Image& hair, int dye, int hairstyle)
{
    if (dye == 0)
        dye = hairstyle <= LastBlueHairstyle ? Blue : Pink;
    // A dye outside 0 to DyeCount throws here, a negative one because the cast makes it huge.
    const auto [hue, saturation, factor] = Dyes.at(static_cast<std::size_t>(dye - 1));

    // By the sum of a pixel's brightest and darkest channel.
    std::array<Color4, 2 * Opaque + 1> shades;
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(channel * Opaque); };
    // The sum over 2 * Opaque is the pixel's HSL lightness. The factor then shifts it, capped at
    // 1, which is white: dye 4, with 1.58, gets there from about 0.63.
    for (std::size_t sum = 0; sum < shades.size(); ++sum) {
        const ColorF shade =
            HSLtoRGB({hue, saturation, std::min(static_cast<float>(sum) / (2 * Opaque) * factor, 1.0f)});
        shades[sum] = {toByte(shade.r), toByte(shade.g), toByte(shade.b), Opaque};
    }

    for (Color4& pixel : hair.pixels()) {
        if (pixel.a == 0)
            continue;
        const auto [darkest, brightest] = std::minmax({pixel.r, pixel.g, pixel.b});
        const Color4 shade = shades[std::size_t{darkest} + brightest];
        pixel = {shade.r, shade.g, shade.b, pixel.a};
    }
}

}  // namespace tavro::p001
