// The shader sprites that mix their colours with a mask or a tint. All keep their own alpha, and the four that take a
// part of the mask's colour stay as they are where the mask is transparent.

#pragma once

#include "toolkit/shaders/KSSpriteShader.h"

namespace tavro {

/// Takes the mask's hue.
class KSSpriteShaderHue final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's saturation.
class KSSpriteShaderSaturation final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's hue and saturation.
class KSSpriteShaderColor final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's lightness.
class KSSpriteShaderLuminosity final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

/// Darkens by the mask.
class KSSpriteShaderMultiply final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

/// Lightens by the mask.
class KSSpriteShaderScreen final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

/// Darkens its dark channels by the mask, and lightens its light ones.
class KSSpriteShaderOverlay final : public KSSpriteShader {
public:
    std::string getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};

/// Takes the hue of a colour, and multiplies its saturation and lightness by that colour's and by a scale for each.
class KSSpriteShaderColorHSL final : public KSSpriteShader {
public:
    void setMaskColor(Color3 color) { m_maskColor = ColorF::from(Color4::from(color)); }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

    std::string getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;

private:
    void onDrawBindParameters(ShaderProgram& program) override;

    ColorF m_maskColor;
    float m_saturationScale = 1;
    float m_luminosityScale = 1;
};

}  // namespace tavro
