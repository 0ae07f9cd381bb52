#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavro {

/// A picture on the graphics card. Rectangles in it count from its first row, which for a file is the top one.
class Texture final : public Ref {
public:
    enum class Filter { Linear, Nearest };
    /// Repeating needs sides that are powers of two.
    enum class Wrap { Clamp, Repeat };
    /// Whether the card keeps room for mipmaps from the start. Software GL otherwise allocates the picture anew, at its
    /// full size, when they come, and may keep the old copy while a framebuffer holds it.
    enum class Storage { Plain, WithMipmaps };

    Texture();
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// Null for an empty or oversized image.
    static RefPtr<Texture> create(const Image& image, std::string name = {});
    /// The same, with the image's coverage already found, and with its mipmaps when they are given (setMipmaps).
    static RefPtr<Texture> create(const Image& image, std::string name, const Image::Coverage& coverage,
                                  std::span<const Image> mipmaps = {});
    /// A texture to draw into, whose pixels are undefined until then. Null for an empty or oversized one.
    static RefPtr<Texture> createBlank(int width, int height, Storage storage = Storage::Plain);
    /// The memory that all living textures take.
    static std::size_t getTotalBytes();
    /// How often pixels have been sent to the card since the start.
    static int getUploadCount();

    /// The file that it was loaded from, as it was asked for, or empty.
    const std::string& getName() const { return m_name; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {m_width, m_height}; }
    Alpha getAlpha() const { return m_alpha; }
    unsigned getHandle() const { return m_handle; }
    /// A rectangle of pixels as texture coordinates.
    Rect toCoordinates(const Rect& pixels) const;

    bool usesMipmaps() const { return m_usesMipmaps; }
    /// Known to cover whatever it is drawn over.
    bool isOpaque() const { return m_opaque; }
    /// Outside this box, filtering included, all pixels are known to be zero.
    Rect getUsedBounds() const { return m_usedBounds; }
    /// Tells a texture that is drawn into that nothing is known of its pixels, and that its mipmaps are stale.
    void forgetContent();
    /// Changes each time that forgetContent is called.
    int getContentVersion() const { return m_contentVersion; }
    /// How many times its pixels have changed. Each reader of the changes keeps the count that it has seen.
    using ChangeCount = std::uint64_t;
    /// Where pixels may have changed since the reader saw `seen`, from the first row, and moves `seen` on to now. A
    /// picture that is sent counts whole, and one that is drawn into counts the box of what was drawn. Every reader
    /// hears of every change, however many show the texture; one that has fallen far behind may get a larger box.
    Rect takeChangedArea(ChangeCount& seen);
    void addChangedArea(const Rect& pixels);

    void setFilter(Filter filter);
    void setWrap(Wrap wrap);
    /// Makes smaller copies of the present pixels, so that the picture stays smooth when it is drawn far below its
    /// size. They are used until the pixels or the filter are set anew. A card that cannot do this for every size does
    /// nothing, and neither does a picture that is known to be all transparent.
    void makeMipmaps();
    /// Takes smaller copies made beforehand, as Image::makeMipmaps gives them, in place of making them here. False, and
    /// nothing changes, when they do not fit the picture or the card cannot use them.
    bool setMipmaps(std::span<const Image> levels);
    /// Whether the driver makes mipmaps of pictures whose sides are not powers of two. Without, makeMipmaps does
    /// nothing.
    static bool canMakeMipmaps();
    /// Takes the image's size and pixels, with linear filtering and clamped edges. Every sprite of it shows the change.
    void replace(const Image& image);
    /// Overwrites a part. False when the image does not fit there.
    bool update(int x, int y, const Image& image);

private:
    void allocate(int width, int height, Alpha alpha, const void* pixels, Storage storage = Storage::Plain);
    void takeCoverage(const Image::Coverage& coverage);
    void bindForChange() const;
    std::size_t getBytes() const;

    unsigned m_handle = 0;
    int m_width = 0;
    int m_height = 0;
    Alpha m_alpha = Alpha::Premultiplied;
    bool m_opaque = false;
    bool m_drawnInto = false;
    bool m_usesMipmaps = false;
    int m_contentVersion = 0;
    Rect m_usedBounds;
    /// The changes between one read and the next, oldest first, each with the count of its last change.
    struct ChangeSpan {
        ChangeCount last = 0;
        Rect area;
    };
    std::vector<ChangeSpan> m_changeSpans;
    /// The changes since the last read.
    Rect m_unreadArea;
    ChangeCount m_changeCount = 0;
    std::string m_name;
};

}  // namespace tavro
