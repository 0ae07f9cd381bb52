#pragma once

#include <string>
#include <string_view>

namespace tavro {

/// Tells of a node that a layout lacks, in the same words wherever it was looked for. Whoever listens to NameLookups
/// for misses hears of it by its file and names.
class LayoutMisses final {
public:
    /// A miss such as `The layout FILE has no KIND "NAME" in "PARENT"`. An empty name or parent is left out, as for
    /// `The layout FILE has no 3 sprites in "PARENT"`.
    static void report(const std::string& file, std::string_view kind, std::string_view name,
                       std::string_view parent = {});
};

}  // namespace tavro
