/*
 * Plays a tone of one second without real audio output, so that the clock of the engine test alone
 * decides when a sound ends. The tests move that clock to just before and just after an end, and
 * read back the states, gains, misses and logged problems.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioDevice.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

#include <gmock/gmock.h>

#include <random>

namespace tavro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = Audio::State;

class AudioTest : public EngineTest {
protected:
    Audio audio;
    const std::string tone = writeTone("tone.mp3");
};

TEST_F(AudioTest, SoundsEndOnTimeWithoutADeviceAndPausesDoNotCount)
{
    const AudioId silent = audio.play(tone, false, 0);
    const AudioId paused = audio.play(tone);
    const AudioId looping = audio.play(tone, true);
    EXPECT_THAT((std::vector{silent, paused, looping}), ElementsAre(1, 2, 3));

    clock.advance(0.5);
    audio.pause(paused);
    clock.advance(0.499);
    // A second pause must not move the place: the sound was held at 0.5, not at 0.999, so after
    // the resume it still has half a second to go.
    audio.pause(paused);
    EXPECT_EQ(audio.getState(silent), State::Playing);
    clock.advance(0.002);
    EXPECT_EQ(audio.getState(silent), State::Ended);

    clock.advance(60);
    audio.pause(silent);
    EXPECT_EQ(audio.getState(silent), State::Ended);
    EXPECT_EQ(audio.getState(paused), State::Paused);
    audio.resume(paused);
    clock.advance(0.499);
    EXPECT_EQ(audio.getState(paused), State::Playing);
    clock.advance(0.002);
    EXPECT_EQ(audio.getState(paused), State::Ended);
    EXPECT_EQ(audio.getState(looping), State::Playing);
    EXPECT_EQ(audio.play(tone), 4);
}

TEST_F(AudioTest, TheMasterVolumeScalesOwnVolumes)
{
    const AudioId early = audio.play(tone, true, 0.5f);
    audio.setMasterVolume(0.5f);
    // The volume of 7 is cut to 1 and then halved by the master. The early sound stays at 0.5,
    // since setMasterVolume leaves alone what already plays.
    const AudioId scaled = audio.play(tone, true, 7);
    const AudioId unscaled = audio.play(tone, true, 0.8f, Audio::Scaling::None);
    const auto gains = [&] {
        return std::vector{audio.getGain(early), audio.getGain(scaled), audio.getGain(unscaled)};
    };
    EXPECT_THAT(gains(), ElementsAre(0.5f, 0.5f, 0.8f));

    audio.applyMasterVolume(-1, unscaled);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0.8f));
    // The gains are worked out anew from each sound's own volume, so the 0 before leaves no trace;
    // the 2 is cut to 1.
    audio.applyMasterVolume(2);
    EXPECT_THAT(gains(), ElementsAre(0.5f, 1, 0.8f));
}

TEST_F(AudioTest, APreloadedSoundPlaysWithoutItsFileUntilItIsUncached)
{
    std::vector<std::string> heard;
    audio.setDevice(std::make_unique<SilentAudioDevice>([&](const std::string& file) { heard.push_back(file); }));
    audio.preload(tone);
    Files::remove(resources.path() + tone);

    EXPECT_NE(audio.play(tone), NoAudioId);
    EXPECT_THAT(misses, ElementsAre());
    audio.uncache(tone);
    // The refused sound does not reach the device, which is why heard holds the tone once.
    EXPECT_EQ(audio.play(tone), NoAudioId);
    EXPECT_THAT(misses, ElementsAre(HasSubstr(tone)));
    EXPECT_THAT(heard, ElementsAre(tone));
}

TEST_F(AudioTest, ABrokenFileIsRefusedWithOneLine)
{
    const std::string whole = *Files::instance().readText(tone);
    std::string noise(20'000, 0);
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });

    int number = 0;
    for (const std::string& content :
         {std::string(), std::string("no sound"), noise, whole.substr(0, 100), whole.substr(0, whole.size() / 2)}) {
        const std::string file = writeFile(formatText("broken%d.mp3", ++number), content);
        problems.clear();
        // Preloading and playing both fail on the file, yet they leave one line between them.
        audio.preload(file);
        EXPECT_EQ(audio.play(file), NoAudioId) << file;
        EXPECT_THAT(problems, ElementsAre(HasSubstr(file)));
    }
}

}  // namespace
}  // namespace tavro
