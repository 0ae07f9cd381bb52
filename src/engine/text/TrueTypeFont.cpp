/*
 * Opens typefaces with SDL_ttf and draws their glyphs as they are first asked for. Font::trueType
 * shares one living font per file and size; each font keeps the glyphs it has drawn, and turns to
 * a fallback face of the same size for characters that its own face lacks.
 */
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "engine/render/Surface.h"
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

namespace tavro {

namespace {

constexpr const char* SystemFile = "fonts/Quicksand-Bold.ttf";
constexpr const char* FallbackFile = "fonts/wqy-microhei.ttc";
constexpr float LargestSize = 512;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face openFace(const std::string& file, int size)
{
    [[maybe_unused]] static const int started = TTF_Init();
    const std::string path = Files::instance().require(file);
    Face face(path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size), TTF_CloseFont);
    if (!face && !path.empty())
        Files::instance().tellRefused(file, "%s is not a valid font", file.c_str());
    return face;
}

class TrueTypeFont final : public Font {
public:
    TrueTypeFont(Face face, int size) : m_face(std::move(face)), m_size(size) {}

    int getLineHeight() const override { return TTF_FontHeight(m_face.get()); }

    const Glyph& getGlyph(char32_t character) override
    {
        // The entry is made even if no face has the character, so the empty glyph is remembered
        // and the search is not repeated.
        const auto [entry, isNew] = m_glyphs.try_emplace(character);
        if (TTF_Font* face = isNew ? findFaceWith(character) : nullptr)
            entry->second = render(face, character);
        return entry->second;
    }

private:
    TTF_Font* findFaceWith(char32_t character)
    {
        if (TTF_GlyphIsProvided32(m_face.get(), character))
            return m_face.get();
        // The optional tells a fallback not yet tried from one that failed to open, which holds a
        // null face and is not opened again.
        if (!m_fallback)
            m_fallback = openFace(FallbackFile, m_size);
        return *m_fallback && TTF_GlyphIsProvided32(m_fallback->get(), character) ? m_fallback->get() : nullptr;
    }

    Glyph render(TTF_Font* face, char32_t character) const
    {
        Glyph glyph;
        int highest = 0;
        TTF_GlyphMetrics32(face, character, &glyph.left, nullptr, nullptr, &highest, &glyph.advance);
        // The picture starts at the pen and the top of the line, unless the glyph reaches beyond them.
        glyph.left = std::min(glyph.left, 0);
        // Lines up the baselines: with an ascent of 20 in the main face and 24 in the fallback,
        // the picture starts 4 above the line's top.
        glyph.top = TTF_FontAscent(m_face.get()) - std::max(TTF_FontAscent(face), highest);
        glyph.image =
            toImage(Surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}))).value_or(Image());
        // SDL_ttf draws with straight alpha, while a Glyph promises premultiplied pixels.
        glyph.image.convertTo(Alpha::Premultiplied);
        return glyph;
    }

    Face m_face;
    std::optional<Face> m_fallback;
    int m_size;
    std::map<char32_t, Glyph> m_glyphs;
};

struct SystemTypeface {
    std::string file = SystemFile;
};

/// Labels of one file and size share their font for as long as one of them lives.
using LivingFonts = std::map<std::pair<std::string, int>, std::weak_ptr<Font>>;

}  // namespace

std::shared_ptr<Font> Font::system(float size)
{
    return trueType(immortal<SystemTypeface>().file, size);
}

void Font::replaceSystemFile(std::string file)
{
    immortal<SystemTypeface>().file = std::move(file);
}

std::shared_ptr<Font> Font::trueType(const std::string& file, float size)
{
    // The fraction is cut off, so 12.2 and 12.9 share the font of size 12. Sizes below 1 become 1.
    const int points = static_cast<int>(std::clamp(size, 1.0f, LargestSize));
    // The reference lets the new font be stored in the same entry below. A load that fails leaves
    // the entry empty, so the next call tries again.
    auto& shared = immortal<LivingFonts>()[{file, points}];
    std::shared_ptr<Font> font = shared.lock();
    if (font)
        return font;

    if (Face face = openFace(file, points))
        shared = font = std::make_shared<TrueTypeFont>(std::move(face), points);
    return font;
}

}  // namespace tavro
