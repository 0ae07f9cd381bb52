#pragma once

#include "toolkit/nodes/KSSprite.h"

namespace tavro {

/// A sprite that starts with the toolkit's gray look.
class KSSpriteShaderGray final : public KSSprite {
public:
    /// Null when the file cannot be loaded.
    static RefPtr<KSSpriteShaderGray> create(const std::string& file);
    /// The program behind the gray look of every toolkit node.
    static ShaderProgram* getShader();

    void onInit() { setGrayEnabled(true, true); }
};

}  // namespace tavro
