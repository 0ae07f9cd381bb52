#pragma once

#include "engine/drawables/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/text/Typesetter.h"

namespace tavro {

/// Shows UTF-8 text. Its content size is the box of the text, and its anchor starts in the middle. The node's colour
/// tints the whole, while the text colour fills only the letters.
class Label final : public Drawable {
public:
    static constexpr float DefaultFontSize = 12;

    Label();

    /// In the game's own typeface, which stands for every system font.
    static RefPtr<Label> create(std::string text = {}, float fontSize = DefaultFontSize);
    /// Both give null when the font cannot be loaded.
    static RefPtr<Label> createWithTrueType(std::string text, const std::string& fontFile, float fontSize);
    static RefPtr<Label> createWithBitmapFont(std::string text, const std::string& fontFile);

    const std::string& getText() const { return m_text; }
    void setText(std::string text);
    /// The text as it is broken into lines in the label's width.
    std::vector<std::string> getLines() const;

    /// Empty for the system font.
    const std::string& getFontFile() const { return m_fontFile; }
    /// Both answer false and change nothing when the font cannot be loaded. An empty file means the system font.
    bool setTrueTypeFont(const std::string& file);
    bool setBitmapFont(const std::string& file);
    float getFontSize() const { return m_fontSize; }
    /// Has no effect on a bitmap font.
    void setFontSize(float size);

    const TextStyle& getStyle() const { return m_style; }
    void setDimensions(Size size);
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    void setTextColor(Color4 color);
    void setOutline(Color4 color, int width);
    void setShadow(Color4 color, Vec2 offset);

    Size getContentSize() const override;
    Rect getBoundingBox() const override;
    void onEnter() override;
    void visit(Renderer& renderer, const Transform& parent) override;
    void draw(Renderer& renderer, const Transform& world) override;
    void describe(NodeDescription& description) const override;

private:
    /// A layout changes a dozen things in a row, so outside the scene the text is set only when its size or picture is
    /// needed. Inside, that happens at once, because the size decides where the label's space lies.
    void invalidate();
    void refresh() const;
    bool adoptFont(std::shared_ptr<Font> font, const std::string& file, bool isBitmap);

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = DefaultFontSize;
    bool m_hasBitmapFont = false;
    TextStyle m_style;

    mutable std::shared_ptr<Font> m_font;
    mutable RefPtr<Texture> m_texture;
    mutable int m_margin = 0;
    mutable bool m_stale = true;
};

}  // namespace tavro
