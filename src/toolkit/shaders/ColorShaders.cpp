/*
 * Builds the fragment programs that combine a sprite's pixel with a mask or a tint. Seven of them
 * are one expression set into the frame that mixing() supplies, and four of those go through
 * transferring(), which works in hue, saturation and lightness. The tinting sprite reads no mask
 * and gets its colour and scales as uniforms instead.
 */
#include "toolkit/shaders/ColorShaders.h"

#include "engine/render/ShaderProgram.h"

namespace tavro {

namespace {

// Hue, saturation and lightness all run from 0 to 1.
constexpr const char* HslFunctions = R"(
vec3 toHsl(vec3 rgb) {
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float range = high - low;
    float lightness = (high + low) / 2.0;
    if (range == 0.0)
        return vec3(0.0, 0.0, lightness);
    float sextant = high == rgb.r ? (rgb.g - rgb.b) / range
                  : high == rgb.g ? (rgb.b - rgb.r) / range + 2.0
                                  : (rgb.r - rgb.g) / range + 4.0;
    return vec3(fract(sextant / 6.0), range / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + (pure - 0.5) * hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0));
}
)";

/// A program whose colour is an expression of the pixels `own` and `mask`.
std::string mixing(const std::string& expression)
{
    // The expression must be a vec3, since it is pasted in front of the sprite's own alpha.
    // Declaring `u_mask` is what makes KSSpriteShader::draw bind a second texture.
    return R"(
uniform sampler2D u_mask;
void main() {
    vec4 own = texture2D(u_texture, v_uv);
    vec4 mask = texture2D(u_mask, v_uv);
    gl_FragColor = v_color * vec4()" +
           expression + ", own.a);\n}";
}

/// A program that takes from the mask those of hue, saturation and lightness for which `choice` has a 1.
std::string transferring(const std::string& choice)
{
    // Each 0 or 1 makes mix() pick one side whole. With "1, 1, 0", own (0.1, 0.5, 0.4) and mask
    // (0.6, 0.8, 0.7) give (0.6, 0.8, 0.4).
    return HslFunctions + mixing("own.a == 0.0 || mask.a == 0.0 ? own.rgb : "
                                 "toRgb(mix(toHsl(own.rgb), toHsl(mask.rgb), vec3(" +
                                 choice + ")))");
}

}  // namespace

std::string KSSpriteShaderHue::getShaderFrag() const
{
    return transferring("1, 0, 0");
}

std::string KSSpriteShaderSaturation::getShaderFrag() const
{
    return transferring("0, 1, 0");
}

std::string KSSpriteShaderColor::getShaderFrag() const
{
    return transferring("1, 1, 0");
}

std::string KSSpriteShaderLuminosity::getShaderFrag() const
{
    return transferring("0, 0, 1");
}

std::string KSSpriteShaderMultiply::getShaderFrag() const
{
    return mixing("own.rgb * mask.rgb");
}

std::string KSSpriteShaderScreen::getShaderFrag() const
{
    return mixing("1.0 - (1.0 - own.rgb) * (1.0 - mask.rgb)");
}

std::string KSSpriteShaderOverlay::getShaderFrag() const
{
    // step() chooses per channel. With a mask of 0.6, an own value of 0.25 becomes 2 * 0.25 * 0.6
    // = 0.3, and 0.75 becomes 1 - 2 * 0.25 * 0.4 = 0.8. At 0.5 both formulas give the mask's
    // value, so there is no jump.
    return mixing("mix(2.0 * own.rgb * mask.rgb, 1.0 - 2.0 * (1.0 - own.rgb) * (1.0 - mask.rgb), step(0.5, own.rgb))");
}

std::string KSSpriteShaderColorHSL::getShaderFrag() const
{
    // A white tint has saturation 0 and lightness 1, so it turns the sprite into greys of its own
    // lightness, times `l_scale`.
    return std::string(HslFunctions) + R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 own = texture2D(u_texture, v_uv);
    vec3 hsl = toHsl(c_mask) * vec3(1.0, toHsl(own.rgb).yz * vec2(s_scale, l_scale));
    gl_FragColor = v_color * vec4(toRgb(hsl), own.a);
})";
}

void KSSpriteShaderColorHSL::onDrawBindParameters(ShaderProgram& program)
{
    program.setUniform("s_scale", {m_saturationScale});
    program.setUniform("l_scale", {m_luminosityScale});
    program.setUniform("c_mask", {m_maskColor.r, m_maskColor.g, m_maskColor.b});
}

}  // namespace tavro
