/*
 * Keeps one ConParam for each key and moves it from Delayed to Timed, or straight to Idle when it
 * has no duration. play() finds the row, refuses blocked keys, preloads, picks a file and writes a
 * new state; without a delay the sound starts at once, otherwise tick() starts it later. The first
 * play schedules tick(), which also ends timed sounds. Stopping, pausing and blocking by key work
 * on the same map, so a key without an entry is passed over.
 */
#include "services/TRAudioControllerT.h"

#include "engine/core/Scheduler.h"
#include "toolkit/utils/KSUtils.h"

#include <algorithm>

namespace tavro {

namespace {

constexpr float TickSeconds = 0.1f;

using State = ConParam::State;

void startNow(ConParam& sound)
{
    sound.effectId = KSUtils::playEffect(sound.name, sound.loop, sound.volume);
    // Idle does not mean silent: a sound without a duration plays on, and isPlaying() then asks
    // the device through the effectId.
    sound.state = sound.duration > 0 ? State::Timed : State::Idle;
}

void makeIdle(ConParam& sound)
{
    sound.paused = false;
    sound.state = State::Idle;
}

}  // namespace

template <class Row>
TRAudioControllerT<Row>::~TRAudioControllerT()
{
    // The scheduled lambda holds this pointer, so it must go before the object does.
    Scheduler::instance().unscheduleAll(this);
}

template <class Row>
AudioId TRAudioControllerT<Row>::play(const std::string& key)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : NoAudioId;
}

template <class Row>
AudioId TRAudioControllerT<Row>::play(const std::string& key, float duration, float delay, bool loop, const Row* row,
                                      float volume)
{
    startTicking();
    if (!row)
        row = ConfigDataTemplate<Row>::Tem(key);
    if (!row || isBlocked(*row))
        return NoAudioId;

    // Must come before m_states[key]. preloadOne() adds the files only when it creates the entry
    // itself, and the index operator would have created it first.
    preloadOne(key);
    ConParam& sound = m_states[key];
    // The old effectId is carried over because a delayed sound has no id of its own until it
    // starts. Pause, delay and duration begin afresh.
    sound = {.effectId = sound.effectId,
             .duration = duration,
             .delay = delay,
             .name = KSUtils::getEffectKeyByFileName(getSoundFilePath(key, row)),
             .loop = loop,
             .state = State::Delayed,
             .volume = volume};
    if (delay <= 0)
        startNow(sound);
    return sound.effectId;
}

template <class Row>
void TRAudioControllerT<Row>::playBackgroundMusic(const std::string& key, float volume)
{
    if (const Row* row = ConfigDataTemplate<Row>::Tem(key))
        KSUtils::playBackgroundMusic(getSoundFilePath(key, row), volume == RowVolume ? row->volume : volume);
}

template <class Row>
void TRAudioControllerT<Row>::stop(const std::string& key)
{
    if (const auto found = m_states.find(key); found != m_states.end()) {
        // Going idle also cancels a start that is still delayed, as tick() leaves idle keys alone.
        makeIdle(found->second);
        KSUtils::stopEffect(found->second.effectId);
    }
}

template <class Row>
void TRAudioControllerT<Row>::stopAllExcept(const std::vector<std::string>& keys)
{
    std::vector<AudioId> spared;
    for (auto& [key, sound] : m_states) {
        // A spared key keeps its state, so its delay or duration runs on. The others also lose
        // their pending starts.
        if (std::ranges::count(keys, key) > 0)
            spared.push_back(sound.effectId);
        else
            makeIdle(sound);
    }
    KSUtils::stopAllEffectExcept(std::move(spared));
}

template <class Row>
void TRAudioControllerT<Row>::setPaused(const std::string& key, bool paused)
{
    const auto found = m_states.find(key);
    if (found == m_states.end())
        return;

    ConParam& sound = found->second;
    sound.paused = paused;
    // A delayed key's effectId can still belong to its previous sound, so only the flag changes
    // and tick() holds the delay.
    if (sound.state != State::Delayed)
        paused ? KSUtils::pauseEffect(sound.effectId) : KSUtils::resumeEffect(sound.effectId);
}

template <class Row>
bool TRAudioControllerT<Row>::isPlaying(const std::string& key) const
{
    const auto found = m_states.find(key);
    if (found == m_states.end())
        return false;
    const ConParam& sound = found->second;
    // A timed sound counts as playing until its duration runs out, whatever the device reports.
    // For a delayed key the answer concerns its previous sound.
    return sound.state == State::Timed ? !sound.paused : KSUtils::isEffectPlaying(sound.effectId);
}

template <class Row>
void TRAudioControllerT<Row>::preloadOne(const std::string& key)
{
    const Row* row = ConfigDataTemplate<Row>::Tem(key);
    if (!row || !m_states.try_emplace(key).second)
        return;

    std::vector<std::string> files;
    split(row->fileNames, ':', files);
    for (const std::string& file : files) {
        // Keys may share a file; the set lets each one be added only once until reset().
        if (!file.empty() && m_registeredFiles.insert(file).second)
            KSUtils::addEffect(file);
    }
}

template <class Row>
std::string TRAudioControllerT<Row>::getSoundFilePath(const std::string& key, const Row* row)
{
    if (!row)
        row = ConfigDataTemplate<Row>::Tem(key);
    if (!row)
        return {};

    std::vector<std::string> files;
    // split() yields at least one piece, so there is always a file to index and the count is never
    // zero.
    split(row->fileNames, ':', files);
    const int index = chooseIndex(key, *row, static_cast<int>(files.size()));
    m_lastChoices[key] = index;
    return files[static_cast<std::size_t>(index)];
}

template <class Row>
int TRAudioControllerT<Row>::chooseIndex(const std::string& key, const Row& row, int count)
{
    const int drawn = KSUtils::randomInt(count);
    const auto last = m_lastChoices.find(key);
    const bool isFirst = last == m_lastChoices.end();
    // Three files play as 0, 1, 2, 0 and so on.
    if (row.playMode == "Order")
        return isFirst ? 0 : (last->second + 1) % count;
    if (row.playMode != "NoRepetitionRandom" || isFirst || count < 2)
        return drawn;

    // Draws from one fewer and steps over the last choice. With 4 files and last choice 1, the
    // draws 0, 1, 2 become 0, 2, 3, so no file repeats at once.
    const int amongOthers = KSUtils::randomInt(count - 1);
    return amongOthers < last->second ? amongOthers : amongOthers + 1;
}

template <class Row>
void TRAudioControllerT<Row>::split(const std::string& text, char separator, std::vector<std::string>& pieces)
{
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The rest after the last separator: "a::b" gives "a", an empty piece and "b".
    pieces.push_back(text.substr(start));
}

template <class Row>
void TRAudioControllerT<Row>::tick(float seconds)
{
    for (auto& [key, sound] : m_states) {
        if (sound.paused)
            continue;
        if (sound.state == State::Delayed) {
            sound.delay -= seconds;
            if (sound.delay <= 0)
                startNow(sound);
        } else if (sound.state == State::Timed) {
            sound.duration -= seconds;
            // stop() changes the entry but erases nothing, so the loop can go on. A duration of
            // 0.25 ends at the third tick of 0.1, when it reaches -0.05.
            if (sound.duration < 0)
                stop(key);
        }
    }
}

template <class Row>
void TRAudioControllerT<Row>::reset()
{
    // The sounds must be stopped first, since clearing the states loses their ids.
    for (const auto& [key, sound] : m_states)
        KSUtils::stopEffect(sound.effectId);
    m_states.clear();
    m_registeredFiles.clear();
    m_lastChoices.clear();
}

template <class Row>
void TRAudioControllerT<Row>::startTicking()
{
    // The exchange sets the flag and returns its old value, so seeding and scheduling happen once
    // per controller.
    if (std::exchange(m_ticking, true))
        return;
    KSUtils::randomize();
    Scheduler::instance().schedule(this, "tick", TickSeconds, [this](float seconds) { tick(seconds); });
}

template <class Row>
bool TRAudioControllerT<Row>::isBlocked(const Row& row) const
{
    std::vector<std::string> blockers;
    split(row.blockKeys, ',', blockers);
    // Unlike in isPlaying(), a paused blocker still counts. One that is merely delayed blocks only
    // through its previous sound.
    return std::ranges::any_of(blockers, [this](const std::string& key) {
        const auto found = m_states.find(key);
        return found != m_states.end() &&
               (found->second.state == State::Timed || KSUtils::isEffectPlayingOrPaused(found->second.effectId));
    });
}

// The member bodies are visible only here, so each further Row type needs its own instantiation
// beside this one.
template class TRAudioControllerT<SoundTemplate>;

}  // namespace tavro
