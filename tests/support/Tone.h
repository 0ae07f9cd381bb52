#pragma once

#include <string>

namespace tavro {

/// A sine wave that starts at zero. A second holds a whole number of its periods.
struct Tone {
    static constexpr double Frequency = 400;
    static constexpr double Amplitude = 0.4;

    double seconds = 1;
    int rate = 44100;
};

/// Encodes the tone as an MP3 file in the resource folder, and answers its name.
std::string writeTone(const std::string& name, Tone tone = {});

}  // namespace tavro
