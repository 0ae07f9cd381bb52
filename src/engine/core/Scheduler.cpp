/*
 * Keeps timed callbacks and runs them in passes, the per-frame updates first and then the timers.
 * Each entry sits in two places: in a run list that sets the order of calls, and under its target,
 * where lookups and cancelling find it. Cancelling takes it out of the second at once but only
 * marks it for the first, which drops it at the end of its pass. Posted functions take a separate
 * path through a queue with its own mutex, the only part that is locked.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <utility>

namespace tavro {

namespace {
// Thirty steps of 1/60 s must make half a second, whatever the rounding.
constexpr double TimeTolerance = 1e-5;
}  // namespace

struct Scheduler::Entry {
    Target target;
    std::string key;
    Kind kind;
    float interval;
    Callback callback;
    double elapsed = 0;
    bool cancelled = false;

    // The order matters: once an entry is cancelled, the target's flag is no longer read, so the
    // target may be gone by then.
    bool isAwake() const { return !cancelled && (!target.awake || *target.awake); }
    bool isDue() const { return elapsed + TimeTolerance >= interval; }
};

Scheduler& Scheduler::instance()
{
    return immortal<Scheduler>();
}

void Scheduler::scheduleUpdate(Target target, std::string key, Callback callback)
{
    add(target, std::move(key), Kind::Update, 0, std::move(callback));
}

void Scheduler::schedule(Target target, std::string key, float interval, Callback callback)
{
    add(target, std::move(key), Kind::Repeating, interval, std::move(callback));
}

void Scheduler::scheduleOnce(Target target, std::string key, float delay, Callback callback)
{
    add(target, std::move(key), Kind::Once, delay, std::move(callback));
}

void Scheduler::add(Target target, std::string key, Kind kind, float interval, Callback callback)
{
    auto entry = std::make_shared<Entry>(Entry{target, std::move(key), kind, interval, std::move(callback)});
    // One key per target: the old entry is cancelled and the new one goes to the end of its list.
    // A repeating timer that had waited 0.3 s of 0.5 s keeps those 0.3 s.
    if (const auto old = find(target.id, entry->key)) {
        // A timer that is asked for again and again must still come due.
        if (kind == Kind::Repeating && old->kind == Kind::Repeating)
            entry->elapsed = old->elapsed;
        unschedule(target.id, entry->key);
    }
    m_byTarget[target.id].push_back(entry);
    (kind == Kind::Update ? m_updates : m_timers).push_back(std::move(entry));
}

std::shared_ptr<Scheduler::Entry> Scheduler::find(const void* target, const std::string& key) const
{
    const auto entries = m_byTarget.find(target);
    if (entries == m_byTarget.end())
        return nullptr;
    const auto found = std::ranges::find_if(entries->second, [&](const auto& entry) { return entry->key == key; });
    return found == entries->second.end() ? nullptr : *found;
}

void Scheduler::unschedule(const void* target, const std::string& key)
{
    const auto entry = find(target, key);
    if (!entry)
        return;

    // `entry` shares ownership, so `key` may be the entry's own string and still outlives the
    // erase below.
    entry->cancelled = true;
    Entries& entries = m_byTarget[target];
    std::erase(entries, entry);
    if (entries.empty())
        m_byTarget.erase(target);
}

void Scheduler::unscheduleAll(const void* target)
{
    if (const auto removed = m_byTarget.extract(target)) {
        for (const auto& entry : removed.mapped())
            entry->cancelled = true;
    }
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::post(std::function<void()> function)
{
    const std::lock_guard lock(m_postedMutex);
    m_posted.push_back(std::move(function));
}

void Scheduler::update(float seconds)
{
    runPass(m_updates, seconds);
    runPass(m_timers, seconds);
}

void Scheduler::runPosted()
{
    std::unique_lock lock(m_postedMutex);
    // Taken out under the lock but called without it, so a posted function may post again without
    // a deadlock. What it posts waits for the next run.
    const auto functions = std::exchange(m_posted, {});
    lock.unlock();

    for (const auto& function : functions)
        function();
}

void Scheduler::runPass(Entries& entries, float seconds)
{
    // The pass holds its entries, so a callback outlives its own cancellation; new ones wait for the next pass.
    const Entries pass = entries;
    for (const auto& entry : pass) {
        if (entry->isAwake())
            advance(*entry, seconds);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->cancelled; });
}

void Scheduler::advance(Entry& entry, float seconds)
{
    if (entry.kind != Kind::Once && entry.interval <= 0) {
        entry.callback(seconds);
        return;
    }

    entry.elapsed += seconds;
    // A long frame is caught up in steps: an interval of 0.5 s and a pass of 1.2 s give two calls
    // and leave 0.2 s. The callback may cancel its own entry, so that is checked before each
    // round.
    while (entry.isAwake() && entry.isDue()) {
        entry.elapsed -= entry.interval;
        // Cancelled before the call, so that the callback can schedule the same key again, and so
        // that the loop ends even with a delay of 0.
        if (entry.kind == Kind::Once)
            unschedule(entry.target.id, entry.key);
        entry.callback(entry.interval > 0 ? entry.interval : seconds);
    }
}

}  // namespace tavro
