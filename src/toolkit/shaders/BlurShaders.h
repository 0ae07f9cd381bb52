// The shader sprites that average neighbouring pixels. A new picture sets their parameters back.

#pragma once

#include "toolkit/shaders/KSSpriteShader.h"

namespace tavro {

/// Blurs with weights that fall evenly to nothing at the radius. Its cost grows with the square of the sample count.
class KSSpriteShaderBlur final : public KSSpriteShader {
public:
    static constexpr float DefaultRadius = 5;
    static constexpr float DefaultSampleNum = 3;

    static ShaderProgram* getShader();

    /// In pixels of the texture. It must be above 0.
    float getBlurRadius() const { return m_radius; }
    void setBlurRadius(float radius);
    /// The samples along one radius. It must be above 1.
    float getBlurSampleNum() const { return m_sampleNum; }
    void setBlurSampleNum(float count);

    std::string getShaderName() const override { return Name; }
    std::string getShaderFrag() const override;

private:
    static constexpr const char* Name = "blur";

    void onInitShaderEnded() override;
    void onDrawBindParameters(ShaderProgram& program) override;

    float m_radius = DefaultRadius;
    float m_sampleNum = DefaultSampleNum;
};

/// The default blur, with its 25 samples fixed when the program is compiled.
class KSSpriteShaderBlurQuick final : public KSSpriteShader {
public:
    static ShaderProgram* getShader();

    std::string getShaderName() const override { return Name; }
    std::string getShaderFrag() const override;

private:
    static constexpr const char* Name = "blurQuick";

    void onDrawBindParameters(ShaderProgram& program) override;
};

/// Shows squares of one colour each, on a grid that is fixed to the window. It ignores the node's colour and opacity.
class KSSpriteShaderMosaic final : public KSSpriteShader {
public:
    static constexpr float DefaultSide = 12;

    static ShaderProgram* getShader();

    /// The side of a square, in pixels. It must be above 0.
    float getMosaic() const { return m_side; }
    void setMosaic(float side);

    std::string getShaderName() const override { return Name; }
    std::string getShaderFrag() const override;

private:
    static constexpr const char* Name = "mosaic";

    void onInitShaderEnded() override { m_side = DefaultSide; }
    void onDrawBindParameters(ShaderProgram& program) override;

    float m_side = DefaultSide;
};

}  // namespace tavro
