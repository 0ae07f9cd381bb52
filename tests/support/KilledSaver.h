#pragma once

#include <chrono>
#include <functional>

namespace tavro {

/// Kills a copy of this process in the middle of its saves, as a crash or a power cut would. The copy opens the stored
/// saves, whose number `open` answers, and then writes save after save with `save`, which answers whether it could.
/// Answers the number of the last save that the copy completed before it was killed after `time`. A failed save, or a
/// copy that does not start, fails the test.
int killWhileSaving(const std::function<int()>& open, const std::function<bool(int save)>& save,
                    std::chrono::microseconds time);

}  // namespace tavro
