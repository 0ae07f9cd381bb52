#pragma once

#include "engine/render/Image.h"

#include <SDL_surface.h>

#include <memory>

namespace tavro {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The pixels of an SDL surface of any format, with straight alpha. Nothing for a null or oversized surface.
std::optional<Image> toImage(const Surface& surface);
/// A surface that borrows the image's pixels, for reading.
Surface borrowAsSurface(const Image& image);

}  // namespace tavro
