// KSUtils: the registry of sound effects, and playing them.

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/files/Files.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

struct Effect {
    std::string name;
    std::string path;
};

std::vector<Effect>& effects()
{
    return immortal<std::vector<Effect>>();
}

const Effect* effectAt(int index)
{
    return index >= 0 && index < std::ssize(effects()) ? &effects()[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void KSUtils::addEffect(Text name, Text path)
{
    if (!fileExists(path)) {
        Files::instance().tellMiss(path, "WARNING addEffect: Not found sound file: %s", path.c_str());
        return;
    }
    effects().push_back({name, path});
    Audio::instance().preload(path);
}

void KSUtils::addEffectOnce(Text path)
{
    if (getEffectIndexByKey(getEffectKeyByFileName(path)) < 0)
        addEffect(path);
}

std::string KSUtils::getEffectKeyByFileName(Text path)
{
    const std::string name = getFileName(path);
    return name.substr(0, name.rfind('.'));
}

int KSUtils::getEffectIndexByKey(Text name)
{
    const auto found = std::ranges::find(effects(), name, &Effect::name);
    return found == effects().end() ? -1 : static_cast<int>(found - effects().begin());
}

std::string KSUtils::getEffectFileNameByKey(Text name)
{
    const Effect* effect = effectAt(getEffectIndexByKey(name));
    return effect ? effect->path : std::string();
}

void KSUtils::releaseEffect(Text path)
{
    Audio::instance().uncache(path);
}

void KSUtils::clearAllEffectExcept(const std::vector<std::string>& paths)
{
    std::erase_if(effects(), [&](const Effect& effect) {
        const bool goes = std::ranges::find(paths, effect.path) == paths.end();
        if (goes)
            releaseEffect(effect.path);
        return goes;
    });
}

AudioId KSUtils::playEffect(Text name, bool loop, float volume)
{
    return playEffectByIndex(getEffectIndexByKey(name), loop, volume);
}

AudioId KSUtils::playEffectByIndex(int index, bool loop, float volume)
{
    // The switch may have been saved by an earlier run, which left no mark on this run's master volume.
    if (getIsEffectMute())
        Audio::instance().setMasterVolume(0);
    return playEffectForceByIndex(index, loop, volume);
}

AudioId KSUtils::playEffectForce(Text name, bool loop, float volume)
{
    return playEffectForceByIndex(getEffectIndexByKey(name), loop, volume);
}

AudioId KSUtils::playEffectForceByIndex(int index, bool loop, float volume)
{
    const Effect* effect = effectAt(index);
    return effect ? Audio::instance().play(effect->path, loop, volume) : NoAudioId;
}

void KSUtils::stopEffect(AudioId id)
{
    Audio::instance().stop(id);
}

void KSUtils::pauseEffect(AudioId id)
{
    Audio::instance().pause(id);
}

void KSUtils::resumeEffect(AudioId id)
{
    Audio::instance().resume(id);
}

bool KSUtils::isEffectPlaying(AudioId id)
{
    return Audio::instance().getState(id) == Audio::State::Playing;
}

bool KSUtils::isEffectPaused(AudioId id)
{
    return Audio::instance().getState(id) == Audio::State::Paused;
}

void KSUtils::stopAllEffectExcept(std::vector<AudioId> ids)
{
    ids.push_back(getBackgroundMusicId());
    Audio::instance().stopAll(ids);
}

void KSUtils::pauseAllEffect()
{
    Audio::instance().pauseAll(getBackgroundMusicId());
}

void KSUtils::resumeAllEffect()
{
    Audio::instance().resumeAll(getBackgroundMusicId());
}

}  // namespace tavro
