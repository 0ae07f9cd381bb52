/*
 * Loads a particle effect from a file and plays the sound whose key is derived from that file's
 * name.
 */
#include "helpers/ParticleSystemQuadEx.h"

#include "services/Common.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

RefPtr<ParticleSystemQuadEx> ParticleSystemQuadEx::create(const std::string& file)
{
    auto system = makeRef<ParticleSystemQuadEx>();
    // Leaving here keeps a failed load silent, as the sound comes after it.
    if (!system->load(file))
        return nullptr;
    playSoundEffect(file);
    return system;
}

void ParticleSystemQuadEx::playSoundEffect(const std::string& file)
{
    Common::sound.play("Effect:" + KSUtils::getEffectKeyByFileName(file));
}

}  // namespace tavro
