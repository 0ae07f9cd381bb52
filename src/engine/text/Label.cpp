/*
 * Turns text, font and style into one texture, as late as possible. Setters store their value and
 * call invalidate, which typesets at once while the label is running and otherwise leaves it
 * stale. Reading the size or the lines, entering the scene and being visited while visible call
 * refresh first, which loads a missing font, typesets, and stores texture, margin and content size
 * together.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"

namespace tavro {

namespace {

std::shared_ptr<Font> loadScalable(const std::string& file, float size)
{
    return file.empty() ? Font::system(size) : Font::trueType(file, size);
}

}  // namespace

Label::Label()
{
    setAnchor(AnchorCenter);
}

RefPtr<Label> Label::create(std::string text, float fontSize)
{
    auto label = makeRef<Label>();
    label->setText(std::move(text));
    label->setFontSize(fontSize);
    return label;
}

RefPtr<Label> Label::createWithTrueType(std::string text, const std::string& fontFile, float fontSize)
{
    // The size goes in first, because the font is loaded at m_fontSize.
    auto label = create(std::move(text), fontSize);
    return label->setTrueTypeFont(fontFile) ? label : nullptr;
}

RefPtr<Label> Label::createWithBitmapFont(std::string text, const std::string& fontFile)
{
    auto label = create(std::move(text));
    return label->setBitmapFont(fontFile) ? label : nullptr;
}

void Label::setText(std::string text)
{
    if (text == m_text)
        return;

    m_text = std::move(text);
    invalidate();
}

bool Label::setTrueTypeFont(const std::string& file)
{
    return adoptFont(loadScalable(file, m_fontSize), file, false);
}

bool Label::setBitmapFont(const std::string& file)
{
    return adoptFont(Font::bitmap(file), file, true);
}

bool Label::adoptFont(std::shared_ptr<Font> font, const std::string& file, bool isBitmap)
{
    // Refused before anything is stored, so the old font stays in use.
    if (!font)
        return false;

    m_font = std::move(font);
    m_fontFile = file;
    m_hasBitmapFont = isBitmap;
    invalidate();
    return true;
}

void Label::setFontSize(float size)
{
    // A bitmap font must not be dropped here: refresh would load its file as a scalable one.
    if (m_hasBitmapFont || size == m_fontSize)
        return;

    m_fontSize = size;
    m_font.reset();
    invalidate();
}

void Label::setDimensions(Size size)
{
    m_style.dimensions = size;
    invalidate();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    invalidate();
}

void Label::setTextColor(Color4 color)
{
    m_style.color = color;
    invalidate();
}

void Label::setOutline(Color4 color, int width)
{
    m_style.outlineColor = color;
    m_style.outlineWidth = width;
    invalidate();
}

void Label::setShadow(Color4 color, Vec2 offset)
{
    m_style.shadowColor = color;
    m_style.shadowOffset = offset;
    invalidate();
}

Size Label::getContentSize() const
{
    refresh();
    return Drawable::getContentSize();
}

Rect Label::getBoundingBox() const
{
    refresh();
    return Drawable::getBoundingBox();
}

void Label::onEnter()
{
    refresh();
    Drawable::onEnter();
}

void Label::visit(Renderer& renderer, const Transform& parent)
{
    // A hidden label puts off the work until it is shown or measured.
    if (isVisible())
        refresh();
    Drawable::visit(renderer, parent);
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    if (!m_texture || isFadedOut())
        return;

    // The texture reaches m_margin beyond the text on each side: a text of 100 by 20 with margin 4
    // has a texture of 108 by 28, drawn from (-4, -4).
    const Rect area{{-m_margin, -m_margin}, m_texture->getSize()};
    renderer.draw({m_texture, getBlend(), getProgram()}, makeQuad(area, {0, 0, 1, 1}, getVertexColor()), world);
}

std::vector<std::string> Label::getLines() const
{
    refresh();
    return m_font ? breakIntoLines(m_text, *m_font, m_style) : std::vector<std::string>{};
}

void Label::describe(NodeDescription& description) const
{
    Drawable::describe(description);
    description.text = m_text;
}

void Label::invalidate()
{
    m_stale = true;
    if (isRunning())
        refresh();
}

void Label::refresh() const
{
    // The flag is cleared before the work, so a nested call returns at once. A font that failed to
    // load is therefore tried again only after the next change.
    if (!std::exchange(m_stale, false))
        return;

    if (!m_font && !m_text.empty())
        m_font = loadScalable(m_fontFile, m_fontSize);
    // Without a font, the set dimensions become the label's size.
    const TypesetText result = m_font ? typeset(m_text, *m_font, m_style) : TypesetText{m_style.dimensions};
    m_texture = Texture::create(result.image);
    m_margin = result.margin;
    // The size is only a cached result of the text, too.
    const_cast<Label*>(this)->setContentSize(result.size);
}

}  // namespace tavro
