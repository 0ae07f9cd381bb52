#pragma once

#include "services/Common.h"

namespace tavro {

/// Plays a key without a set of cues.
class UtilSound final {
public:
    static AudioId play(const std::string& key, bool notIfPlaying)
    {
        return notIfPlaying && isPlaying(key) ? NoAudioId : Common::sound.play(key);
    }

    static bool isPlaying(const std::string& key) { return Common::sound.isPlaying(key); }
};

}  // namespace tavro
