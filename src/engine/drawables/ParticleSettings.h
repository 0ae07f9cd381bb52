#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace tavro {

/// What a particle file says. docs/formats.md explains each value.
struct ParticleSettings {
    /// A value that each particle gets plus or minus up to its variance.
    struct Spread {
        float value = 0;
        float variance = 0;

        float draw() const;
    };

    static constexpr float Endless = -1;
    static constexpr int MostParticles = 10000;

    /// Nothing when the file or its picture cannot be loaded.
    static std::optional<ParticleSettings> load(const std::string& file);

    RefPtr<Texture> texture;
    int pictureCount = 1;
    bool additive = false;
    float duration = 0;
    int maxParticles = 0;
    float emissionRate = 0;
    Spread life, x, y, angle, speed, radialAcceleration, tangentialAcceleration, startSize, endSize, rotation, spin;
    Vec2 gravity;
    float drag = 0;
    ColorF startColor, endColor;
    float fadeIn = 0;
    float fadeOut = 0;
};

}  // namespace tavro
