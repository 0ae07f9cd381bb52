#pragma once

#include "toolkit/shaders/KSSpriteBlendEquation.h"

namespace tavro {

/// A sprite that draws with a fragment program of its own, which all sprites of its class share. The program may read
/// a second picture, the mask, through the sampler `u_mask`.
class KSSpriteShader : public KSSpriteBlendEquation {
public:
    /// Null when the file cannot be loaded.
    template <std::derived_from<KSSpriteShader> Effect>
    static RefPtr<Effect> create(const std::string& file)
    {
        auto sprite = makeRef<Effect>();
        if (!sprite->initWithFile(file))
            return nullptr;
        sprite->onInit();
        return sprite;
    }

    /// The program of that name, built now if there is none.
    static ShaderProgram* addShader(const std::string& name, std::string_view fragmentSource);
    /// Null until it has been built.
    static ShaderProgram* getShader(const std::string& name);

    /// It is stretched over the sprite's texture. Without one, that texture is its own mask.
    void setMaskTexture(RefPtr<Texture> texture) { m_mask = std::move(texture); }

    virtual std::string getShaderName() const = 0;
    virtual std::string getShaderFrag() const = 0;
    /// Once, after creation.
    virtual void onInit() {}

    void reset(const SpriteFrame& frame) override;
    void draw(Renderer& renderer, const Transform& world) override;

protected:
    /// After each new picture.
    virtual void onInitShaderEnded() {}
    /// Sets the uniforms, before each drawing.
    virtual void onDrawBindParameters(ShaderProgram& /*program*/) {}

private:
    RefPtr<Texture> m_mask;
};

}  // namespace tavro
