#pragma once

#include "engine/drawables/ParticleSystem.h"

namespace tavro {

/// A particle effect that plays the sound "Effect:" and its file's name when it is made, if there is such a sound.
class ParticleSystemQuadEx final : public ParticleSystem {
public:
    /// Null when the file cannot be loaded.
    static RefPtr<ParticleSystemQuadEx> create(const std::string& file);
    static void playSoundEffect(const std::string& file);
};

}  // namespace tavro
