/*
 * Keeps a record of every playing by id and passes each change on to the device. play computes the
 * end time from the game's clock, and whether a sound still runs is later read from that record.
 * Ended records stay in the map until the next play, so lookups go through find, which treats them
 * as gone.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tavro {

namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

/// Written so that NaN gives 0.
float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

bool Audio::Playback::hasEnded() const
{
    // A paused sound cannot end, as its end time is only moved on by resume.
    return !pauseTime && Clock::gameTime() >= endTime;
}

Audio::Audio() : m_device(std::make_unique<SilentAudioDevice>()) {}

Audio& Audio::instance()
{
    return immortal<Audio>();
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device)
{
    // Ids given out before now count as ended, and the old device goes without a stop for each.
    m_playbacks.clear();
    m_device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

void Audio::preload(const std::string& file)
{
    // A missing file leaves no entry, so a later preload tries again. A malformed one is stored as
    // null, and play then returns NoAudioId without loading it again.
    if (!m_preloaded.contains(file) && !Files::instance().require(file).empty())
        m_preloaded.emplace(file, Sound::load(file));
}

void Audio::uncache(const std::string& file)
{
    m_preloaded.erase(file);
}

AudioId Audio::play(const std::string& file, bool loop, float volume, Scaling scaling)
{
    const auto preloaded = m_preloaded.find(file);
    auto sound = preloaded != m_preloaded.end() ? preloaded->second : Sound::load(file);
    if (!sound)
        return NoAudioId;

    // Clears ended records here, so that they do not pile up over a long game.
    std::erase_if(m_playbacks, [](const auto& entry) { return entry.second.hasEnded(); });
    const AudioId id = ++m_lastId;
    const float gain = gainFor(volume, scaling);
    // Reads the length before the next line moves the sound away.
    m_playbacks[id] = {clampVolume(volume), gain, loop ? Never : Clock::gameTime() + sound->seconds};
    m_device->start(id, std::move(sound), loop, gain);
    return id;
}

void Audio::stop(AudioId id)
{
    if (m_playbacks.erase(id) > 0)
        m_device->stop(id);
}

void Audio::pause(AudioId id)
{
    Playback* playback = find(id);
    if (!playback || playback->pauseTime)
        return;

    playback->pauseTime = Clock::gameTime();
    m_device->setPaused(id, true);
}

void Audio::resume(AudioId id)
{
    Playback* playback = find(id);
    if (!playback || !playback->pauseTime)
        return;

    // Moves the end by the length of the pause: an end at 10, paused at 4 and resumed at 9,
    // becomes 15. A loop's infinite end stays infinite.
    playback->endTime += Clock::gameTime() - *std::exchange(playback->pauseTime, std::nullopt);
    m_device->setPaused(id, false);
}

Audio::State Audio::getState(AudioId id) const
{
    const Playback* playback = find(id);
    if (!playback)
        return State::Ended;
    return playback->pauseTime ? State::Paused : State::Playing;
}

void Audio::stopAll(const std::vector<AudioId>& except)
{
    // Works on a copy of the ids, since stop erases from the map that a direct loop would be
    // walking.
    for (const AudioId id : idsExcept(except))
        stop(id);
}

void Audio::pauseAll(AudioId except)
{
    for (const AudioId id : idsExcept({except}))
        pause(id);
}

void Audio::resumeAll(AudioId except)
{
    for (const AudioId id : idsExcept({except}))
        resume(id);
}

void Audio::setVolume(AudioId id, float volume, Scaling scaling)
{
    Playback* playback = find(id);
    if (!playback)
        return;

    playback->volume = clampVolume(volume);
    playback->gain = gainFor(volume, scaling);
    m_device->setGain(id, playback->gain);
}

float Audio::getVolume(AudioId id) const
{
    const Playback* playback = find(id);
    return playback ? playback->volume : 0;
}

float Audio::getGain(AudioId id) const
{
    const Playback* playback = find(id);
    return playback ? playback->gain : 0;
}

void Audio::applyMasterVolume(float volume, AudioId except)
{
    m_masterVolume = clampVolume(volume);
    for (const AudioId id : idsExcept({except}))
        setVolume(id, getVolume(id));
}

const Audio::Playback* Audio::find(AudioId id) const
{
    const auto found = m_playbacks.find(id);
    return found == m_playbacks.end() || found->second.hasEnded() ? nullptr : &found->second;
}

Audio::Playback* Audio::find(AudioId id)
{
    // Only takes off the const that as_const has just added.
    return const_cast<Playback*>(std::as_const(*this).find(id));
}

std::vector<AudioId> Audio::idsExcept(const std::vector<AudioId>& except) const
{
    std::vector<AudioId> ids;
    for (const auto& [id, playback] : m_playbacks) {
        if (std::ranges::find(except, id) == except.end())
            ids.push_back(id);
    }
    return ids;
}

float Audio::gainFor(float volume, Scaling scaling) const
{
    // The outer clamp is needed because setMasterVolume stores its value as given: 0.5 times a
    // master of 3 is held at 1.
    return clampVolume(clampVolume(volume) * (scaling == Scaling::ByMaster ? m_masterVolume : 1));
}

}  // namespace tavro
