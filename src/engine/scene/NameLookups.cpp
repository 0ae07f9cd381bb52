/*
 * Passes name lookups and misses on to at most one listener each, kept in state that the whole
 * process shares. The mutex guards both listeners and serialises their calls.
 */
#include "engine/scene/NameLookups.h"

#include "engine/core/Immortal.h"

#include <atomic>
#include <mutex>

namespace tavro {

namespace {

struct ListenerState {
    std::atomic<bool> listening = false;
    std::mutex mutex;
    NameLookups::Listener listener;
    NameLookups::MissListener missListener;
};

}  // namespace

void NameLookups::listen(Listener listener)
{
    auto& shared = immortal<ListenerState>();
    const std::lock_guard lock(shared.mutex);
    shared.listening = static_cast<bool>(listener);
    shared.listener = std::move(listener);
}

void NameLookups::listenForMisses(MissListener listener)
{
    auto& shared = immortal<ListenerState>();
    const std::lock_guard lock(shared.mutex);
    shared.missListener = std::move(listener);
}

void NameLookups::note(const Node& where, std::string_view name)
{
    auto& shared = immortal<ListenerState>();
    // Spares the usual case the lock. The flag is only a hint, so the listener itself is tested
    // again under the lock.
    if (!shared.listening.load(std::memory_order_relaxed))
        return;
    const std::lock_guard lock(shared.mutex);
    // Runs with the lock held, so a listener must not look up nodes by name or set listeners
    // itself.
    if (shared.listener)
        shared.listener(where, name);
}

void NameLookups::noteMiss(const std::string& file, std::string_view name, std::string_view parent)
{
    auto& shared = immortal<ListenerState>();
    const std::lock_guard lock(shared.mutex);
    if (shared.missListener)
        shared.missListener(file, name, parent);
}

}  // namespace tavro
