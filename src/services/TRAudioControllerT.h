#pragma once

#include "data/tables/SoundTemplate.h"
#include "engine/audio/AudioDevice.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavro {

/// How one sound key stands. Only the newest sound of a key is remembered; older ones play on.
struct ConParam {
    enum class State { Delayed, Timed, Idle };

    AudioId effectId = NoAudioId;
    /// The seconds that are left of each.
    float duration = 0;
    float delay = 0;
    std::string name;
    bool paused = false;
    bool loop = false;
    State state = State::Idle;
    float volume = 1;
};

/// Plays sounds by the keys of a table of Rows: chooses among a key's files, starts late and stops early as the row
/// says, and holds a key back while one of its blockers sounds. A key without a row plays nothing.
template <class Row>
class TRAudioControllerT final {
public:
    static constexpr float RowVolume = -1;

    TRAudioControllerT() = default;
    TRAudioControllerT(const TRAudioControllerT&) = delete;
    ~TRAudioControllerT();

    /// Both answer NoAudioId when the key is blocked, and the id of the key's previous sound for a delayed start.
    AudioId play(const std::string& key);
    /// A null row is looked up.
    AudioId play(const std::string& key, float duration, float delay, bool loop, const Row* row, float volume);
    void playBackgroundMusic(const std::string& key, float volume = RowVolume);

    void stop(const std::string& key);
    /// Stops every other sound but the music, also those that were started without a key.
    void stopAllExcept(const std::vector<std::string>& keys);
    /// A paused key's delay and duration stand still too.
    void setPaused(const std::string& key, bool paused);
    bool isPlaying(const std::string& key) const;

    void preloadOne(const std::string& key);
    /// The file to play now, which moves the key on to its next choice.
    std::string getSoundFilePath(const std::string& key, const Row* row = nullptr);
    /// Appends every piece, also the empty ones.
    static void split(const std::string& text, char separator, std::vector<std::string>& pieces);

    void tick(float seconds);
    /// Stops the keys' sounds and forgets them with their choices and files, as at the start of a run. One test
    /// process runs many tests.
    void reset();

private:
    void startTicking();
    bool isBlocked(const Row& row) const;
    int chooseIndex(const std::string& key, const Row& row, int count);

    bool m_ticking = false;
    std::map<std::string, ConParam> m_states;
    std::set<std::string> m_registeredFiles;
    std::map<std::string, int> m_lastChoices;
};

extern template class TRAudioControllerT<SoundTemplate>;

}  // namespace tavro
