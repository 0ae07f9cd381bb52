/*
 * Plays short generated tones through the shared sound controller and checks when a key is heard,
 * delayed, blocked or chosen. Two rows of the sound table are rewritten for each test, which then
 * sets the fields it needs on them and moves time on with runFor. The last two tests drive the
 * same controller through cue helpers, so that a helper's decision shows in whether the key is
 * playing.
 */
#include "data/config/ConfigDataTemplate.h"
#include "services/Common.h"
#include "services/QMSound.h"
#include "services/SoundTime.h"
#include "support/EngineTest.h"
#include "support/Tone.h"
#include "toolkit/utils/KSUtils.h"

#include <gmock/gmock.h>

namespace tavro {
namespace {

/// Gives two keys of the table a tone of two seconds each, and the sounds a fresh start.
class KeyedSound : public EngineTest {
protected:
    KeyedSound()
    {
        KSUtils::reset();
        sound.reset();
    }

    // The row belongs to the shared table and outlives the test. Assigning it as a whole also puts
    // back the fields that an earlier test changed, such as the delay.
    static SoundTemplate& rewrite(const std::string& key, const std::string& file)
    {
        SoundTemplate& row = *ConfigDataTemplate<SoundTemplate>::Tem(key);
        row = {key, writeTone(file, {.seconds = 2})};
        return row;
    }

    TRAudioControllerT<SoundTemplate>& sound = Common::sound;
    SoundTemplate& first = rewrite("Common:click", "sound/first.mp3");
    SoundTemplate& second = rewrite("Common:camera", "sound/second.mp3");
};

TEST_F(KeyedSound, StartsLateAndStopsEarlyButNotWhilePaused)
{
    first.delay = 0.5f;
    first.duration = 0.5f;
    sound.play(first.key);
    runFor(0.3);
    EXPECT_FALSE(sound.isPlaying(first.key));
    runFor(0.4);
    EXPECT_TRUE(sound.isPlaying(first.key));

    // At 0.7 s the sound is 0.2 s into its 0.5. Three paused seconds would use up both that and
    // the tone itself if they counted; 0.6 s after resuming, it is over.
    sound.setPaused(first.key, true);
    runFor(3);
    sound.setPaused(first.key, false);
    EXPECT_TRUE(sound.isPlaying(first.key));
    runFor(0.6);
    EXPECT_FALSE(sound.isPlaying(first.key));
}

TEST_F(KeyedSound, StoppingCallsOffADelayedStart)
{
    first.delay = 0.3f;
    sound.play(first.key);
    sound.play(second.key);
    sound.stopAllExcept({second.key});
    // Twice the delay, so a start that was still pending would have shown by now.
    runFor(0.6);
    EXPECT_FALSE(sound.isPlaying(first.key));
    EXPECT_TRUE(sound.isPlaying(second.key));
}

TEST_F(KeyedSound, IsHeldBackByItsBlockers)
{
    // The list is split at commas, as keys contain colons themselves.
    second.blockKeys = "P001:other," + first.key;
    sound.play(first.key);
    EXPECT_EQ(sound.play(second.key), NoAudioId);
    runFor(2.3);
    EXPECT_NE(sound.play(second.key), NoAudioId);
}

TEST_F(KeyedSound, ChoosesInOrderOrWithoutRepeating)
{
    first.fileNames = second.fileNames = "a:b:c";
    first.playMode = "Order";
    std::string ordered;
    std::string drawn;
    for (int play = 0; play < 40; ++play) {
        // Names of one letter make each character one choice, so two equal neighbours in the
        // string are a repeated sound.
        ordered += sound.getSoundFilePath(first.key);
        drawn += sound.getSoundFilePath(second.key);
    }
    EXPECT_THAT(ordered, testing::StartsWith("abcabca"));
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << drawn;
    EXPECT_THAT(drawn, testing::IsSupersetOf({'a', 'b', 'c'}));
}

TEST_F(KeyedSound, AnEmptyRowAndAnUnknownKeyAreSilentWithoutComplaint)
{
    first.fileNames.clear();
    sound.play(first.key);
    sound.play("No:such");
    EXPECT_FALSE(sound.isPlaying(first.key));
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(KeyedSound, CuesKeepOutOfEachOthersWay)
{
    QMSound cues;
    cues.play(first.key, false);
    EXPECT_FALSE(sound.isPlaying(first.key)) << "the set starts closed";

    cues.setOpen(true);
    cues.play(first.key, true);
    EXPECT_TRUE(sound.isPlaying(first.key));
    EXPECT_EQ(cues.play(first.key, true), QMSound::Skipped);
    cues.play(second.key, false, {first.key});
    cues.playOneOf({first.key, second.key}, true, false);
    EXPECT_FALSE(sound.isPlaying(second.key));
}

TEST_F(KeyedSound, ATimedCueWaitsForItsTurnAndForItsBlocker)
{
    SoundTime reminder(second.key, 5, 1);
    reminder.updateAndPlay(4.9f, {first.key}, false);
    EXPECT_FALSE(sound.isPlaying(second.key));
    sound.play(first.key);
    reminder.updateAndPlay(1.2f, {first.key}, false);
    EXPECT_FALSE(sound.isPlaying(second.key));
    sound.stop(first.key);
    // 4.9 + 1.2 s is past the 5 s of the cue, but its blocker was playing. A tiny step is now
    // enough, so a blocked turn stays due and does not wait anew.
    reminder.updateAndPlay(0.01f, {first.key}, false);
    EXPECT_TRUE(sound.isPlaying(second.key));
}

}  // namespace
}  // namespace tavro
