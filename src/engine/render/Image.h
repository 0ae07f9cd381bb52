#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace tavro {

/// Whether the colour channels of a picture have been multiplied by its alpha.
enum class Alpha { Premultiplied, Straight };

/// A size in whole pixels as a file's header claims it, which may be far beyond any that loads.
struct PixelSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// A picture in memory, 8-bit RGBA. Files have their top row first. It may be used on any thread.
class Image final {
public:
    /// The longest side that can be loaded or made into a texture.
    static constexpr int MaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = {}, Alpha alpha = Alpha::Premultiplied);

    /// Why a picture of this size is not loaded, in words that follow "is not a valid picture: "; empty when it is.
    static std::string describeUnloadable(PixelSize size);
    /// From a PNG or JPEG file. A missing or malformed one is logged, told when it belongs to the pack, and gives
    /// nothing.
    static std::optional<Image> load(const std::string& file, Alpha alpha = Alpha::Premultiplied);
    /// Replaces the file atomically with the bytes as they are: JPEG for ".jpg" and ".jpeg", otherwise PNG.
    bool save(const std::string& path, bool withAlpha = true) const;
    /// The same, with the reason of a failure.
    bool save(const std::string& path, bool withAlpha, std::error_code& error) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {m_width, m_height}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::span<Color4> pixels() { return m_pixels; }
    std::span<const Color4> pixels() const { return m_pixels; }
    Color4& at(int x, int y) { return m_pixels[indexOf(x, y)]; }
    const Color4& at(int x, int y) const { return m_pixels[indexOf(x, y)]; }

    Alpha getAlpha() const { return m_alpha; }
    /// Says what the bytes are, without changing them.
    void declareAlpha(Alpha alpha) { m_alpha = alpha; }
    void convertTo(Alpha alpha);
    void flipVertically();

    /// Half as wide and as high, at least one pixel, each pixel the mean of the two by two below it. A last odd row or
    /// column is left out.
    Image halved() const;
    /// The smaller copies that the graphics card uses for a picture drawn far below its size: each half the one before,
    /// down to one pixel. Premultiplied alpha keeps soft edges right.
    std::vector<Image> makeMipmaps() const;

    bool isOpaque() const;
    /// The box around all pixels that are not zero, counted from the first row.
    Rect getUsedBounds() const;

    /// What a texture keeps of its pixels. Finding it takes passes over them, which a worker can make.
    struct Coverage {
        Rect usedBounds;
        bool opaque = false;
    };
    Coverage getCoverage() const { return {getUsedBounds(), isOpaque()}; }

private:
    std::size_t indexOf(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    Alpha m_alpha = Alpha::Premultiplied;
    std::vector<Color4> m_pixels;
};

}  // namespace tavro
