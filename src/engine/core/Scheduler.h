#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavro {

/// Calls functions every frame, at intervals or once after a delay. Any pointer serves as a target, and its owner
/// unschedules it before it dies; nodes do that by themselves. Scheduling a key twice keeps one entry.
class Scheduler final {
public:
    /// Receives the seconds since its last call.
    using Callback = std::function<void(float)>;

    struct Target {
        Target(const void* owner, const bool* ownerIsAwake = nullptr) : id(owner), awake(ownerIsAwake) {}

        const void* id;
        /// When given, the target's time passes only while this is true.
        const bool* awake;
    };

    static Scheduler& instance();

    /// Every frame, before all timers.
    void scheduleUpdate(Target target, std::string key, Callback callback);
    /// Every `interval` seconds, or every frame for 0.
    void schedule(Target target, std::string key, float interval, Callback callback);
    /// Once. Even without a delay it runs on the next pass, never inside this call.
    void scheduleOnce(Target target, std::string key, float delay, Callback callback);

    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    /// Hands a function to the main thread, from any thread. It runs even while the animation is stopped.
    void post(std::function<void()> function);

    void update(float seconds);
    void runPosted();

private:
    enum class Kind { Update, Repeating, Once };
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void add(Target target, std::string key, Kind kind, float interval, Callback callback);
    std::shared_ptr<Entry> find(const void* target, const std::string& key) const;
    void runPass(Entries& entries, float seconds);
    void advance(Entry& entry, float seconds);

    Entries m_updates;
    Entries m_timers;
    std::unordered_map<const void*, Entries> m_byTarget;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace tavro
