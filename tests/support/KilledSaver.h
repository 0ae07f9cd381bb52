#pragma once

#include <functional>

namespace tavro {

/// Kills a copy of this process in the middle of its saves, as a crash or a power cut would. The copy opens the stored
/// saves, whose number `open` answers, and then writes save after save with `save`, which answers whether it could.
/// The first two saves are timed, and the kill comes `share` (from 0 to 1) of that time after them, so that it falls
/// anywhere in the next two however fast the disk is. Answers the number of the last save that the copy completed,
/// which is at least two more than it found. A failed save, or a copy that does not start, fails the test.
int killWhileSaving(const std::function<int()>& open, const std::function<bool(int save)>& save, double share);

}  // namespace tavro
