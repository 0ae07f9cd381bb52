/*
 * Averages the pixels around each drawn one, as two blurs and a mosaic, in fragment programs whose
 * sources stand here as strings. The base class keeps one program per name for all sprites of a
 * class. The parameters therefore live in the sprite and go to the program in
 * onDrawBindParameters, just before that sprite is drawn.
 */
#include "toolkit/shaders/BlurShaders.h"

#include "engine/render/ShaderProgram.h"

namespace tavro {

namespace {

// GLSL ES promises only loops with constant bounds, so those that depend on a uniform leave early.
constexpr const char* BlurSource = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float column = 1.0; column < 256.0; ++column) {
        if (column >= 2.0 * sampleNum)
            break;
        for (float row = 1.0; row < 256.0; ++row) {
            if (row >= 2.0 * sampleNum)
                break;
            vec2 offset = vec2(column, row) * sampleStep - blurRadius;
            vec2 nearness = blurRadius - abs(offset);
            sum += texture2D(u_texture, v_uv + offset * resolution) * nearness.x * nearness.y;
            weights += nearness.x * nearness.y;
        }
    }
    gl_FragColor = v_color * sum / weights;
})";

// The blur above, worked out for radius 5 and 3 samples. The offsets are 0, 1.67 and 3.33 pixels
// to either side with a nearness of 5, 3.33 and 1.67, so one axis sums to 15 and both to 15 * 15 =
// 225. Another radius or loop bound needs new weights.
constexpr const char* QuickBlurSource = R"(
uniform vec2 resolution;
const float radius = 5.0;
const float sampleStep = radius / 3.0;
const float weights = 225.0;
void main() {
    vec4 sum = vec4(0.0);
    for (float column = -2.0; column <= 2.0; ++column) {
        for (float row = -2.0; row <= 2.0; ++row) {
            vec2 offset = vec2(column, row) * sampleStep;
            vec2 nearness = radius - abs(offset);
            sum += texture2D(u_texture, v_uv + offset * resolution) * nearness.x * nearness.y;
        }
    }
    gl_FragColor = v_color * sum / weights;
})";

// `axes` says which way the texture's coordinates run in the window.
constexpr const char* MosaicSource = R"(
uniform vec2 resolution;
uniform vec2 axes;
uniform float mosaic;
void main() {
    vec2 inSquare = mod(floor(gl_FragCoord.xy), mosaic);
    vec2 corner = v_uv - axes * inSquare / resolution;
    vec4 sum = vec4(0.0);
    for (float x = 0.0; x < 256.0; ++x) {
        if (x >= mosaic)
            break;
        for (float y = 0.0; y < 256.0; ++y) {
            if (y >= mosaic)
                break;
            sum += texture2D(u_texture, corner - vec2(x, y) / resolution);
        }
    }
    gl_FragColor = sum / (ceil(mosaic) * ceil(mosaic));
})";

// Passes the size of one pixel in texture coordinates, 0.005 by 0.01 for a texture of 200 by 100,
// so that the blurs can count their offsets in pixels.
void bindPixelSize(ShaderProgram& program, const Texture& texture)
{
    program.setUniform("resolution", {1 / texture.getSize().width, 1 / texture.getSize().height});
}

}  // namespace

ShaderProgram* KSSpriteShaderBlur::getShader()
{
    return addShader(Name, BlurSource);
}

void KSSpriteShaderBlur::setBlurRadius(float radius)
{
    // A radius of 0 would make every weight 0, and the shader divides by their sum. Such a value
    // leaves the former one in place.
    if (radius > 0)
        m_radius = radius;
}

void KSSpriteShaderBlur::setBlurSampleNum(float count)
{
    // At 1 the pixel itself is the only sample left, and at 0.5 the loops take none and the
    // weights sum to 0.
    if (count > 1)
        m_sampleNum = count;
}

std::string KSSpriteShaderBlur::getShaderFrag() const
{
    return BlurSource;
}

void KSSpriteShaderBlur::onInitShaderEnded()
{
    m_radius = DefaultRadius;
    m_sampleNum = DefaultSampleNum;
}

void KSSpriteShaderBlur::onDrawBindParameters(ShaderProgram& program)
{
    bindPixelSize(program, *getTexture());
    program.setUniform("blurRadius", {m_radius});
    program.setUniform("sampleNum", {m_sampleNum});
    program.setUniform("sampleStep", {m_radius / m_sampleNum});
}

ShaderProgram* KSSpriteShaderBlurQuick::getShader()
{
    return addShader(Name, QuickBlurSource);
}

std::string KSSpriteShaderBlurQuick::getShaderFrag() const
{
    return QuickBlurSource;
}

void KSSpriteShaderBlurQuick::onDrawBindParameters(ShaderProgram& program)
{
    bindPixelSize(program, *getTexture());
}

ShaderProgram* KSSpriteShaderMosaic::getShader()
{
    return addShader(Name, MosaicSource);
}

void KSSpriteShaderMosaic::setMosaic(float side)
{
    if (side > 0)
        m_side = side;
}

std::string KSSpriteShaderMosaic::getShaderFrag() const
{
    return MosaicSource;
}

void KSSpriteShaderMosaic::onDrawBindParameters(ShaderProgram& program)
{
    // Here `resolution` is the size itself and not its inverse, because the mosaic shader divides
    // by it.
    const Size size = getTexture()->getSize();
    program.setUniform("resolution", {size.width, size.height});
    // Window coordinates grow upwards and texture coordinates downwards, hence -1 for an unflipped
    // y. With side 12, window x 30 lies 30 mod 12 = 6 pixels into its square, and the shader steps
    // back by 6 to reach the corner.
    program.setUniform("axes", {isFlippedX() ? -1.0f : 1.0f, isFlippedY() ? 1.0f : -1.0f});
    program.setUniform("mosaic", {m_side});
}

}  // namespace tavro
