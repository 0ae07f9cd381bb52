#pragma once

#include <functional>

namespace tavro {

/// Runs `work` in a copy of this process, and waits for its end. False when the work answered so, or the copy crashed.
/// A copy has no other threads, so this process must not have opened a window or started background work.
bool runInChildProcess(const std::function<bool()>& work);

}  // namespace tavro
