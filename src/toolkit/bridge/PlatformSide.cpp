#include "toolkit/bridge/PlatformSide.h"

#include "engine/core/Scheduler.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

void PlatformSide::answer(int result, PlatformAction action, std::string data)
{
    Scheduler::instance().post([=, data = std::move(data)] { KSUtils::receiveAnswer(result, action, data); });
}

}  // namespace tavro
