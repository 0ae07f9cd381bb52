#include "toolkit/shaders/KSSpriteShader.h"

#include "engine/render/ShaderProgram.h"

namespace tavro {

namespace {
constexpr const char* MaskSampler = "u_mask";
}  // namespace

ShaderProgram* KSSpriteShader::addShader(const std::string& name, std::string_view fragmentSource)
{
    return ShaderProgram::add(name, fragmentSource);
}

ShaderProgram* KSSpriteShader::getShader(const std::string& name)
{
    return ShaderProgram::find(name);
}

void KSSpriteShader::reset(const SpriteFrame& frame)
{
    KSSpriteBlendEquation::reset(frame);
    setProgram(addShader(getShaderName(), getShaderFrag()));
    onInitShaderEnded();
}

void KSSpriteShader::draw(Renderer& renderer, const Transform& world)
{
    if (!hasAnythingToDraw(renderer))
        return;

    if (ShaderProgram* program = getProgram()) {
        // Bound every time, or the sprite would get the mask of the last one that shared its program.
        if (program->hasUniform(MaskSampler))
            program->setSecondTexture(MaskSampler, m_mask ? *m_mask : *getTexture());
        onDrawBindParameters(*program);
    }
    KSSpriteBlendEquation::draw(renderer, world);
}

}  // namespace tavro
