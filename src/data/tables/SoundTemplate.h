#pragma once

#include "data/config/ConfigDataTemplate.h"

namespace tavro {

/// What a sound key plays. A key is a group, a colon and a name.
struct SoundTemplate {
    std::string key;
    /// One file, several joined by ':', of which each play takes one, or none.
    std::string fileNames;
    bool loop = false;
    /// Keys joined by ','. The sound does not start while one of them plays.
    std::string blockKeys{};
    /// Above 0, the sound is stopped after so many seconds.
    float duration = 0;
    float delay = 0;
    float volume = 1;
    /// How one of several files is chosen: "Order", "NoRepetitionRandom", or anything else for plain chance.
    std::string playMode = "NoRepetitionRandom";

    static void InitData();
};

}  // namespace tavro
