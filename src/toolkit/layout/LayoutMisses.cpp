/*
 * Puts a missing node into one sentence, hands that to Files when the layout file exists and to
 * the general miss report when not, and then passes the bare names to NameLookups.
 */
#include "toolkit/layout/LayoutMisses.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/NameLookups.h"

namespace tavro {

void LayoutMisses::report(const std::string& file, std::string_view kind, std::string_view name,
                          std::string_view parent)
{
    // Each optional part brings its own leading space, so an empty one leaves no gap in the
    // sentence.
    const std::string what = name.empty() ? "" : formatText(" \"%s\"", std::string(name).c_str());
    const std::string where = parent.empty() ? "" : formatText(" in \"%s\"", std::string(parent).c_str());
    const std::string line =
        formatText("The layout %s has no %s%s%s", file.c_str(), std::string(kind).c_str(), what.c_str(), where.c_str());
    // A node looked for outside any layout names no file, but a screen.
    if (Files::instance().exists(file))
        Files::instance().tellMiss(file, "%s", line.c_str());
    else
        reportMiss("%s", line.c_str());
    NameLookups::noteMiss(file, name, parent);
}

}  // namespace tavro
