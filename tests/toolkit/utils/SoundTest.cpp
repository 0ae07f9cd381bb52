/*
 * Checks music and effects as KSUtils manages them on top of the audio engine: muting, pausing,
 * names and fades. Sounds are started through KSUtils and judged by the gain and play state of
 * their ids. The wanted volume and the gain heard are separate, since a muted sound keeps playing
 * at gain 0 and finds its volume again later. KSUtils keeps its state between calls, so the
 * fixture resets it before each test.
 */
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"
#include "support/Tone.h"
#include "toolkit/utils/KSUtils.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SoundTest : public EngineTest {
protected:
    SoundTest()
    {
        KSUtils::reset();
        // Registered by path alone, the file gets the key "pop", without folder or extension.
        KSUtils::addEffect(writeTone("sound/pop.mp3"));
    }

    static float gainOf(AudioId id) { return Audio::instance().getGain(id); }

    const std::string tune = writeTone("sound/tune.mp3");
};

TEST_F(SoundTest, TheMuteSwitchesAreSavedAndIndependent)
{
    // The switch is set before anything plays, so the effect starts silent but running, and its
    // volume of 0.5 is heard only after unmuting.
    Settings::instance().setInt("isEffectMute", 1);
    const AudioId effect = KSUtils::playEffect("pop", true, 0.5f);
    const AudioId music = KSUtils::playBackgroundMusic(tune, 0.8f);
    const auto gains = [&] { return std::vector{gainOf(effect), gainOf(music)}; };
    EXPECT_TRUE(KSUtils::isEffectPlaying(effect));
    EXPECT_THAT(gains(), ElementsAre(0, 0.8f));

    KSUtils::setIsEffectMute(false);
    KSUtils::setIsBGMusicMute(true);
    // A volume set while the music is muted is remembered, and it appears as 0.6 at the end of the
    // test.
    KSUtils::setBackgroundMusicVolume(0.6f);
    EXPECT_THAT(gains(), ElementsAre(0.5f, 0));
    KSUtils::pauseGameSound();
    EXPECT_THAT(gains(), ElementsAre(0, 0));
    // Resuming must restore only what is not muted; the music stays at 0.
    KSUtils::resumeGameSound();
    EXPECT_THAT(gains(), ElementsAre(0.5f, 0));

    Settings::instance().open(saves.path() + "settings.json");
    EXPECT_EQ(Settings::instance().getInt("isBGMusicMute"), 1);
    KSUtils::setIsBGMusicMute(false);
    KSUtils::setIsEffectMute(true);
    KSUtils::pauseGameSound();
    KSUtils::resumeGameSound();
    EXPECT_THAT(gains(), ElementsAre(0, 0.6f));
}

TEST_F(SoundTest, TheSameMusicPlaysOnAndAnotherReplacesIt)
{
    const AudioId music = KSUtils::playBackgroundMusic(tune, 0.5f);
    clock.advance(10);
    KSUtils::pauseBackgroundMusic();
    // Asking for the music already in use returns the same id and ignores the new volume, even
    // while it is paused.
    EXPECT_EQ(KSUtils::playBackgroundMusic(tune, 1), music);
    EXPECT_EQ(gainOf(music), 0.5f);

    EXPECT_TRUE(KSUtils::isEffectPlaying(KSUtils::playBackgroundMusic("sound/pop.mp3")));
    EXPECT_FALSE(KSUtils::isEffectPlayingOrPaused(music));
}

TEST_F(SoundTest, OperationsOnAllEffectsSpareTheMusic)
{
    const std::vector ids{KSUtils::playBackgroundMusic(tune), KSUtils::playEffect("pop"), KSUtils::playEffect("pop")};
    // One character stands for each id, the music first: > is playing, = is paused and . is
    // neither.
    const auto playing = [&] {
        std::string states;
        for (const AudioId id : ids)
            states += KSUtils::isEffectPlaying(id) ? '>' : KSUtils::isEffectPaused(id) ? '=' : '.';
        return states;
    };

    KSUtils::pauseAllEffect();
    EXPECT_EQ(playing(), ">==");
    KSUtils::pauseSound3x();
    // Only the effects come back here. The music, paused by the line above, waits for
    // resumeSound().
    KSUtils::resumeAllEffect();
    EXPECT_EQ(playing(), "=>>");
    KSUtils::resumeSound();
    KSUtils::stopAllEffectExcept({ids[2]});
    EXPECT_EQ(playing(), ">.>");
    KSUtils::stopAllEffect();
    EXPECT_EQ(playing(), ">..");
}

TEST_F(SoundTest, NamesStayWithTheirFiles)
{
    KSUtils::addEffect("alias", "sound/pop.mp3");
    // The key is already taken, so the first file keeps answering to it. Once
    // clearAllEffectExcept() removes that file, "pop" leads to the tune.
    KSUtils::addEffect("pop", tune);
    KSUtils::addEffect("sound/absent.mp3");
    EXPECT_EQ(KSUtils::getEffectFileNameByKey("pop"), "sound/pop.mp3");
    EXPECT_EQ(KSUtils::playEffect("absent"), NoAudioId);
    EXPECT_THAT(misses, ElementsAre(HasSubstr("Not found sound file: sound/absent.mp3")));

    KSUtils::clearAllEffectExcept({tune});
    EXPECT_EQ(KSUtils::getEffectFileNameByKey("pop"), tune);
    EXPECT_EQ(KSUtils::getEffectIndexByKey("alias"), -1);
    // The dot belongs to the folder and must not be taken for the start of an extension.
    EXPECT_EQ(KSUtils::getEffectKeyByFileName("v1.2/pop"), "pop");
}

TEST_F(SoundTest, AFadeWaitsRampsAndEndsOnce)
{
    const AudioId music = KSUtils::playBackgroundMusic(tune, 0.8f);
    int completions = 0;
    // The fade waits 0.5 seconds and then takes 1 second from 0.8 to 0.2. After 1 second in all it
    // is half done, at (0.8 + 0.2) / 2 = 0.5. The true asks for the sound to stop at the end.
    KSUtils::setEffectVolumeFadeTo(music, 1, 0.2f, 0.5f, true, [&] { ++completions; });
    runFor(0.5);
    EXPECT_EQ(gainOf(music), 0.8f);
    runFor(0.5);
    EXPECT_NEAR(gainOf(music), 0.5f, 0.02f);
    runFor(1);

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(KSUtils::isEffectPlaying(music));
    EXPECT_EQ(KSUtils::getBackgroundMusicId(), NoAudioId);
    EXPECT_EQ(KSUtils::getBackgroundMusicVolume(), 0.2f);
}

TEST_F(SoundTest, ABrokenFadeLeavesTheVolumeWhereItIs)
{
    const AudioId effect = KSUtils::playEffect("pop", true);
    // Fading from 1 to silence within a second, the effect is at 0.5 when the fade is broken. It
    // must stay there, and the completion must not run.
    const std::string key = KSUtils::stopEffectFadeOut(effect, 1, 0, [] { ADD_FAILURE(); });
    runFor(0.5);
    KSUtils::breakEffectVolumeFade(key);
    runFor(1);
    EXPECT_NEAR(gainOf(effect), 0.5f, 0.02f);
}

}  // namespace
}  // namespace tavro
