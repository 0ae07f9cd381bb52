/*
 * Computes a sine wave as raw 16-bit mono samples, and has the `lame` command line encoder, which
 * must be installed, turn them into an MP3 in the last search path.
 */
#include "support/Tone.h"

#include "engine/core/Text.h"
#include "engine/files/Files.h"
#include "engine/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tavro {

std::string writeTone(const std::string& name, Tone tone)
{
    Bytes samples;
    for (long index = 0; index < std::lround(tone.seconds * tone.rate); ++index) {
        const double phase = 2 * std::numbers::pi * Tone::Frequency * static_cast<double>(index) / tone.rate;
        const long sample = std::lround(Tone::Amplitude * INT16_MAX * std::sin(phase));
        // Low byte first: -300, which is 0xFED4, becomes D4 and FE.
        samples.insert(samples.end(), {static_cast<std::uint8_t>(sample), static_cast<std::uint8_t>(sample >> 8)});
    }

    // Must outlive the command, which reads the raw file from it.
    const TemporaryFolder work;
    const std::string raw = work.path() + "tone.raw";
    const std::string path = Files::instance().getSearchPaths().back() + name;
    // The rate is given in kilohertz, 44.1 by default, and the scale of 1 keeps the amplitude.
    const std::string command = formatText("lame --quiet -r -m m -b 128 --scale 1 -s %g - < '%s' '%s' 2> /dev/null",
                                           tone.rate / 1000.0, raw.c_str(), path.c_str());
    EXPECT_TRUE(Files::writeAtomically(raw, samples) && Files::createFolders(folderOf(path)));
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return name;
}

}  // namespace tavro
