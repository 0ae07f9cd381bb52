/*
 * Reads a particle file into settings and draws the varied values that each new particle starts
 * with. Loading stops at the first thing it cannot do without: the property list, the name of the
 * texture, then the texture itself. Numbers that later code divides by or uses as limits are
 * brought into range here.
 */
#include "engine/drawables/ParticleSettings.h"

#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace tavro {

float ParticleSettings::Spread::draw() const
{
    // A value of 10 with a variance of 2 gives 8 to 12. Without variance nothing is drawn, so the
    // effects stream does not move on.
    return variance == 0 ? value : value + Random::effects().between(-variance, variance);
}

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file)
{
    const auto list = readPropertyList(file);
    if (!list)
        return std::nullopt;
    const Value& root = *list;
    if (!root["texture"].isText()) {
        Files::instance().tellRefused(file, "The particle file %s names no texture", file.c_str());
        return std::nullopt;
    }
    // The texture's name is relative to the folder of the particle file.
    auto texture = TextureCache::instance().load(folderOf(file) + root["texture"].asText());
    if (!texture)
        return std::nullopt;

    const auto spread = [&](const std::string& key) {
        // One name leads to two entries, such as "life" and "lifeVariance".
        return Spread{root[key].asFloat(), root[key + "Variance"].asFloat()};
    };
    const auto color = [&](const char* key) {
        // A colour that cannot be parsed counts as white.
        return ColorF::from(parseColor(root[key].asText()).value_or(Color4::White));
    };
    // There is at least one picture, because drawing divides the texture's width by the count. The
    // number of particles is held between 0 and MostParticles, whatever the file asks for.
    return ParticleSettings{
        .texture = std::move(texture),
        .pictureCount = std::max(root["pictureCount"].asInt(1), 1),
        .additive = root["additive"].asBool(),
        .duration = root["duration"].asFloat(),
        .maxParticles = std::clamp(root["maxParticles"].asInt(), 0, MostParticles),
        .emissionRate = root["emissionRate"].asFloat(),
        .life = spread("life"),
        .x = spread("x"),
        .y = spread("y"),
        .angle = spread("angle"),
        .speed = spread("speed"),
        .radialAcceleration = spread("radialAcceleration"),
        .tangentialAcceleration = spread("tangentialAcceleration"),
        .startSize = spread("startSize"),
        .endSize = spread("endSize"),
        .rotation = spread("rotation"),
        .spin = spread("spin"),
        .gravity = {root["gravityX"].asFloat(), root["gravityY"].asFloat()},
        .drag = root["drag"].asFloat(),
        .startColor = color("startColor"),
        .endColor = color("endColor"),
        .fadeIn = root["fadeIn"].asFloat(),
        .fadeOut = root["fadeOut"].asFloat(),
    };
}

}  // namespace tavro
