/*
 * Carries the platform side's answers to the main thread through the scheduler, and packs a
 * folder's matching names into one text.
 */
#include "toolkit/bridge/PlatformSide.h"

#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "toolkit/bridge/Packing.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

void PlatformSide::answer(int result, PlatformAction action, std::string data)
{
    Scheduler::instance().post([=, data = std::move(data)] { KSUtils::receiveAnswer(result, action, data); });
}

std::string PlatformSide::listFolder(const std::string& data)
{
    const auto fields = packing::split('|', data, 2);
    // Each match is followed by a bar, the last one too: "img|.png" over a.png and b.txt gives
    // "a.png|".
    std::string names;
    for (const std::string& name : Files::list(Files::instance().fullPath(fields[0]))) {
        if (name.ends_with(fields[1]))
            names += name + '|';
    }
    return names;
}

}  // namespace tavro
