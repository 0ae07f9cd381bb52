#include "toolkit/bridge/PlatformSide.h"

#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

void PlatformSide::answer(int result, PlatformAction action, std::string data)
{
    Scheduler::instance().post([=, data = std::move(data)] { KSUtils::receiveAnswer(result, action, data); });
}

std::string PlatformSide::listFolder(const std::string& data)
{
    const std::size_t bar = data.rfind('|');
    const std::string suffix = bar == std::string::npos ? "" : data.substr(bar + 1);

    std::string names;
    for (const std::string& name : Files::list(Files::instance().fullPath(data.substr(0, bar)))) {
        if (name.ends_with(suffix))
            names += name + '|';
    }
    return names;
}

}  // namespace tavro
