#pragma once

#include "engine/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace tavro {

/// A set of sound cues that can be switched off as a whole, and that keep out of each other's way. It starts closed.
class QMSound {
public:
    using Keys = std::vector<std::string>;

    /// What a play answers when the cue decides against it.
    static constexpr AudioId Skipped = 0;

    virtual ~QMSound() = default;

    virtual void setOpen(bool open) { m_open = open; }
    virtual bool isOpen() const { return m_open; }

    /// Plays the key, unless the set is closed or one of the blockers is playing.
    AudioId play(const std::string& key, bool notIfPlaying, const Keys& blockers = {}) const;
    /// Plays one of the keys, by chance. With `notIfAnyPlaying` the keys also block each other.
    AudioId playOneOf(const Keys& keys, bool notIfAnyPlaying, bool notIfPlaying, const Keys& blockers = {}) const;

    /// The same two, but only when `when` holds.
    AudioId playWhen(bool when, const std::string& key, bool notIfPlaying, const Keys& blockers = {}) const;
    AudioId playOneOfWhen(bool when, const Keys& keys, bool notIfAnyPlaying, bool notIfPlaying,
                          const Keys& blockers = {}) const;

    // These work while the set is closed, too.
    static bool isPlaying(const std::string& key);
    static bool isAnyPlaying(const Keys& keys);
    static void stop(const std::string& key);
    static void stopEach(const Keys& keys);

private:
    bool m_open = false;
};

}  // namespace tavro
