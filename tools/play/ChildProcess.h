#pragma once

#include <functional>

namespace tavro {

/// Runs `work` in a copy of this process, and waits for its end. False when the work answered so, or the copy crashed.
/// A copy has no other threads, so this process must not have opened a window or started background work.
bool runInChildProcess(const std::function<bool()>& work);
/// The same, but once the work has answered true the copy is killed, as a crash or a power cut would end it. True when
/// it was.
bool runInKilledChildProcess(const std::function<bool()>& work);

}  // namespace tavro
