// KSUtils: the mute switches, the music and volume fades.

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Settings.h"
#include "toolkit/utils/KSUtils.h"
#include "toolkit/utils/KSUtilsTimer.h"

namespace tavro {

namespace {

// These names are the keys in the settings file, so changing one would lose the player's saved
// choice.
constexpr const char* MusicMuteKey = "isBGMusicMute";
constexpr const char* EffectMuteKey = "isEffectMute";

// What is known of the one background track. An empty file together with NoAudioId means that none
// is playing.
struct Music {
    std::string file;
    AudioId id = NoAudioId;
    // The volume asked for, not the one heard: muting leaves it alone, so a track set to 0.4 comes
    // back at 0.4.
    float volume = 1;
};

Music& music()
{
    return immortal<Music>();
}

// Only a stored 1 counts as on.
bool isSwitchedOn(const char* key)
{
    return Settings::instance().getInt(key) == 1;
}

/// False when the switch already stands that way.
bool saveSwitch(const char* key, bool on)
{
    // Nothing is written for an unchanged switch, and the callers then leave the audio alone too.
    if (on == isSwitchedOn(key))
        return false;

    Settings::instance().setInt(key, on ? 1 : 0);
    Settings::instance().flush();
    return true;
}

float audibleMusicVolume()
{
    return KSUtils::getIsBGMusicMute() ? 0 : music().volume;
}

/// The master volume is the effects' switch, so the music keeps clear of it.
void applyMusicVolume()
{
    Audio::instance().setVolume(music().id, audibleMusicVolume(), Audio::Scaling::None);
}

/// The task that carries out a fade, frame by frame.
struct VolumeFade {
    // First counts the delay down, then moves the volume. The frame that ends the delay reads the
    // starting volume and sets it again with elapsed at 0; progress begins with the next frame.
    // With a duration of 2, half a second later the fade is a quarter of the way.
    void operator()(float seconds)
    {
        if (fromVolume) {
            elapsed += seconds;
        } else {
            delay -= seconds;
            if (delay > 0)
                return;
            fromVolume = Audio::instance().getVolume(id);
        }

        // A duration of 0 fails this test at once, so the division by it is never reached.
        if (elapsed < duration)
            Audio::instance().setVolume(id, mix(*fromVolume, toVolume, elapsed / duration));
        else
            finish();
    }

    void finish() const
    {
        // The scheduler keeps this task alive until it returns.
        KSUtils::breakEffectVolumeFade(key);
        // Set exactly, because the last frame rarely lands on the duration itself.
        Audio::instance().setVolume(id, toVolume);

        // Without music its id is NoAudioId as well, so a fade of no sound would otherwise pass
        // for the music's and overwrite its volume. The answer is kept because stopping the music
        // clears that id.
        const bool isMusic = id != NoAudioId && id == music().id;
        if (isMusic)
            music().volume = toVolume;
        if (stopAtEnd && isMusic)
            KSUtils::stopBackgroundMusic();
        else if (stopAtEnd)
            KSUtils::stopEffect(id);
        // Called last, so the callback finds the sound at its final volume or already stopped.
        if (done)
            done();
    }

    std::string key;
    AudioId id;
    float duration;
    float toVolume;
    float delay;
    bool stopAtEnd;
    std::function<void()> done;

    /// Read when the delay is over.
    std::optional<float> fromVolume;
    float elapsed = 0;
};

// Numbers the keys, so that fades running at the same time stay separate tasks.
int s_fadeCount = 0;

}  // namespace

void KSUtils::resetMusic()
{
    // Has to come first, since the reset forgets the id that the stop needs.
    stopBackgroundMusic();
    music() = {};
}

bool KSUtils::getIsBGMusicMute()
{
    return isSwitchedOn(MusicMuteKey);
}

void KSUtils::setIsBGMusicMute(bool mute)
{
    if (saveSwitch(MusicMuteKey, mute))
        applyMusicVolume();
}

bool KSUtils::getIsEffectMute()
{
    return isSwitchedOn(EffectMuteKey);
}

void KSUtils::setIsEffectMute(bool mute)
{
    if (saveSwitch(EffectMuteKey, mute))
        Audio::instance().applyMasterVolume(mute ? 0 : 1, music().id);
}

void KSUtils::pauseGameSound()
{
    // The saved switches stay as they are, and resumeGameSound() reads from them what may be heard
    // again.
    Audio::instance().applyMasterVolume(0);
}

void KSUtils::resumeGameSound()
{
    applyMusicVolume();
    if (!getIsEffectMute())
        Audio::instance().applyMasterVolume(1, music().id);
}

void KSUtils::pauseSound3x()
{
    Audio::instance().pauseAll();
}

void KSUtils::resumeSound()
{
    Audio::instance().resumeAll();
}

AudioId KSUtils::playBackgroundMusic(Text file, float volume)
{
    // The track keeps running from where it is, and the volume passed in is ignored.
    if (file == music().file && isEffectPlayingOrPaused(music().id))
        return music().id;

    Audio::instance().stop(music().id);
    music().file = file;
    music().volume = volume;
    // Muted music is started too, at volume 0, so that unmuting only has to raise the volume.
    music().id = Audio::instance().play(file, true, audibleMusicVolume(), Audio::Scaling::None);
    return music().id;
}

void KSUtils::stopBackgroundMusic()
{
    // The id is cleared in the same step, and the file after it, so the same track can be started
    // anew. The volume is kept.
    Audio::instance().stop(std::exchange(music().id, NoAudioId));
    music().file.clear();
}

void KSUtils::setBackgroundMusicVolume(float volume)
{
    music().volume = volume;
    applyMusicVolume();
}

float KSUtils::getBackgroundMusicVolume()
{
    return music().volume;
}

AudioId KSUtils::getBackgroundMusicId()
{
    return music().id;
}

// The returned key is what breakEffectVolumeFade() needs to end the fade early.
std::string KSUtils::setEffectVolumeFadeTo(AudioId id, float duration, float toVolume, float delay, bool stopAtEnd,
                                           std::function<void()> done)
{
    std::string key = "_effectTimer" + std::to_string(++s_fadeCount);
    Scheduler::instance().schedule(&KSUtilsTimer::instance(), key, 0,
                                   VolumeFade{key, id, duration, toVolume, delay, stopAtEnd, std::move(done)});
    return key;
}

std::string KSUtils::stopEffectFadeOut(AudioId id, float duration, float delay, std::function<void()> done)
{
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(done));
}

void KSUtils::breakEffectVolumeFade(Text key)
{
    // The volume stays where the fade had brought it; the sound is not stopped and the fade's
    // callback is not called.
    Scheduler::instance().unschedule(&KSUtilsTimer::instance(), key);
}

}  // namespace tavro
