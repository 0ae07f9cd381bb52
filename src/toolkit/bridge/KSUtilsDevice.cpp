// KSUtils: what the platform side knows about the device.

#include "engine/core/Immortal.h"
#include "toolkit/utils/KSUtils.h"

#include <cstdlib>

namespace tavro {

namespace {

struct KeptAnswers {
    std::string deviceType;
    std::string storeName;
};

const std::string& askUntilAnswered(std::string& kept, PlatformAction query)
{
    if (kept.empty())
        kept = KSUtils::callaction_retstr(query);
    return kept;
}

}  // namespace

void KSUtils::resetKeptAnswers()
{
    immortal<KeptAnswers>() = {};
}

std::string KSUtils::getDeviceType()
{
    return askUntilAnswered(immortal<KeptAnswers>().deviceType, PlatformAction::GetDeviceType);
}

std::string KSUtils::getPlatformStoreName()
{
    return askUntilAnswered(immortal<KeptAnswers>().storeName, PlatformAction::GetStoreName);
}

bool KSUtils::isIPhone5()
{
    return getDeviceType() == "iPhone5";
}

bool KSUtils::isSmallScreen()
{
    return getDeviceType().starts_with("iPhone");
}

bool KSUtils::isLowPerformanceDevice()
{
    const std::string type = getDeviceType();
    return type == "iPhone" || type.starts_with("Android");
}

bool KSUtils::isIosLowPerformanceDevice()
{
    const std::string type = getDeviceType();
    return type == "iPhone" || type == "iPad1";
}

bool KSUtils::isIosLowPerformanceDeviceIPad2()
{
    return isIosLowPerformanceDevice() || getDeviceType() == "iPad2";
}

bool KSUtils::isIosLowPerformanceDeviceIPad2Mini1()
{
    return isIosLowPerformanceDeviceIPad2() || getDeviceType() == "iPadMini1";
}

std::string KSUtils::getDeviceOSFullname()
{
    return callaction_retstr(PlatformAction::GetSystemName);
}

std::string KSUtils::getAnalyticsDeviceType()
{
    return callaction_retstr(PlatformAction::GetAnalyticsDeviceType);
}

bool KSUtils::isNetworkAvailable()
{
    return callaction_retstr(PlatformAction::IsNetworkAvailable) == "Y";
}

bool KSUtils::isWifiNetworkAvailable()
{
    return callaction_retstr(PlatformAction::IsWifiAvailable) == "Y";
}

int KSUtils::getSystemUptime()
{
    return std::atoi(callaction_retstr(PlatformAction::GetUptime).c_str());
}

bool KSUtils::backPressed()
{
    return callaction_retstr(PlatformAction::BackPressed).starts_with('1');
}

std::string KSUtils::getTemporaryFolderPath()
{
    return callaction_retstr(PlatformAction::GetTemporaryFolder);
}

std::string KSUtils::getLocalizedString(Text key)
{
    return callaction_retstr(PlatformAction::GetLocalizedText, key);
}

}  // namespace tavro
