/*
 * Creates a sprite whose gray look is switched on before its picture loads, and gives access to
 * the gray program.
 */
#include "toolkit/shaders/KSSpriteShaderGray.h"

#include "engine/render/ShaderProgram.h"

namespace tavro {

RefPtr<KSSpriteShaderGray> KSSpriteShaderGray::create(const std::string& file)
{
    auto sprite = makeRef<KSSpriteShaderGray>();
    sprite->onInit();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

ShaderProgram* KSSpriteShaderGray::getShader()
{
    return ShaderProgram::gray();
}

}  // namespace tavro
