/*
 * Keeps GL textures together with what is known of their pixels: opacity, the box in use, and the
 * areas changed since each reader last looked. New and replaced pictures pass through allocate,
 * which sets up storage, wrap and filter, and then takeCoverage; a partial update ends in
 * forgetContent and addChangedArea instead. Changes to a texture first flush the renderer, so that
 * batched drawing still sees the old state. GL calls need the thread that has the context, and the
 * two static counters are plain variables under the same rule.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace tavro {

namespace {
std::size_t s_totalBytes = 0;
int s_uploadCount = 0;
// A reader that has missed more reads than these gets the box of some changes that it has seen, too.
constexpr std::size_t KeptChangeSpans = 8;
}  // namespace

Texture::Texture()
{
    glGenTextures(1, &m_handle);
}

Texture::~Texture()
{
    // Batched vertices may still refer to this handle, so they are drawn before it goes.
    Renderer::instance().flush();
    glDeleteTextures(1, &m_handle);
    s_totalBytes -= getBytes();
}

RefPtr<Texture> Texture::create(const Image& image, std::string name)
{
    return create(image, std::move(name), image.getCoverage());
}

RefPtr<Texture> Texture::create(const Image& image, std::string name, const Image::Coverage& coverage,
                                std::span<const Image> mipmaps)
{
    if (image.getSize().isEmpty() || image.getWidth() > Image::MaxSide || image.getHeight() > Image::MaxSide)
        return nullptr;

    auto texture = makeRef<Texture>();
    texture->m_name = std::move(name);
    texture->allocate(image.getWidth(), image.getHeight(), image.getAlpha(), image.pixels().data(),
                      mipmaps.empty() ? Storage::Plain : Storage::WithMipmaps);
    texture->takeCoverage(coverage);
    // Mipmaps come last because allocate ends by setting a plain filter. If the levels are
    // refused, the texture simply stays with linear filtering.
    if (!mipmaps.empty())
        texture->setMipmaps(mipmaps);
    return texture;
}

RefPtr<Texture> Texture::createBlank(int width, int height, Storage storage)
{
    if (width <= 0 || height <= 0 || width > Image::MaxSide || height > Image::MaxSide)
        return nullptr;

    auto texture = makeRef<Texture>();
    texture->allocate(width, height, Alpha::Premultiplied, nullptr, storage);
    // This sets m_drawnInto, which nothing here clears again: the texture counts as unknown
    // content for the rest of its life.
    texture->forgetContent();
    return texture;
}

std::size_t Texture::getTotalBytes()
{
    return s_totalBytes;
}

int Texture::getUploadCount()
{
    return s_uploadCount;
}

Rect Texture::toCoordinates(const Rect& pixels) const
{
    const Size size = getSize();
    return {pixels.x / size.width, pixels.y / size.height, pixels.width / size.width, pixels.height / size.height};
}

void Texture::forgetContent()
{
    m_drawnInto = true;
    m_opaque = false;
    m_usedBounds = {{}, getSize()};
    ++m_contentVersion;
    // The smaller levels still show the old pixels; the linear filter reads the full-size level
    // alone.
    if (m_usesMipmaps)
        setFilter(Filter::Linear);
}

void Texture::addChangedArea(const Rect& pixels)
{
    const Rect area = pixels.intersection({{}, getSize()});
    if (area.isEmpty())
        return;
    m_unreadArea = m_unreadArea.isEmpty() ? area : m_unreadArea.unitedWith(area);
    ++m_changeCount;
}

// Suppose reader A has seen 5 and reader B has seen 3, and changes 6 and 7 arrive. A's read closes
// them into one span marked 7 and returns its box. B then finds that span and the older ones
// marked above 3, and gets the union of them all.
Rect Texture::takeChangedArea(ChangeCount& seen)
{
    if (seen == m_changeCount)
        return {};

    // A span ends at each read, so that what every reader has seen is where one ends.
    if (!m_unreadArea.isEmpty()) {
        m_changeSpans.push_back({m_changeCount, std::exchange(m_unreadArea, {})});
        if (m_changeSpans.size() > KeptChangeSpans) {
            // The merged span keeps the later count, so whoever missed either change still finds
            // it. A reader that had seen the older one only gets a larger box.
            m_changeSpans[1].area = m_changeSpans[1].area.unitedWith(m_changeSpans[0].area);
            m_changeSpans.erase(m_changeSpans.begin());
        }
    }
    Rect area;
    // Counts rise along the list, so the walk from the newest can stop at the first span already
    // seen.
    for (auto span = m_changeSpans.rbegin(); span != m_changeSpans.rend() && span->last > seen; ++span)
        area = area.isEmpty() ? span->area : area.unitedWith(span->area);
    seen = m_changeCount;
    return area;
}

// Either choice also turns mipmaps off, since neither GL filter reads the smaller levels.
void Texture::setFilter(Filter filter)
{
    bindForChange();
    for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
    m_usesMipmaps = false;
}

bool Texture::canMakeMipmaps()
{
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

void Texture::makeMipmaps()
{
    // Each costs the driver a pass, and a picture without a visible pixel looks the same at every size.
    if (!canMakeMipmaps() || m_usedBounds.isEmpty())
        return;

    bindForChange();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    m_usesMipmaps = true;
}

bool Texture::setMipmaps(std::span<const Image> levels)
{
    int width = m_width;
    int height = m_height;
    for (const Image& level : levels) {
        // Sides halve, round down and stop at 1: a 5 by 3 picture needs levels of 2 by 1 and 1 by
        // 1. The whole list is checked before GL is touched, so a refusal changes nothing.
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
        if (level.getWidth() != width || level.getHeight() != height)
            return false;
    }
    // The card uses none unless they go down to a single pixel.
    if (levels.empty() || width > 1 || height > 1 || !canMakeMipmaps())
        return false;

    bindForChange();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Image& image = levels[level];
        // Level 0 is the picture itself, so the first copy becomes level 1.
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA, image.getWidth(), image.getHeight(), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    m_usesMipmaps = true;
    return true;
}

void Texture::setWrap(Wrap wrap)
{
    bindForChange();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

void Texture::replace(const Image& image)
{
    allocate(image.getWidth(), image.getHeight(), image.getAlpha(), image.pixels().data());
    // What is drawn into forgets its pixels anyway.
    takeCoverage(m_drawnInto ? Image::Coverage() : image.getCoverage());
}

void Texture::takeCoverage(const Image::Coverage& coverage)
{
    // The supplied coverage counts for nothing once a texture has been drawn into or partly
    // updated, even after a replace.
    if (m_drawnInto) {
        forgetContent();
        return;
    }
    const Rect used = coverage.usedBounds;
    m_opaque = coverage.opaque;
    // Linear filtering spreads edge pixels into their neighbours, so a 20 by 20 box at 10, 10
    // becomes 22 by 22 at 9, 9. It may reach past the picture's edge. An empty box stays empty, or
    // it would grow to 2 by 2.
    m_usedBounds = used.isEmpty() ? Rect() : Rect(used.x - 1, used.y - 1, used.width + 2, used.height + 2);
}

void Texture::allocate(int width, int height, Alpha alpha, const void* pixels, Storage storage)
{
    // The old size leaves the total before the new one enters; a new texture has none yet. Only
    // the full-size level is counted.
    s_totalBytes -= getBytes();
    m_width = width;
    m_height = height;
    m_alpha = alpha;
    s_totalBytes += getBytes();

    // Besides clamping, this flushes the renderer and binds the texture, which the direct GL calls
    // below rely on.
    setWrap(Wrap::Clamp);
    // The driver sizes its storage by the filter that the first pixels find.
    if (storage == Storage::WithMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Earlier changes were of another picture, maybe of another size.
    m_changeSpans.clear();
    m_unreadArea = {};
    addChangedArea({{}, getSize()});
    // A mipmap filter without a full set of levels would make the texture incomplete for GL, so it
    // is undone until levels exist.
    setFilter(Filter::Linear);
    if (pixels)
        ++s_uploadCount;
}

bool Texture::update(int x, int y, const Image& image)
{
    // At x 200 in a texture 256 wide, 56 columns remain, so an image 57 wide is refused.
    if (x < 0 || y < 0 || image.getWidth() > m_width - x || image.getHeight() > m_height - y)
        return false;

    if (m_usesMipmaps)
        setFilter(Filter::Linear);
    bindForChange();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels().data());
    ++s_uploadCount;
    forgetContent();
    addChangedArea({x, y, image.getWidth(), image.getHeight()});
    return true;
}

void Texture::bindForChange() const
{
    Renderer::instance().flush();
    glBindTexture(GL_TEXTURE_2D, m_handle);
}

std::size_t Texture::getBytes() const
{
    return sizeof(Color4) * static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
}

}  // namespace tavro
