/*
 * Copies pixels from SDL surfaces into images through one common byte order, and the other way
 * lets a surface point straight at an image's buffer.
 */
#include "engine/render/Surface.h"

#include <cstring>

namespace tavro {

std::optional<Image> toImage(const Surface& surface)
{
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->w > Image::MaxSide || surface->h > Image::MaxSide)
        return std::nullopt;

    Surface converted;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted)
            return std::nullopt;
    }

    const SDL_Surface& source = converted ? *converted : *surface;
    Image image(source.w, source.h, {}, Alpha::Straight);
    const auto* row = static_cast<const std::uint8_t*>(source.pixels);
    // SDL may pad its rows while the image's are packed, so the source moves on by its pitch:
    // three pixels fill 12 bytes, though the pitch may be 16.
    for (int y = 0; y < source.h; ++y, row += source.pitch)
        std::memcpy(&image.at(0, y), row, sizeof(Color4) * static_cast<std::size_t>(source.w));
    return image;
}

Surface borrowAsSurface(const Image& image)
{
    constexpr int PixelBytes = sizeof(Color4);
    // Freeing this surface leaves the pixels alone, so the image and its buffer must outlive it.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(image.pixels().data()), image.getWidth(),
                                                      image.getHeight(), PixelBytes * 8, image.getWidth() * PixelBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace tavro
