/*
 * Renders sounds in blocks of a hundredth of a second and measures the result, by its peak or by
 * its distance from a computed sine. The mixer keeps its place between calls of render, so their
 * order and number decide which part of a sound is measured. The last two tests open Speakers
 * instead and choose the SDL driver through the environment.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/Sound.h"
#include "engine/audio/Speakers.h"
#include "support/EngineTest.h"
#include "support/Tone.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

namespace tavro {
namespace {

using Samples = std::vector<float>;

constexpr int BlockFrames = Mp3Decoder::Rate / 100;

float peakOf(std::span<const float> samples)
{
    // The samples must not be empty, as minmax needs at least one.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

/// The root mean square of the difference from the endless tone.
double errorOf(const Samples& samples)
{
    double sum = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The wave is taken to begin at the first sample, so this fits samples rendered from the
        // start of a sound.
        const double phase = 2 * std::numbers::pi * Tone::Frequency * static_cast<double>(index) / Mp3Decoder::Rate;
        sum += std::pow(samples[index] - Tone::Amplitude * std::sin(phase), 2);
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

class MixerTest : public EngineTest {
protected:
    static std::shared_ptr<const Sound> load(Tone tone) { return Sound::load(writeTone("tone.mp3", tone)); }

    /// The right channel.
    Samples render(int hundredths)
    {
        Samples result;
        Samples block(2 * BlockFrames);
        for (int count = 0; count < hundredths; ++count) {
            mixer.render(block);
            for (std::size_t index = 1; index < block.size(); index += 2)
                result.push_back(block[index]);
        }
        return result;
    }

    Mixer mixer;
};

TEST_F(MixerTest, ALoopHasNoGap)
{
    mixer.start(1, load({.seconds = 0.25}), true, 1);
    // A sample too many or too few in each lap would put the wave out of step.
    EXPECT_LT(errorOf(render(300)), 0.02);
}

TEST_F(MixerTest, ASoundOfAnyRateKeepsItsPitchAndLength)
{
    for (const int rate : {22050, 32000, 44100, 48000}) {
        SCOPED_TRACE(rate);
        const auto sound = load({.seconds = 0.2, .rate = rate});
        EXPECT_NEAR(sound->seconds, 0.2, 0.0001);
        mixer.start(rate, sound, false, 1);
        EXPECT_LT(errorOf(render(20)), 0.04);
        // The end may run over a little, so two blocks pass before silence is demanded.
        render(2);
        EXPECT_EQ(peakOf(render(5)), 0);
    }
}

TEST_F(MixerTest, SoundsAddUpWithoutLeavingFullScale)
{
    const auto sound = load({});
    mixer.start(1, sound, true, 1);
    mixer.start(2, sound, true, 0.5f);
    // Both start in step, so their peaks meet and add up to 1 + 0.5 times the amplitude.
    EXPECT_NEAR(peakOf(render(10)), 1.5 * Tone::Amplitude, 0.04);

    // With 47 more at full gain the sum would be 48.5 amplitudes, but it is held at 1.
    for (AudioId id = 3; id < 50; ++id)
        mixer.start(id, sound, true, 1);
    EXPECT_NEAR(peakOf(render(10)), 1, 0.0001);
}

TEST_F(MixerTest, APauseHoldsThePlaceAndAStopFadesWithinABlock)
{
    mixer.start(1, load({.seconds = 0.2}), false, 1);
    render(10);
    mixer.setPaused(1, true);
    // The pause takes effect within this block. The 50 silent ones outlast the 0.1 seconds left,
    // so sound after the resume proves that the place was held.
    render(1);
    EXPECT_EQ(peakOf(render(50)), 0);

    mixer.setPaused(1, false);
    mixer.setGain(1, 0.5f);
    EXPECT_NEAR(peakOf(render(3)), Tone::Amplitude / 2, 0.02);

    mixer.stop(1);
    const Samples last = render(1);
    EXPECT_GT(peakOf(last), 0.1);
    EXPECT_LT(peakOf(std::span(last).last(BlockFrames / 10)), 0.03);
    EXPECT_EQ(peakOf(render(1)), 0);
}

TEST_F(MixerTest, TheSpeakersPlayASoundOutAndLetGoOfIt)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto speakers = Speakers::open();
    ASSERT_TRUE(speakers);

    auto sound = load({.seconds = 0.1});
    const std::weak_ptr watcher = sound;
    // The sound is moved in, not copied, so the watcher expires once the speakers let go of it.
    speakers->start(1, std::move(sound), false, 1);
    for (int waits = 0; waits < 3000 && !watcher.expired(); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(watcher.expired());
}

TEST_F(MixerTest, WithoutADeviceThereAreNoSpeakers)
{
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Speakers::open());
    EXPECT_THAT(problems, testing::SizeIs(1));
}

}  // namespace
}  // namespace tavro
